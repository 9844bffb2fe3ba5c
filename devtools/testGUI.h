#pragma once
// A developer test screen for a message list: buttons of the developer GUI, 150 x 35 pixels in
// two columns, add time and notice tags, short, middle, long, Chinese and picture messages on
// either side, clear the list, and list its items as text. Developer builds only; main thread.
#include <memory>
#include <string>

#include "chat/ChatUI.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Sprite.h"

class testGUI : public engine::Behaviour {
public:
  static constexpr float BUTTON_WIDTH = 150, BUTTON_HEIGHT = 35;
  static constexpr const char* MIDDLE_TEXT = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!!";
  // "ABCDEFGHIJKLMNOPQRSTUVWXYZ!" six times.
  static std::string LongText();
  static const char* ChineseText();

  engine::Weak<ChatUI> ui;
  std::string text;
  std::shared_ptr<engine::media::Sprite> leftPhotoSprite, rightPhotoSprite;

  // What "Get all items" shows: every item but time tags, as "HH:MM" local time, its text and
  // "\n\r".
  static std::string ItemsText(const ChatUI& list);

  void Update() override;

private:
  void Draw(float screenWidth);
};

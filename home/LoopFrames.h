#pragma once
// A flip-book: shows the pictures of listFrames in turn, at most fps pictures per second of game
// time, on the image of the same node. An empty list or an fps of 0 or less shows nothing new.
#include <memory>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/media/Sprite.h"

namespace engine::ui {
class Image;
}

namespace ZEV {

class LoopFrames : public engine::Component {
public:
  void Start() override;
  void Update() override;

  int fps = 60;
  std::vector<std::shared_ptr<engine::media::Sprite>> listFrames;
  int m_Count = 0;
  float m_LastTime = 0;

private:
  engine::ui::Image* m_Image = nullptr;
};

}  // namespace ZEV

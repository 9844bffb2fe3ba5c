#pragma once
// The profile of one companion: her name, one large picture with page dots and previous / next /
// swipe browsing over all her pictures, and the buttons onward (chat, story, gallery, new look,
// save the picture to the photo album, settings, back). It also decides who the current companion
// is: Init, in its three forms, is the one place that sets the player record's curGF, and the
// picture shown is always her avatar (so browsing changes her card on the start screen too).
//
// The unread badge is fetched from the backend only when the companion changed since the last
// show (or one was just created); between fetches the chat screen keeps it current through
// HasMessage and Readed. A target screen or popup that is not in the scene is logged and the
// button does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class RawImage;
class Text;
}  // namespace engine::ui

namespace ZEV {

class DragSwipeHandler;
class GirlFriend;
class PanelDotCount;
struct GetChatResponse;

class ScreenMainMenu : public ScreenUI {
public:
  static constexpr const char* ALBUM = "Sorrel GF";
  static constexpr const char* PERMISSION_GRANT = "Permission Grant";
  static constexpr const char* PERMISSION_DENIED = "Permission Denied";

  static ScreenMainMenu* Create(engine::Node* parent);
  // Registers the screen and makes its show hide the other screens.
  void LocateScreen() override;

  // Makes gf current, showing her avatar.
  void Init(std::shared_ptr<GirlFriend> gf);
  // The companion shown, with another picture of hers (added to her pictures when new).
  void Init(const std::string& newImageUrl);
  // Makes gf the current companion (curGF, the last companion name, the run state's tracked
  // companion and persona), shows newImageUrl as her avatar, gives her a story when she has none,
  // rebuilds the dots and raises "SAVE_DATA". isNewGF: she was just created (the badge is fetched
  // again). Does not show the screen.
  void Init(std::shared_ptr<GirlFriend> gf, const std::string& newImageUrl, bool isNewGF);
  // Nothing when shown already; otherwise shows, fetches the badge when due and the story badge.
  void Show() override;

  // The shown companion's id; -1 when none.
  int64_t CurrentBotID() const;
  // countMes more unread messages of botId (other companions are ignored); a count at or below
  // 0 restarts from 0.
  void HasMessage(int64_t botId, int countMes);
  // Her chat is on screen: no unread message.
  void Readed();
  int CountMes() const { return m_CountMes; }
  bool IsNeedLoadUpdate() const { return m_IsNeedLoadUpdate; }

  // The badge from her chat history on the backend, when due.
  void CheckChat();
  // Her chat, after fetching the badge when due (with the busy popup); a fetch without a result
  // opens nothing.
  void CheckChatAndGoToChat();
  // The story badge: shown while her entry in dictNotiStory is true (a new entry starts true).
  void CheckShowNotiStory();
  // Merges the history into the local store and shows her unread count, less the replies still
  // waiting out their display delay; then, with isOpenChat, opens her chat.
  void UpdateChatContent(const GetChatResponse& res, bool isOpenChat);
  // Her chat in normal mode (analytics "chat_gf").
  void OnChatBtnClick();
  // Her chat in story mode.
  void OnStoryBtnClick();
  // The new-look popup, when the scene has one.
  void OnNewLookClickEvent();

  // The carousel over her pictures, wrapping around; nothing with no picture.
  void Next();
  void Previous();
  // Makes imageUrl her avatar (her card follows) and shows it once loaded; empty shows nothing.
  void SetPhoto(const std::string& imageUrl);
  // Asks for all her pictures at once, to warm the picture cache.
  void InitLoadListImageTexture();

  // Saves the picture shown into the photo album "Sorrel GF" after a rewarded advert, asking for
  // the album permission first. Without a picture shown nothing is asked, shown or saved.
  void DownloadImage();
  // Runs downloadAction once the album may be written; the first refusal is silent, every later
  // one shows the no-access popup.
  void RequestPermission(std::function<void()> downloadAction);
  // Developers: the stored record of her avatar picture as JSON in the text dialog.
  void ShowImageInfo();

  // The album file name of a picture URL: its last path segment without query, cut to letters,
  // digits, ".", "_" and "-", leading dots dropped; a hash of the URL when nothing usable is left
  // or ".." remains.
  static std::string PictureFileName(std::string_view url);

  engine::Weak<engine::ui::Button> btnBack, btnSetting, btnGallerry, btnDownloadImage, btnChat, btnStory, btnNewLook,
      btnPre, btnNext, btnImageInfo;
  engine::Weak<PanelDotCount> panelDot;
  engine::Weak<engine::ui::Text> nameTxt;
  engine::Weak<engine::ui::Text> notiTxt;
  engine::Weak<engine::Node> notiObj;
  engine::Weak<engine::ui::Text> notiStoryTxt;
  engine::Weak<engine::Node> notiStoryObj;
  engine::Weak<engine::ui::RawImage> mainPhoto;
  engine::Weak<engine::ui::AspectRatioFitter> mainPhotoFitter;
  engine::Weak<DragSwipeHandler> swipePhoto;
  // The persona panel and its shadow; while there is none, the name stays on screen.
  engine::Weak<engine::Node> characteristicLayout;
  engine::Weak<engine::Node> characteristicShadow;
  std::shared_ptr<GirlFriend> girlFriend;

protected:
  void Start() override;

private:
  void ShowBadge(int count);
  void ShowPicture(const std::shared_ptr<engine::media::Texture>& texture);
  void SaveShownPicture();
  void ShowScreenNamed(ScreenUI* screen, const char* what);
  void ShowPopupNamed(const char* name);

  int m_CountMes = 0;
  bool m_IsNeedLoadUpdate = false;
  std::string m_PhotoUrl;  // the picture the large view waits for or shows
};

}  // namespace ZEV

#pragma once
// The loading screen: it covers the app from start-up until login and the first data are ready,
// then raises "GamePlay.INIT_LOAD_DONE" (the first screen follows). Two routines run while it
// shows: the progress routine (a 10 s bar that fills with elapsed time, the background changing
// every 5 s, and a closing fill of at most 0.5 s once IsLoadDone holds; after the 10 s only login
// is awaited) and the caption routine (dots every 0.6 s). While the first-start terms popup is
// open the end waits for it to close.
//
// A Show while a run is going (the no-connection retry) stops that run's routines and drops a
// pending wait on the terms popup first, so one Show gives one "GamePlay.INIT_LOAD_DONE". Main
// thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tween.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class AspectRatioFitter;
class Canvas;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PopupTerms;

class LoadingGroup : public _BaseBehaviour, public IGroup {
public:
  static constexpr float MAX_WAIT = 10;
  static constexpr int BG_INTERVAL = 5;
  static constexpr float END_FILL_TIME = 0.5f;
  static constexpr float DOT_INTERVAL = 0.6f;
  // Above the screens; the start-up gates' popups go above this.
  static constexpr int SORTING_ORDER = 50;

  // The loading canvas "Loading" as a scene root: its hidden view "LoadingView" (background,
  // caption, bar) and the hidden terms popup, with drawn backgrounds.
  static LoadingGroup* Create(engine::Scene& scene);

  void LocateGroup() override;
  // Turns the view on, restarts both routines and shows the terms popup until they are accepted.
  void Show();
  // Ends the loading screen, after the terms popup when it is open.
  void Hide();
  // Login, the start screen's avatars, the persona list and (outside the editor) both adverts.
  bool IsLoadDone();
  // 0 ".", 1 "..", 2 "...", anything else "".
  static std::string GetDotByCount(int count);
  void SetImageBG(const std::shared_ptr<engine::media::Texture>& texture);

  engine::Routine IeShowLoadingInitAds();
  engine::Routine IeAnimateText();

  bool IsRunning() const { return m_IsRunning; }
  bool IsWaitingForTerms() const { return m_TermsWaitId >= 0; }
  bool IsTweenEnd() const { return isTweenEnd; }
  float Fill() const;
  const std::shared_ptr<engine::media::Texture>& CurrentBackground() const { return m_CurrentBg; }

  engine::Weak<engine::Node> renderCamera;
  engine::Weak<engine::ui::Canvas> canvas;
  engine::Weak<engine::ui::RawImage> bgImage;
  engine::Weak<engine::ui::AspectRatioFitter> bgFitter;
  engine::Weak<engine::ui::Text> textLoading;
  std::string contentTextLoading = "Loading";
  engine::Weak<engine::ui::Image> progressImage;
  std::vector<std::shared_ptr<engine::media::Texture>> listBgTextures;
  engine::Weak<PopupTerms> popupTerms;

protected:
  void OnDestroy() override;

private:
  void SetFill(float fill);
  void StopRun();
  void DropTermsWait();
  void FinishHide();

  bool isTweenEnd = false;
  bool m_IsRunning = false;
  int m_TermsWaitId = -1;
  engine::Tween m_FillTween;
  std::shared_ptr<engine::media::Texture> m_CurrentBg;
};

}  // namespace ZEV

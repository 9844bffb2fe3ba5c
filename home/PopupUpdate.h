#pragma once
// The update popup of the start-up gates: the backend's version status decides whether it asks
// for a required update, offers a recommended one (once a day) or stays closed. It opens without
// the popup animation or events. Its update button opens the app's store page.
#include <optional>
#include <string>

#include "core/BasePopup.h"

namespace engine::ui {
class Text;
}

namespace ZEV {

class PopupUpdate : public BasePopup {
public:
  static inline const std::string STORE_URL_PREFIX = "market://details?id=";

  static PopupUpdate* Create(engine::Node* parent);

  using BasePopup::Show;
  // "force_update": the required update; "recommend_update": the recommended one unless it was
  // shown on this day of the year already; a missing or other status hides the popup.
  void Show(const std::optional<std::string>& status);

  engine::Weak<engine::ui::Text> txtTitle;
  engine::Weak<engine::ui::Button> btnUpdate;
  engine::Weak<engine::ui::Button> btnNotNow;

private:
  void Open(const char* title, const char* buttonText, bool canDismiss);
};

}  // namespace ZEV

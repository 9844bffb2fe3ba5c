/*
 * Builds an emoji button for the reaction bar in two steps: Create makes it hidden, before any
 * sprite is set, and SetupBtn gives it an id and an icon and shows it. Handling the tap is left to
 * the caller.
 */
#include "chat/ReactMessageBtnEmoji.h"

#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

ReactMessageBtnEmoji* ReactMessageBtnEmoji::Create(engine::Node* parent, std::string name) {
  // Transparent, yet this is the tap target; the icon above it lets taps through.
  engine::ui::Image* hit = engine::ui::CreateImage(parent, std::move(name), engine::Color::Clear());
  hit->GetRectTransform()->SetSizeDelta({SIZE, SIZE});
  auto* button = hit->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(hit);
  engine::ui::Image* picture = engine::ui::CreateImage(hit->GetNode(), "Icon");
  picture->GetRectTransform()->SetSizeDelta({SIZE, SIZE});
  picture->raycastTarget = false;
  auto* emoji = hit->GetNode()->AddComponent<ReactMessageBtnEmoji>();
  emoji->btn = button;
  emoji->icon = picture;
  hit->GetNode()->SetActive(false);
  return emoji;
}

void ReactMessageBtnEmoji::SetupBtn(int32_t reactId, std::shared_ptr<engine::media::Sprite> sprite) {
  id = reactId;
  if (engine::ui::Image* picture = icon.Get()) {
    picture->SetSprite(sprite);
    picture->SetColor(sprite ? engine::Color::White() : engine::Color::Clear());
    // The icon keeps its proportions within the button.
    if (sprite && sprite->Width() > 0 && sprite->Height() > 0) {
      // The longer side gets SIZE. A 140 by 70 sprite has ratio 2 and shows at 70 by 35; a 35 by
      // 70 one has ratio 0.5 and shows at 35 by 70. The height check above also keeps this from
      // dividing by zero.
      const float ratio = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
      picture->GetRectTransform()->SetSizeDelta(ratio >= 1 ? engine::Vec2{SIZE, SIZE / ratio}
                                                           : engine::Vec2{SIZE * ratio, SIZE});
    }
  }
  SetActive(true);
}

}  // namespace ZEV

/*
 * Flies pooled copies of a template image from one canvas point to another. Create builds the
 * template, SetUpPool registers it once, and Play clones a batch and starts the copies through
 * DoFly, which chains a scatter move and a jump. The batch's list is shared with the completion of
 * its first icon, which hands the copies back through GiveBack. m_Effects holds weak references
 * across plays and serves the flying count.
 */
#include "home/UIFlyEffect.h"

#include <algorithm>
#include <cmath>

#include "core/Pool.h"
#include "core/PrefabHelper.h"
#include "core/WorldSpace.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 ICON_SIZE{84, 84};

}  // namespace

UIFlyEffect* UIFlyEffect::Create(engine::Node* parent) {
  engine::ui::RectTransform* rect = engine::ui::CreateStretchedNode(parent, "UIFlyEffect");
  auto* effect = rect->GetNode()->AddComponent<UIFlyEffect>();
  engine::ui::Image* templ = engine::ui::CreateImage(rect->GetNode(), "IconTemplate");
  templ->GetRectTransform()->SetSizeDelta(ICON_SIZE);
  templ->raycastTarget = false;
  templ->preserveAspect = true;
  templ->GetNode()->SetActive(false);
  effect->m_prefabFly = templ;
  return effect;
}

void UIFlyEffect::LocateGroup() { Pool::Set<UIFlyEffect>(this); }

void UIFlyEffect::Start() {
  // A sprite set through SetEffectSprite before Start is kept; the template's own picture is just
  // the fallback.
  if (engine::ui::Image* templ = m_prefabFly.Get(); templ && !m_spriteCurrentView)
    m_spriteCurrentView = templ->GetSprite();
  SetUpPool();
  if (m_from && m_to) {
    engine::Weak<UIFlyEffect> self(this);
    engine::Tweens::DelayedCall(1.0f, [self] {
      if (UIFlyEffect* fx = self.Get(); fx && fx->m_from && fx->m_to)
        fx->Play(25, 1, 0.1f, fx->m_from.Get(), fx->m_to.Get());
    }).SetTarget(this);
  }
}

void UIFlyEffect::SetUpPool() {
  engine::ui::Image* templ = m_prefabFly.Get();
  // The flag is set only once a template exists, so a call made too early can be repeated. Play
  // also calls this, as it may run before Start.
  if (m_IsPoolSetUp || !templ) return;
  m_IsPoolSetUp = true;
  PrefabHelper::SetUpPrefab(templ->GetNode(), PrefabHelper::ImageMaker(templ->GetNode()), m_isPreload ? m_MaxObject : 0);
}

void UIFlyEffect::SetEffectSprite(std::shared_ptr<engine::media::Sprite> sprite) {
  // Icons already in the air keep their play's picture: a gold gain and an energy gain refreshed
  // together would otherwise both fly as whichever was set last.
  m_spriteCurrentView = std::move(sprite);
  if (engine::ui::Image* templ = m_prefabFly.Get()) templ->SetSprite(m_spriteCurrentView);
}

void UIFlyEffect::Play(int number, float time, float delaySpawn, const engine::ui::RectTransform* from,
                       const engine::ui::RectTransform* to, std::function<void()> onComplete) {
  if (!from || !to) return;
  Play(number, time, delaySpawn, from->WorldPosition(), to->WorldPosition(), std::move(onComplete));
}

void UIFlyEffect::Play(int number, float time, float delaySpawn, engine::Vec2 from, engine::Vec2 to,
                       std::function<void()> onComplete) {
  const int n = std::min(number, m_MaxObject);
  engine::ui::Image* templ = m_prefabFly.Get();
  if (n <= 0 || !templ) return;
  SetUpPool();
  gameObject()->GetComponent<engine::ui::RectTransform>()->SetAsLastSibling();  // over every screen and popup
  auto icons = std::make_shared<IconList>();
  engine::Weak<UIFlyEffect> self(this);
  // The list is captured while still empty and filled by the loop below, which is why it is
  // shared. The weak self covers an effect destroyed during the flight or by onComplete itself.
  auto completion = [self, icons, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (UIFlyEffect* fx = self.Get()) fx->GiveBack(*icons);
  };
  const float rotation = templ->GetRectTransform()->RotationZ();
  for (int i = 0; i < n; ++i) {
    auto* icon = PrefabHelper::Clone<engine::ui::Image>(templ->GetNode(), gameObject());
    if (!icon) continue;
    if (m_spriteCurrentView) icon->SetSprite(m_spriteCurrentView);
    engine::ui::RectTransform* rect = icon->GetRectTransform();
    rect->SetRotationZ(rotation);
    rect->SetWorldPosition(from);
    icons->emplace_back(icon);
    // An icon is listed once, so CountFlying does not count a reused node twice.
    if (std::none_of(m_Effects.begin(), m_Effects.end(), [icon](const auto& e) { return e.Get() == icon; }))
      m_Effects.emplace_back(icon);
    // With n = 25 and delaySpawn = 0.1, icon 24 leaves after 0.1 s and icon 0 after 2.5 s. Icon 0
    // therefore lands last and carries the completion.
    DoFly(icon, to, time, static_cast<float>(n - i) * delaySpawn, i == 0 ? std::function<void()>(completion) : nullptr);
  }
}

void UIFlyEffect::DoFly(engine::ui::Image* icon, engine::Vec2 to, float duration, float delay,
                        std::function<void()> action) {
  engine::ui::RectTransform* rect = icon->GetRectTransform();
  icon->GetNode()->SetActive(true);
  // A uniformly random point of the unit disc, scaled to the scatter radius around the origin.
  const float angle = rng.Range(0.0f, 6.28318530718f);
  // The area of a disc grows with the square of its radius, so the root spreads the points evenly:
  // a value of 0.25 gives radius 0.5, and the disc of half the radius holds a quarter of the area.
  // Without it, icons would crowd the centre.
  const float radius = std::sqrt(rng.Value());
  const engine::Vec2 scatter = WorldSpace::ToCanvas(
      *rect, engine::Vec2{std::cos(angle), std::sin(angle)} * (radius * SCATTER_RADIUS));
  const float jumpHeight = JUMP_HEIGHT * WorldSpace::CanvasUnitsPerWorldUnit(*rect);
  const engine::Ease ease = m_flyEase;
  engine::Weak<engine::ui::RectTransform> target(rect);
  engine::UiTweens::Move(rect, scatter, SCATTER_TIME)
      .SetDelay(delay)
      .SetUpdate(true)
      .OnComplete([target, to, duration, jumpHeight, ease, action = std::move(action)] {
        engine::ui::RectTransform* r = target.Get();
        if (!r) return;
        engine::UiTweens::Jump(r, to, jumpHeight, 1, duration).SetEase(ease).SetUpdate(true).OnComplete(action);
      });
}

void UIFlyEffect::GiveBack(const IconList& icons) {
  for (const auto& icon : icons) {
    engine::ui::Image* image = icon.Get();
    if (!image) continue;
    // Also sweeps out entries whose image has been destroyed elsewhere.
    std::erase_if(m_Effects, [image](const auto& e) { return e.Get() == image || e.Expired(); });
    image->GetNode()->SetParent(gameObject());
    PrefabHelper::Destroy(image->GetNode());
  }
}

// Expired entries can stay in m_Effects until a later GiveBack, so the plain size of the list
// could count too many.
size_t UIFlyEffect::CountFlying() const {
  return static_cast<size_t>(std::count_if(m_Effects.begin(), m_Effects.end(), [](const auto& e) { return !e.Expired(); }));
}

}  // namespace ZEV

/*
 * Sets up templates in the node pool of their own scene, then takes copies from it and gives them
 * back. SetUpPrefab has to come first, since the pool builds copies with the maker recorded there.
 * The Clone variants all start from Clone and then carry over some of the template's state,
 * because a pooled copy may still hold what its last use left on it.
 */
#include "core/PrefabHelper.h"

#include "engine/kernel/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

namespace {

// Sums the Z rotations from the node up to the root: a node at 15 degrees under a parent at 30
// gives 45. Ancestors without a RectTransform add nothing, and a null node gives 0.
float WorldRotation(const engine::Node* node) {
  float degrees = 0;
  for (; node; node = node->Parent())
    if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) degrees += rect->RotationZ();
  return degrees;
}

// Places copy at the template's world position and turns it to the template's world rotation.
void MatchWorld(engine::Node* copy, const engine::Node* templ) {
  auto* from = templ->GetComponent<engine::ui::RectTransform>();
  auto* to = copy ? copy->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!from || !to) return;
  // Rotation is set relative to the parent, so the parent's share is taken off: a template at 45
  // in the world and a parent at 30 give the copy 15.
  to->SetRotationZ(WorldRotation(templ) - WorldRotation(copy->Parent()));
  to->SetWorldPosition(from->WorldPosition());
}

}  // namespace

void PrefabHelper::SetUpPrefab(engine::Node* templ, Maker make, int initNumber) {
  if (!templ) {
    engine::Log::Error("prefab is null");
    return;
  }
  engine::NodePool& pool = engine::NodePool::Of(*templ->GetScene());
  pool.SetUp(templ, std::move(make));
  // Preloading needs the maker, so it follows SetUp; zero or a negative number skips it.
  if (initNumber > 0) pool.Preload(templ, initNumber);
}

engine::Node* PrefabHelper::Clone(engine::Node* templ, engine::Node* parent) {
  if (!templ) {
    engine::Log::Error("prefab is null");
    return nullptr;
  }
  return engine::NodePool::Of(*templ->GetScene()).Spawn(templ, parent ? parent : templ->Parent());
}

engine::Node* PrefabHelper::CloneTransform(engine::Node* templ) {
  engine::Node* copy = Clone(templ);
  if (copy) MatchWorld(copy, templ);
  return copy;
}

engine::Node* PrefabHelper::CloneRectTransform(engine::Node* templ) {
  engine::Node* copy = Clone(templ);
  // This also covers a null template, for which Clone has logged and returned null, so templ can
  // be read below.
  if (!copy) return nullptr;
  auto* from = templ->GetComponent<engine::ui::RectTransform>();
  auto* to = copy->GetComponent<engine::ui::RectTransform>();
  if (from && to) {
    to->SetLocalScale(from->LocalScale());
    to->SetSizeDelta(from->SizeDelta());
    to->SetAnchoredPosition(from->AnchoredPosition());
    // Runs last, so the world position has the final say over the anchored position set above.
    MatchWorld(copy, templ);
  }
  return copy;
}

engine::Node* PrefabHelper::CloneRenderer(engine::Node* templ) {
  engine::Node* copy = Clone(templ);
  // Clone accepts a null template, so templ is checked again before its image is read.
  auto* from = templ ? templ->GetComponent<engine::ui::Image>() : nullptr;
  auto* to = copy ? copy->GetComponent<engine::ui::Image>() : nullptr;
  if (from && to) to->SetSprite(from->GetSprite());
  return copy;
}

PrefabHelper::Maker PrefabHelper::ImageMaker(const engine::Node* templ) {
  auto* image = templ ? templ->GetComponent<engine::ui::Image>() : nullptr;
  // A template without an Image gives an empty maker.
  if (!image) return nullptr;
  const engine::Vec2 size = image->GetRectTransform()->SizeDelta();
  auto sprite = image->GetSprite();
  const engine::Color color = image->GetColor();
  const bool preserveAspect = image->preserveAspect;
  std::string name = templ->Name() + "(Copy)";
  // The captures are by value, so the maker never reads the template again and may outlive it.
  // Later changes to the template don't reach new copies this way; CloneRenderer reads the sprite
  // afresh on each call.
  return [=](engine::Node* parent) {
    engine::ui::Image* copy = engine::ui::CreateImage(parent, name, color);
    copy->GetRectTransform()->SetSizeDelta(size);
    copy->SetSprite(sprite);
    copy->preserveAspect = preserveAspect;
    copy->raycastTarget = false;
    return copy->GetNode();
  };
}

void PrefabHelper::Destroy(engine::Node* copy) {
  // The pool is found through the copy's own scene, so no template is needed; null is ignored.
  if (copy) engine::NodePool::Of(*copy->GetScene()).Despawn(copy);
}

}  // namespace ZEV

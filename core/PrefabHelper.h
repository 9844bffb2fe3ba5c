#pragma once
// Copies of template nodes through the scene's node pool (engine::NodePool): a template is set up
// once with the maker that builds one copy (screens build their widgets in code, so a copy is
// built, not cloned), then copies are taken and given back. Every copy comes from the pool and
// goes back to it; nothing here makes a second pool. Main thread only.
#include "engine/kernel/Node.h"
#include "engine/kernel/NodePool.h"

namespace ZEV {

class PrefabHelper {
public:
  using Maker = engine::NodePool::Maker;

  // A missing template logs "prefab is null" and does nothing; otherwise records its maker and
  // makes initNumber copies in advance.
  static void SetUpPrefab(engine::Node* templ, Maker make, int initNumber = 0);
  // A copy (reused or new), active, under parent, or under the template's own parent when none is
  // given. Null (logged) for a template that was not set up.
  static engine::Node* Clone(engine::Node* templ, engine::Node* parent = nullptr);
  template <typename T>
  static T* Clone(engine::Node* templ, engine::Node* parent = nullptr) {
    engine::Node* copy = Clone(templ, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // A copy given the template's world position and rotation.
  static engine::Node* CloneTransform(engine::Node* templ);
  // A copy under the template's parent with its world position, rotation, scale, anchored
  // position and size.
  static engine::Node* CloneRectTransform(engine::Node* templ);
  // A copy whose picture is the template's picture.
  static engine::Node* CloneRenderer(engine::Node* templ);
  // Gives a copy back to the pool.
  static void Destroy(engine::Node* copy);
  // A maker for a template that is a single picture: an image of the template's size, picture,
  // colour and aspect rule, catching no raycasts.
  static Maker ImageMaker(const engine::Node* templ);
};

}  // namespace ZEV

/*
 * Resolves what a node reports for min, preferred and flexible size when several components have a
 * say. Disabled and destroyed components are left out, and a negative value means no opinion. Each
 * property is settled separately, so one component may decide the minimum while another decides
 * the preferred size.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/kernel/Node.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Sizes() casts 0, 1 and 2 to these values to index its arrays, so the order must match the out
// array there.
enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Property p, int axis) {
  switch (p) {
    case Property::Min: return axis == 0 ? e.MinWidth() : e.MinHeight();
    case Property::Preferred: return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    case Property::Flexible: return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
  }
  return -1;
}

float LayoutProperty(const RectTransform* rect, Property p, int axis, float fallback) {
  if (!rect || !rect->GetNode()) return fallback;
  float value = fallback;
  // Acts as a floor: an element with a lower priority is skipped.
  int best = -1000000;
  for (const auto& [owner, element] : rect->Components().elements) {
    if (!owner->Enabled() || owner->IsDestroyed()) continue;
    int priority = element->LayoutPriority();
    if (priority < best) continue;
    float v = Read(*element, p, axis);
    // The test comes before best is raised, so an element without an opinion does not block lower
    // priorities. With -1 at priority 1 and 30 and 50 at priority 0, the result is 50.
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform* rect, int axis) { return LayoutProperty(rect, Property::Min, axis, 0); }

float LayoutUtility::PreferredSize(const RectTransform* rect, int axis) {
  return std::max(MinSize(rect, axis), LayoutProperty(rect, Property::Preferred, axis, 0));
}

float LayoutUtility::FlexibleSize(const RectTransform* rect, int axis) {
  return LayoutProperty(rect, Property::Flexible, axis, 0);
}

// Gives the same results as the three single calls, with one best priority per property.
void LayoutUtility::Sizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
  min = 0;
  preferred = 0;
  flexible = 0;
  if (!rect || !rect->GetNode()) return;
  int best[3] = {-1000000, -1000000, -1000000};
  float* out[3] = {&min, &preferred, &flexible};
  for (const auto& [owner, element] : rect->Components().elements) {
    if (!owner->Enabled() || owner->IsDestroyed()) continue;
    int priority = element->LayoutPriority();
    for (int p = 0; p < 3; ++p) {
      if (priority < best[p]) continue;
      float v = Read(*element, static_cast<Property>(p), axis);
      if (v < 0) continue;
      if (priority > best[p]) {
        *out[p] = v;
        best[p] = priority;
      } else if (v > *out[p]) {
        *out[p] = v;
      }
    }
  }
  // A min of 100 with a preferred size of 60 reports 100 for both.
  preferred = std::max(min, preferred);
}

// A disabled LayoutElement does not count, so its node takes part in the layout again.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  auto* element = rect && rect->GetNode() ? rect->Components().layoutElement : nullptr;
  return element && element->Enabled() && !element->IsDestroyed() && element->IgnoreLayout();
}

void LayoutElement::MarkDirty() {
  if (GetNode())
    if (auto* rect = GetNode()->GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

}  // namespace engine::ui

/*
 * Scrolls a content rectangle under a viewport by writing the content's anchored position. The
 * drag and wheel handlers place it directly, while LateUpdate springs it back, lets it glide and
 * samples the drag speed that feeds the glide. Bounds are compared in the viewport's local space,
 * and CalculateOffset supplies the edge correction to all three paths. LateUpdate ends by
 * comparing with the previous frame's snapshot to decide whether to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"

namespace engine::ui {
namespace {

// Damps an overshoot so that it grows ever more slowly and stays below viewSize, keeping its sign.
// A pull of 100 in a view of 500 gives (1 - 1/1.11) * 500, about 50.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring. The velocity is read and written back, so the caller
// must keep it between frames; e approximates exp(-x), which keeps long frames stable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True once the step reaches or passes the target: the output is pinned there and the velocity
  // becomes zero, so the spring does not swing through.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

// The tolerance keeps rounding in the transformed corners from counting as movement.
bool SameBounds(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  auto near = [](Vec2 p, Vec2 q) { return std::fabs(p.x - q.x) < 0.001f && std::fabs(p.y - q.y) < 0.001f; };
  return near(a0, b0) && near(a1, b1);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = m_Viewport.Get()) return v;
  return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* viewport = Viewport();
  if (!viewport) return {};
  Rect r = viewport->GetRect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = m_Content.Get();
  RectTransform* viewport = Viewport();
  if (!content || !viewport) return {};
  Vec2 corners[4];
  content->GetWorldCorners(corners);
  // Starts inside out, so the first corner replaces both extremes. Taking all four corners gives
  // an axis-aligned box even when the content is rotated against the viewport.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 c : corners) {
    Vec2 p = viewport->InverseTransformPoint(c);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized around its pivot, so it rests aligned.
  Bounds view = ViewBounds();
  Vec2 size = b.Size(), viewSize = view.Size(), pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess > 0) {
      // With 40 to spare and a pivot y of 1, min drops by 40 and max stays, so short content rests
      // against its top edge.
      b.min[axis] -= excess * pivot[axis];
      b.max[axis] += excess * (1 - pivot[axis]);
    }
  }
  return b;
}

// Returns the shift that would close any gap between content and view edges if the content first
// moved by delta; nothing is moved here. A view min of 0 and a content min of 30 give -30. Axes
// switched off get 0. ContentBounds pads small content to the view's size, so a gap can open on
// one side of an axis at a time.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  Vec2 min = content.min + delta, max = content.max + delta;
  if (horizontal) {
    float minOffset = view.min.x - min.x, maxOffset = view.max.x - max.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float minOffset = view.min.y - min.y, maxOffset = view.max.y - max.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  Bounds view = ViewBounds(), content = ContentBounds();
  float hidden = content.Size()[axis] - view.Size()[axis];
  // Nothing is hidden, so the division below would blow up; the answer is just which end the view
  // is at.
  if (hidden <= 0.001f) return view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
  return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* content = m_Content.Get();
  if (!content) return;
  Bounds view = ViewBounds(), bounds = ContentBounds();
  float hidden = bounds.Size()[axis] - view.Size()[axis];
  // At 0 the lower edges meet, at 1 the upper ones; values outside that range are not clamped and
  // push the content past the edge. With 300 hidden, 0.5 puts the content's min 150 below the
  // view's.
  float targetMin = view.min[axis] - value * hidden;
  Vec2 position = content->AnchoredPosition();
  float moved = position[axis] + targetMin - bounds.min[axis];
  if (std::fabs(moved - position[axis]) > 0.01f) {
    position[axis] = moved;
    // Written directly rather than through SetContentAnchoredPosition, so code can also move an
    // axis whose horizontal or vertical flag is off.
    content->SetAnchoredPosition(position);
    m_Velocity[axis] = 0;
  }
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  SetNormalizedOnAxis(value.x, 0);
  SetNormalizedOnAxis(value.y, 1);
}

// The gate for user and inertial motion: a switched-off axis keeps its current value, and an
// unchanged position is not written.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* content = m_Content.Get();
  if (!content) return;
  Vec2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

bool ScrollRect::ScreenToViewport(Vec2 screen, Vec2& local) const {
  RectTransform* viewport = Viewport();
  return viewport && viewport->ScreenPointToLocal(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !m_Content) return;
  // Measured from the press position, so the distance covered before the drag began is included in
  // the first OnDrag.
  if (!ScreenToViewport(data.pressPosition, m_PointerStartLocal)) return;
  m_ContentStartPosition = m_Content->AnchoredPosition();
  m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!m_Dragging || !IsActiveAndEnabled() || !m_Content) return;
  Vec2 local;
  if (!ScreenToViewport(data.position, local)) return;
  // Computed from the drag's start each time rather than accumulated, so the rubber-band damping
  // of one event does not feed into the next.
  Vec2 position = m_ContentStartPosition + (local - m_PointerStartLocal);
  Vec2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
  // Pulls the content fully back to the edge; Elastic then gives part of the overshoot back. An
  // offset of -100 in a view of 500 leaves the content about 50 out.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 viewSize = ViewBounds().Size();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !m_Content) return;
  Vec2 delta = data.scrollDelta;
  if (vertical && !horizontal) {
    // A sideways wheel also drives a vertical-only rect, with the sign turned so that right acts
    // as down.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  // Wheel up shows what is above: the content moves down; wheel right moves it left.
  Vec2 position = m_Content->AnchoredPosition() - delta * scrollSensitivity;
  // Elastic is held to the edges here too: the wheel does not overshoot.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - m_Content->AnchoredPosition());
  m_Velocity = {0, 0};
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = m_Content.Get();
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({0, 0});
  if (!m_Dragging && dt > 0 && (offset != Vec2{0, 0} || m_Velocity != Vec2{0, 0})) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = m_Velocity[axis];
        // The spring starts from the current glide speed, so content that runs over an edge slows
        // and returns without a jerk.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        m_Velocity[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 is about 135 after one second. Speeds under 1 are cut to 0 so the glide ends.
        m_Velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
        position[axis] += m_Velocity[axis] * dt;
      } else {
        m_Velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (m_Dragging && inertia && dt > 0) {
    // Needs last frame's position, so it must run before m_PrevPosition is updated below. The
    // blend smooths jittery pointer input: a frame of 0.02 s takes 20% of the new speed, and the
    // cap at 1 stops long frames from extrapolating.
    Vec2 fresh = (content->AnchoredPosition() - m_PrevPosition) / dt;
    m_Velocity = Vec2::Lerp(m_Velocity, fresh, std::min(1.0f, dt * 10));
  }
  Bounds view = ViewBounds(), bounds = ContentBounds();
  Vec2 position = content->AnchoredPosition();
  // A resized view or content counts as well, since it changes the normalized position. The first
  // pass just records a snapshot and raises no event.
  bool moved = !m_HasPrev || position != m_PrevPosition || !SameBounds(view.min, view.max, m_PrevViewBounds.min, m_PrevViewBounds.max) ||
               !SameBounds(bounds.min, bounds.max, m_PrevContentBounds.min, m_PrevContentBounds.max);
  if (moved && m_HasPrev) onValueChanged.Invoke(NormalizedPosition());
  m_PrevPosition = position;
  m_PrevViewBounds = view;
  m_PrevContentBounds = bounds;
  m_HasPrev = true;
}

}  // namespace engine::ui

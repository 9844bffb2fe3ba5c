/*
 * Turns pointer, wheel, text and key input into handler calls on nodes. The input methods record
 * the raw input first and stop there while disabled; the pointer methods then raycast the root
 * canvases, update the shared m_Data and climb from the hit to the nearest node with the wanted
 * handler. A press fixes the click, drag and long-press nodes, which later moves, ticks and the
 * release consult. These are weak references, read again through Get() in each call, because nodes
 * can go away between events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/kernel/Hooks.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Inactive or disabled components do not count, so a search passes over a disabled control and
// goes on to its ancestors.
template <typename T>
bool HasHandler(const Node& node) {
  for (const auto& c : node.Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
  return false;
}

// The first node at or above `from` with an active handler of type T.
template <typename T>
Node* FindHandlerNode(Node* from) {
  for (Node* n = from; n; n = n->Parent())
    if (HasHandler<T>(*n)) return n;
  return nullptr;
}

// Calls fn on every active T on the node. Indexes, not iterators: a handler may add components.
template <typename T, typename F>
bool Execute(Node* node, const char* what, F&& fn) {
  if (!node) return false;
  bool any = false;
  // The size is read again on each pass, so a component added by a handler is visited in the same
  // loop.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* c = node->Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<T*>(c)) {
      any = true;
      SafeHook(what, [&] { fn(*handler); });
    }
  }
  return any;
}

}  // namespace

// Searches depth first in reverse draw order. Without a list it stops at the first hit; with one
// it walks on, collecting hits front to back, and still returns the top-most. A node without a
// RectTransform ends its branch, so its children are not tested.
Node* EventSystem::RaycastNode(Node& node, Vec2 screen, bool blocked, std::vector<Node*>* all) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return nullptr;
  auto* rect = node.GetComponent<RectTransform>();
  if (!rect) return nullptr;
  const UiComponents& parts = rect->Components();
  // A group that ignores its parents replaces the inherited flag instead of adding to it: under a
  // group with blocksRaycasts off, such a group with blocksRaycasts on can be hit again.
  if (const CanvasGroup* group = parts.group; group && group->Enabled() && !group->IsDestroyed())
    blocked = group->ignoreParentGroups ? !group->blocksRaycasts : (blocked || !group->blocksRaycasts);
  bool clips = parts.clips;
  bool inside = rect->ContainsScreenPoint(screen);
  // Without clipping the search goes on even when the point is outside, since children may reach
  // beyond this rectangle.
  if (clips && !inside) return nullptr;
  // Children draw over their parent: test them first, last sibling first.
  const auto& children = node.Children();
  Node* first = nullptr;
  for (size_t i = children.size(); i-- > 0;) {
    Node* hit = RaycastNode(*children[i], screen, blocked, all);
    if (hit && !first) first = hit;
    if (first && !all) return first;
  }
  // A blocked node is tested this late because a group further down may have lifted the block for
  // its own subtree.
  if (blocked || !inside) return first;
  for (const Graphic* g : parts.graphics)
    if (g->raycastTarget && g->IsActiveAndEnabled()) {
      if (all) all->push_back(&node);
      // Returning at the first matching graphic lists a node once, however many graphics it has.
      return first ? first : &node;
    }
  return first;
}

Node* EventSystem::Raycast(Vec2 screen) {
  const auto& canvases = m_Owner.RootCanvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (Node* hit = RaycastNode(*canvases[i]->GetNode(), screen, false)) return hit;
  }
  return nullptr;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<Node*>& out) {
  out.clear();
  const auto& canvases = m_Owner.RootCanvases();
  for (size_t i = canvases.size(); i-- > 0;) RaycastNode(*canvases[i]->GetNode(), screen, false, &out);
}

void EventSystem::SetSelectedNode(Node* node) {
  Node* old = m_Selected.Get();
  if (old == node) return;
  // Stored before the handlers run, so they see the new selection. If OnDeselect selects something
  // else, the check below skips the outdated OnSelect.
  m_Selected = node;
  if (old) Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
  if (node && m_Selected.Get() == node)
    Execute<ISelectHandler>(node, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::WantsTextInput() const {
  Node* selected = m_Selected.Get();
  return selected && selected->ActiveInHierarchy() && HasHandler<IKeyboardHandler>(*selected);
}

// Hover covers the hit and all its ancestors, so moving between two children of a panel sends the
// panel neither exit nor enter. Exits run from the inner node outwards, enters from the outer node
// inwards.
void EventSystem::UpdateHover(Node* hit) {
  m_NewHovered.clear();
  for (Node* n = hit; n; n = n->Parent()) m_NewHovered.emplace_back(n);
  auto contains = [](const std::vector<Weak<Node>>& list, Node* n) {
    for (const auto& w : list)
      if (w.Get() == n) return true;
    return false;
  };
  for (const auto& w : m_Hovered)
    if (Node* n = w.Get(); n && !contains(m_NewHovered, n))
      Execute<IPointerExitHandler>(n, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(m_Data); });
  for (size_t i = m_NewHovered.size(); i-- > 0;)
    if (Node* n = m_NewHovered[i].Get(); n && !contains(m_Hovered, n))
      Execute<IPointerEnterHandler>(n, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_Data); });
  m_Hovered.swap(m_NewHovered);
}

EventSystem::RawInput EventSystem::TakeRawInput() {
  RawInput taken = std::exchange(m_Raw, {});
  // Position and down describe a lasting state, so they are put back; text, keys, wheel and
  // pressed start again from empty.
  m_Raw.position = taken.position;
  m_Raw.down = taken.down;
  return taken;
}

// Disabling drops the press state without sending OnPointerUp or OnEndDrag; hover and selection
// are kept.
void EventSystem::SetEnabled(bool enabled) {
  if (enabled == m_Enabled) return;
  m_Enabled = enabled;
  if (enabled) return;
  // A press under way ends without a click: the overlay took the pointer.
  m_Data.pressed = false;
  m_Data.dragging = false;
  m_Data.pointerPress.Reset();
  m_Data.pointerDrag.Reset();
  m_ClickNode.Reset();
  m_LongPressNode.Reset();
}

void EventSystem::PointerDown(float x, float y) {
  m_Raw.position = {x, y};
  m_Raw.down = m_Raw.pressed = true;
  if (!m_Enabled) return;
  // A second press without a release first finishes the old one at its last position. That call
  // overwrites the raw position and down flag, so both are set again afterwards.
  if (m_Data.pressed) PointerUp(m_Data.position.x, m_Data.position.y);
  m_Raw.position = {x, y};
  m_Raw.down = true;
  Vec2 p{x, y};
  m_Data.delta = p - m_Data.position;
  m_Data.position = p;
  m_Data.pressPosition = p;
  m_Data.scrollDelta = {};
  m_Data.pressed = true;
  m_Data.dragging = false;
  m_Data.pressDuration = 0;
  Node* hit = Raycast(p);
  m_Data.hit = hit;
  UpdateHover(hit);

  // With no select handler above the hit this passes null, which clears the selection.
  SetSelectedNode(FindHandlerNode<ISelectHandler>(hit));

  Node* down = FindHandlerNode<IPointerDownHandler>(hit);
  Node* click = FindHandlerNode<IPointerClickHandler>(hit);
  // A control that handles clicks but not downs still becomes the press target, so it can receive
  // OnPointerUp.
  m_Data.pointerPress = down ? down : click;
  m_ClickNode = click;
  Execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(m_Data); });

  Node* drag = FindHandlerNode<IDragHandler>(hit);
  m_Data.pointerDrag = drag;
  Execute<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag",
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_Data); });
  m_LongPressNode = FindHandlerNode<ILongPressHandler>(hit);
  m_LongPressFired = false;
}

void EventSystem::PointerMove(float x, float y) {
  m_Raw.position = {x, y};
  if (!m_Enabled) return;
  Vec2 p{x, y};
  m_Data.delta = p - m_Data.position;
  m_Data.position = p;
  m_Data.scrollDelta = {};
  Node* hit = Raycast(p);
  m_Data.hit = hit;
  UpdateHover(hit);
  if (!m_Data.pressed) return;
  Node* drag = m_Data.pointerDrag.Get();
  if (!drag) return;
  // Distance is measured from the press position, so slow movement adds up: at a threshold of 10,
  // an offset of (6, 8) has length 10 and starts the drag.
  if (!m_Data.dragging && (p - m_Data.pressPosition).Length() >= dragThreshold) {
    m_Data.dragging = true;
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(m_Data); });
    // A drag taken by another node ends the press: no click, no long press.
    Node* press = m_Data.pointerPress.Get();
    if (press && press != drag)
      Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
    // A node that takes both press and drag keeps pointerPress and gets its OnPointerUp at the
    // release. The click and long press are dropped either way.
    if (press != drag) m_Data.pointerPress.Reset();
    m_ClickNode.Reset();
    m_LongPressNode.Reset();
  }
  if (m_Data.dragging)
    Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(m_Data); });
}

void EventSystem::PointerUp(float x, float y) {
  m_Raw.position = {x, y};
  m_Raw.down = false;
  if (!m_Enabled) return;
  if (!m_Data.pressed) return;
  // A release at a new position is played as a move first, so the last stretch can still start a
  // drag and cancel the click.
  if (Vec2{x, y} != m_Data.position) PointerMove(x, y);
  m_Data.position = {x, y};
  Node* hit = Raycast(m_Data.position);
  m_Data.hit = hit;
  m_Data.pressed = false;
  Node* press = m_Data.pointerPress.Get();
  Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
  Node* click = m_ClickNode.Get();
  // The release must lead to the same click node as the press: sliding off a button cancels the
  // click, moving between its children does not.
  if (click && !m_Data.dragging && !m_LongPressFired && FindHandlerNode<IPointerClickHandler>(hit) == click)
    Execute<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(m_Data); });
  // The dragging flag is still set here, so OnPointerUp and OnEndDrag handlers can tell a drag
  // from a tap.
  if (m_Data.dragging)
    if (Node* drag = m_Data.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(m_Data); });
  m_Data.dragging = false;
  m_Data.pointerPress.Reset();
  m_Data.pointerDrag.Reset();
  m_ClickNode.Reset();
  m_LongPressNode.Reset();
}

void EventSystem::Tick(float unscaledDt) {
  if (!m_Data.pressed) return;
  m_Data.pressDuration += unscaledDt;
  Node* node = m_LongPressNode.Get();
  if (!node || m_LongPressFired || m_Data.dragging || !node->ActiveInHierarchy()) return;
  float needed = 0.5f;
  for (const auto& c : node->Components())
    if (auto* h = dynamic_cast<ILongPressHandler*>(c.get()); h && c->IsActiveAndEnabled()) {
      // The first active handler sets the time for the whole node.
      needed = h->LongPressSeconds();
      break;
    }
  // The small tolerance absorbs rounding in the summed frame times, which could otherwise delay
  // the call by a frame.
  if (m_Data.pressDuration + 1e-6f < needed) return;
  // Limits the long press to one per press and makes PointerUp skip the click.
  m_LongPressFired = true;
  Execute<ILongPressHandler>(node, "OnLongPress", [&](ILongPressHandler& h) { h.OnLongPress(m_Data); });
}

void EventSystem::Wheel(float dy, float dx) {
  m_Raw.wheel += dy;
  if (!m_Enabled) return;
  m_Data.scrollDelta = {dx, dy};
  Node* hit = Raycast(m_Data.position);
  m_Data.hit = hit;
  Node* target = FindHandlerNode<IScrollHandler>(hit);
  Execute<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(m_Data); });
  // Cleared so that later events do not carry an old wheel step.
  m_Data.scrollDelta = {};
}

void EventSystem::TextInput(std::string_view utf8) {
  m_Raw.text += utf8;
  if (!m_Enabled) return;
  Node* selected = m_Selected.Get();
  if (!selected || !selected->ActiveInHierarchy()) return;
  Execute<IKeyboardHandler>(selected, "OnTextInput", [&](IKeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Key(ui::Key key) {
  m_Raw.keys.push_back(key);
  if (!m_Enabled) return;
  bool used = false;
  Node* selected = m_Selected.Get();
  if (selected && selected->ActiveInHierarchy())
    Execute<IKeyboardHandler>(selected, "OnKey", [&](IKeyboardHandler& h) { used = h.OnKey(key) || used; });
  if (!used) onUnhandledKey.Invoke(key);
}

}  // namespace engine::ui

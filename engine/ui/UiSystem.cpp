#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine::ui {
namespace {
UiSystem* s_Current = nullptr;
}  // namespace

UiSystem::UiSystem(App& app) : m_App(app), m_InputPhase(*this), m_Events(*this) {
  m_Previous = s_Current;
  s_Current = this;
  m_Dirty.reserve(64);
  m_Processing.reserve(64);
  m_Queued.reserve(64);
  app.AddSystem(FramePhase::Input, &m_InputPhase);
  app.AddSystem(FramePhase::Layout, this);
  // Canvases woken before this system existed register now.
  std::vector<Canvas*> existing;
  app.GetScene().FindObjectsOfType<Canvas>(existing);
  for (Canvas* c : existing) RegisterCanvas(c);
}

UiSystem::~UiSystem() {
  m_App.RemoveSystem(&m_InputPhase);
  m_App.RemoveSystem(this);
  if (s_Current == this) s_Current = m_Previous;
}

UiSystem* UiSystem::Current() { return s_Current; }

void UiSystem::SetScreenSize(Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return;
  m_ScreenSize = pixels;
  for (const auto& c : m_Canvases)
    if (c) c->Refresh();
}

Rect UiSystem::SafeArea() const {
  return {m_Insets[0], m_Insets[1], std::max(0.0f, m_ScreenSize.x - m_Insets[0] - m_Insets[2]),
          std::max(0.0f, m_ScreenSize.y - m_Insets[1] - m_Insets[3])};
}

void UiSystem::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  m_Insets[0] = std::max(0.0f, left);
  m_Insets[1] = std::max(0.0f, top);
  m_Insets[2] = std::max(0.0f, right);
  m_Insets[3] = std::max(0.0f, bottom);
}

void UiSystem::MarkLayoutForRebuild(RectTransform* rect) {
  if (m_Rebuilding || !rect) return;
  // Duplicates are dropped when the queue is processed: a list of a thousand items marks a
  // thousand roots in one frame, and a search per mark would make that quadratic.
  m_Dirty.emplace_back(LayoutRebuilder::LayoutRootFor(rect));
}

void UiSystem::RebuildSubtreeNow(RectTransform* root) {
  bool was = m_Rebuilding;
  m_Rebuilding = true;
  m_Rebuilder.Rebuild(root);
  ++m_SubtreeRebuilds;
  m_Rebuilding = was;
}

void UiSystem::RebuildLayoutNow() {
  for (const auto& c : m_Canvases)
    if (c) c->Refresh();
  // Rebuilding can wake components that mark more work; take the queue as it stands.
  m_Processing.swap(m_Dirty);
  m_Dirty.clear();
  // The queued roots' nodes, sorted for look-ups; the flag notes a root rebuilt already.
  m_Queued.clear();
  for (const auto& w : m_Processing)
    if (RectTransform* rect = w.Get(); rect && rect->GetNode() && rect->GetNode()->ActiveInHierarchy())
      m_Queued.emplace_back(rect->GetNode(), false);
  std::sort(m_Queued.begin(), m_Queued.end());
  m_Queued.erase(std::unique(m_Queued.begin(), m_Queued.end()), m_Queued.end());
  auto find = [this](const Node* node) {
    auto it = std::lower_bound(m_Queued.begin(), m_Queued.end(), std::pair<const Node*, bool>(node, false));
    return it != m_Queued.end() && it->first == node ? it : m_Queued.end();
  };
  for (const auto& w : m_Processing) {
    RectTransform* rect = w.Get();
    if (!rect || !rect->GetNode() || !rect->GetNode()->ActiveInHierarchy()) continue;
    auto queued = find(rect->GetNode());
    if (queued == m_Queued.end() || queued->second) continue;
    queued->second = true;
    // A root inside another queued root is rebuilt with it.
    bool covered = false;
    for (const Node* up = rect->GetNode()->Parent(); up && !covered; up = up->Parent())
      covered = find(up) != m_Queued.end();
    if (!covered) RebuildSubtreeNow(rect);
  }
  m_Processing.clear();
}

void UiSystem::Tick(float, float) { RebuildLayoutNow(); }

void UiSystem::InputPhase::Tick(float, float unscaledDt) { m_Owner.m_Events.Tick(unscaledDt); }

void UiSystem::RegisterCanvas(Canvas* canvas) {
  if (!canvas) return;
  for (const auto& c : m_Canvases)
    if (c.Get() == canvas) return;
  m_Canvases.emplace_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(m_Canvases, [canvas](const Weak<Canvas>& c) { return c.Get() == canvas || c.Expired(); });
}

const std::vector<Canvas*>& UiSystem::RootCanvases() {
  m_Sorted.clear();
  for (const auto& w : m_Canvases)
    if (Canvas* c = w.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) m_Sorted.push_back(c);
  // An insertion sort: stable like std::stable_sort, but with no temporary buffer, so a frame
  // allocates nothing (there are only a handful of root canvases).
  for (size_t i = 1; i < m_Sorted.size(); ++i)
    for (size_t j = i; j > 0 && m_Sorted[j]->SortingOrder() < m_Sorted[j - 1]->SortingOrder(); --j)
      std::swap(m_Sorted[j], m_Sorted[j - 1]);
  return m_Sorted;
}

void UiSystem::BuildDrawList(DrawList& out) {
  out.Clear();
  for (Canvas* c : RootCanvases()) UiDraw::AppendCanvas(*c, out);
}

}  // namespace engine::ui

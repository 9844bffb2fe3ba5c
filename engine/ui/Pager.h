#pragma once
// A snapping horizontal pager over the ScrollRect on the same node. The pages are the active
// children of the scroll rect's content, laid side by side, each as wide as the pager. A drag
// moves them as the scroll rect does; when it ends the pager glides to the page the drag pointed
// at: the next one in the drag's direction once the drag moved a fifth of a page, the one it
// started on otherwise. A wheel notch turns one page.
//
// CurrentPage is the page the pager rests on or glides to. onPageChanged reports it whenever it
// changes, at the moment the pager chooses it (GoToPage, the end of a drag, a wheel notch), before
// the glide. Glides run in unscaled time, so a paused game still pages. Main thread only.
#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;
class ScrollRect;

class Pager : public Component, public IBeginDragHandler, public IEndDragHandler, public IScrollHandler {
public:
  // Turns to page (clamped to the pages there are); without animate it is there at once.
  void GoToPage(int page, bool animate = true);
  int CurrentPage() const { return m_Page; }
  int PageCount() const;
  // The pager's width, which is every page's width.
  float Width() const;
  // Sets the pager's width along its anchors (its height stays) and lays the pages out again.
  void SetWidth(float width);
  // Places the pages side by side and the content on the current page (after pages were added,
  // removed, shown or hidden).
  void Relayout();
  bool IsGliding() const { return m_Gliding; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // How long a glide to the chosen page takes, in seconds.
  float snapDuration = 0.25f;
  // The share of a page a drag must move to turn it.
  float turnFraction = 0.2f;

  Event<int> onPageChanged;

private:
  ScrollRect* Scroll();
  RectTransform* Content();
  float PageX(int page) const { return -static_cast<float>(page) * Width(); }
  // Chooses page as the target (raising onPageChanged when it differs) and starts the glide.
  void Choose(int page, bool animate);

  Weak<ScrollRect> m_Scroll;
  int m_Page = 0;
  bool m_Gliding = false;
  float m_GlideFrom = 0;
  float m_GlideTime = 0;
  float m_DragStartX = 0;
};

}  // namespace engine::ui

#pragma once
// A run of text in the node's rectangle, measured with the real font (DejaVu Sans by default) in
// canvas units, so a size of 40 is 40 units tall whatever the window. Rich-text tags <b>, <i>,
// <size=N> and <color=X> style parts of it when supportRichText is on.
//
// Layout: preferred width is the unwrapped width; preferred height is the height wrapped at the
// current width (when wrapping). Layouts come from the shared text layout cache and are kept
// until a property or the width changes, so an unchanged frame measures nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Font.h"
#include "engine/media/FontStyle.h"
#include "engine/media/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  media::FontStyle GetFontStyle() const { return m_Style; }
  void SetFontStyle(media::FontStyle style);
  TextAnchor Alignment() const { return m_Alignment; }
  void SetAlignment(TextAnchor alignment) { SceneChanges::Set(m_Alignment, alignment); }
  HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return m_VerticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { SceneChanges::Set(m_VerticalOverflow, mode); }
  bool SupportRichText() const { return m_RichText; }
  void SetSupportRichText(bool rich);
  float LineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float spacing);
  // Null: the default family.
  const std::shared_ptr<media::Font>& GetFont() const;
  void SetFont(std::shared_ptr<media::Font> font);

  // What a reader sees: the text with rich-text tags removed.
  std::string ShownText() const;

  // The layout at the current rectangle width (what is drawn).
  const media::TextLayout& CurrentLayout() const;
  // True when the text does not fit its rectangle as laid out now: a line wider than the
  // rectangle (a word too long to wrap, or no wrapping) or lines below its bottom edge (cut off
  // when the vertical mode truncates). Tests read it to prove a label is shown whole.
  bool IsOverflowing() const;

  // Per-glyph lift in canvas units, indexed by byte offset of the shown text (an animation's
  // frame, TextEffect); glyphs past its end, and every glyph when it is empty, sit on their line.
  void SetGlyphLift(std::vector<float> liftPerByte) { SceneChanges::Set(m_GlyphLift, liftPerByte); }
  const std::vector<float>& GlyphLift() const { return m_GlyphLift; }

  // Input fields show a caret at a byte offset of the shown text; negative hides it.
  void SetCaret(int byteIndex) { SceneChanges::Set(m_Caret, byteIndex); }
  int Caret() const { return m_Caret; }

  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  void AppendDraw(const DrawContext& ctx, DrawList& out) const override;

private:
  void Invalidate();
  media::TextLayoutParams Params(float wrapWidth) const;
  const media::TextLayout& LayoutAt(float wrapWidth) const;
  void AppendCaret(const DrawContext& ctx, DrawList& out, float topOffset) const;
  // The run as one draw run per glyph, each lifted by its GlyphLift entry.
  void AppendLiftedRun(const DrawContext& ctx, DrawList& out, const media::TextLayout& layout,
                       const media::TextRun& run, const TextRunItem& whole, float lineX, float top) const;

  std::string m_Text;
  int m_FontSize = 14;
  media::FontStyle m_Style = media::FontStyle::Normal;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
  bool m_RichText = true;
  float m_LineSpacing = 1;
  mutable std::shared_ptr<media::Font> m_Font;
  int m_Caret = -1;
  std::vector<float> m_GlyphLift;

  mutable std::shared_ptr<const media::TextLayout> m_Unwrapped;
  mutable std::shared_ptr<const media::TextLayout> m_Wrapped;
  mutable float m_WrappedWidth = -1;
};

}  // namespace engine::ui

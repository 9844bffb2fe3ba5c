#pragma once
// The seam where a translation service would sit. The app is in one language: labels are
// registered with the fragments their text is built from, and every term passes through as it is.
// A registered label that is an engine object is held weakly; one destroyed since is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "core/ITextLabel.h"
#include "core/LocalizeContent.h"
#include "core/ObjectRef.h"

namespace ZEV {

class LocalizationWrapper {
public:
  struct TextTransInfo {
    ObjectRef textTrans;  // the ITextLabel
    std::vector<LocalizeContent> listContent;

    TextTransInfo() = default;
    // Fragments prefix (kept), term (to translate), suffix (kept).
    TextTransInfo(ITextLabel* label, std::string term, std::string prefix, std::string suffix);
    TextTransInfo(ITextLabel* label, std::vector<LocalizeContent> list);

    // Sets the label's text to the fragments joined in order (terms shown untranslated).
    void Localize() const;
    ITextLabel* Label() const { return textTrans.Get<ITextLabel>(); }
  };

  // The desktop's language by the engine's language names ("English"); "Unknown" when unknown.
  static std::string CurrentLanguage();
  static void ChangeLanguage(std::string_view /*language*/) {}
  static std::string GetTranslation(std::string_view term) { return std::string(term); }
  // Note the argument order: suffix before prefix. The label shows prefix, term, suffix.
  static void Translation(ITextLabel* label, std::string term, std::string suffix, std::string prefix);
  // Replaces the label's fragments (or registers the label at the end) and sets its text.
  static void Translation(ITextLabel* label, std::vector<LocalizeContent> list);
  static void LocalizeAll(bool /*isForce*/) {}

  static std::vector<TextTransInfo> listTextTransInfo;
};

}  // namespace ZEV

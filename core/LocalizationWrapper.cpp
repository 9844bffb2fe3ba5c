/*
 * Joins text fragments into label texts and remembers which fragments each label was given.
 * Translation keeps one entry per label in the shared static list, replacing the fragments of a
 * label already there, and sets the text at once through Localize. CurrentLanguage stands apart
 * from this and only reads the environment's locale variables.
 */
#include "core/LocalizationWrapper.h"

#include <cstdlib>
#include <utility>

namespace ZEV {

std::vector<LocalizationWrapper::TextTransInfo> LocalizationWrapper::listTextTransInfo;

// Takes the prefix before the suffix, the reverse of the Translation overload with the same
// pieces; the fragments are stored in display order.
LocalizationWrapper::TextTransInfo::TextTransInfo(ITextLabel* label, std::string term,
                                                  std::string prefix, std::string suffix)
    : textTrans(label) {
  listContent.emplace_back(std::move(prefix), false);
  listContent.emplace_back(std::move(term), true);
  listContent.emplace_back(std::move(suffix), false);
}

LocalizationWrapper::TextTransInfo::TextTransInfo(ITextLabel* label, std::vector<LocalizeContent> list)
    : textTrans(label), listContent(std::move(list)) {}

void LocalizationWrapper::TextTransInfo::Localize() const {
  ITextLabel* label = Label();
  if (!label) return;
  std::string text;
  // The isLocalize flag is not consulted here: "Day ", "7" and "!" give "Day 7!".
  for (const auto& fragment : listContent) text += fragment.content;
  label->SetText(text);
}

std::string LocalizationWrapper::CurrentLanguage() {
  struct Entry {
    const char* code;
    const char* name;
  };
  static constexpr Entry LANGUAGES[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},
      {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},
      {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
      {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"no", "Norwegian"},
      {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
      {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
      {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"hi", "Hindi"},
  };
  const char* env = nullptr;
  // The first variable that is set and not empty decides, even if its code is not in the table:
  // LC_ALL as "C" gives "Unknown" whatever LANG holds.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) {
      env = value;
      break;
    }
  }
  if (!env) return "Unknown";
  std::string_view locale(env);
  // Cuts off territory, encoding and modifier, so "en_US.UTF-8" becomes "en". Without a separator
  // find_first_of returns npos and the whole text is the code.
  std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& entry : LANGUAGES)
    if (code == entry.code) return entry.name;
  return "Unknown";
}

void LocalizationWrapper::Translation(ITextLabel* label, std::string term, std::string suffix,
                                      std::string prefix) {
  std::vector<LocalizeContent> list;
  list.emplace_back(std::move(prefix), false);
  list.emplace_back(std::move(term), true);
  list.emplace_back(std::move(suffix), false);
  Translation(label, std::move(list));
}

void LocalizationWrapper::Translation(ITextLabel* label, std::vector<LocalizeContent> list) {
  // A null label must stop here, since an entry whose label was destroyed also reads as null and
  // would match it below.
  if (!label) return;
  for (auto& info : listTextTransInfo) {
    if (info.Label() == label) {
      info.listContent = std::move(list);
      info.Localize();
      return;
    }
  }
  listTextTransInfo.emplace_back(label, std::move(list));
  listTextTransInfo.back().Localize();
}

}  // namespace ZEV

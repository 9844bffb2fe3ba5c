/*
 * Fills the name placeholders of a story's introduction, copies a story field by field and maps
 * the same fields to JSON.
 */
#include "data/StoryGF.h"

namespace ZEV {

namespace {

std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
  // The search resumes behind the inserted text, so a name that contains the placeholder cannot
  // make this loop endless.
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
    text.replace(pos, what.size(), with);
  return text;
}

}  // namespace

std::string StoryGF::IntroduceWithName(const std::string& companionName) const {
  return ReplaceAll(ReplaceAll(introduce, "{girl_name}", companionName), "{user_name}", companionName);
}

StoryGF StoryGF::Clone() const {
  // The copy is made by hand: a field added to the class must be added here too.
  StoryGF copy;
  copy.id = id;
  copy.name = name;
  copy.introduce = introduce;
  copy.lastOptionId = lastOptionId;
  return copy;
}

const engine::JsonTable<StoryGF>& StoryGF::JsonTable() {
  static const auto table = engine::JsonTable<StoryGF>()
                                .Field("id", &StoryGF::id)
                                .Field("name", &StoryGF::name)
                                .Field("introduce", &StoryGF::introduce)
                                .Field("lastOptionId", &StoryGF::lastOptionId);
  return table;
}

}  // namespace ZEV

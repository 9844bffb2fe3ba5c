/*
 * Puts one name into both placeholders of a text, working on a copy.
 */
#include "backend/ChatData.h"

namespace ZEV {

namespace {

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
  // The search resumes after the inserted value, so a name containing the marker cannot loop
  // forever.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

}  // namespace

std::string ChatData::GetContentWithName(const std::string& content, const std::string& name) {
  std::string text = content;
  ReplaceAll(text, "{girl_name}", name);
  ReplaceAll(text, "{user_name}", name);
  return text;
}

}  // namespace ZEV

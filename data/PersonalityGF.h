#pragma once
// A persona a companion can be given, as the backend lists them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace engine::media {
class Texture;
}

namespace ZEV {

class PersonalityGF {
public:
  int32_t key = 0;
  std::string name;
  std::string tag;  // tags joined by ", "
  int32_t star = 0;
  std::string description;
  int32_t maxRecentChat = 0;
  bool isLock = false;
  bool isShow = false;
  int32_t viewOrder = 0;
  std::string imageUrl;
  std::shared_ptr<engine::media::Texture> texture;  // the icon once downloaded; not from JSON

  // tag split at every ", " (empty parts kept), made on the first read and kept; an empty tag
  // gives an empty list.
  const std::vector<std::string>& listTag();

  static const engine::JsonTable<PersonalityGF>& JsonTable();

private:
  std::vector<std::string> m_ListTag;
  bool m_IsListTagMade = false;
};

}  // namespace ZEV

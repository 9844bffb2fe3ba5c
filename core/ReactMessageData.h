#pragma once
// One reaction of the emoji set: its analytics name, its id (stored with the message), the emoji
// it shows and its weight when a companion reaction is drawn. The icon is the emoji drawn by the
// font (colour emoji where installed), made on first use.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "engine/media/Sprite.h"

namespace ZEV {

class ReactMessageData {
public:
  std::string name;
  int32_t id = 0;
  std::string emoji;  // the character(s) drawn as the icon
  float gfReactPercent = 0;

  // The emoji as a sprite; null when it has no emoji or nothing could draw it.
  const std::shared_ptr<engine::media::Sprite>& icon() const;

  static const engine::JsonTable<ReactMessageData>& JsonTable() {
    static const auto table = engine::JsonTable<ReactMessageData>()
                                  .Field("name", &ReactMessageData::name)
                                  .Field("id", &ReactMessageData::id)
                                  .Field("emoji", &ReactMessageData::emoji)
                                  .Field("gfReactPercent", &ReactMessageData::gfReactPercent);
    return table;
  }

private:
  mutable std::shared_ptr<engine::media::Sprite> m_Icon;
  mutable bool m_IconMade = false;
};

}  // namespace ZEV

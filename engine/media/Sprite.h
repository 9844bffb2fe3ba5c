#pragma once
// A region of a texture, with an optional 9-slice border (texture pixels: left, bottom, right,
// top). Its native size in canvas units equals its pixel size.
#include <memory>
#include <string>

#include "engine/media/Texture.h"

namespace engine::media {

struct SpriteRect {
  int x = 0, y = 0, width = 0, height = 0;  // texture pixels, origin top-left
};

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
  // The whole texture as a sprite.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {}) {
    SpriteRect rect;
    if (texture) rect = {0, 0, texture->Width(), texture->Height()};
    return Create(std::move(texture), rect, {}, std::move(name));
  }
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, SpriteRect rect, SpriteBorder border = {},
                                        std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->border = border;
    s->name = std::move(name);
    return s;
  }

  float Width() const { return static_cast<float>(rect.width); }
  float Height() const { return static_cast<float>(rect.height); }

  std::shared_ptr<Texture> texture;
  SpriteRect rect;
  SpriteBorder border;
  std::string name;
};

}  // namespace engine::media

#include <gtest/gtest.h>

#include <vector>

#include "engine/kernel/Log.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

using engine::Color;
using engine::media::Sprite;
using engine::media::Texture;

TEST(MediaTextureTest, PngRoundTripKeepsEveryPixel) {
  Texture picture(3, 2);
  picture.SetPixel(0, 0, Color::FromBytes(255, 0, 0));
  picture.SetPixel(2, 1, Color::FromBytes(10, 20, 30, 128));
  std::vector<uint8_t> png = picture.EncodePng();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto decoded = Texture::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_EQ(decoded->Height(), 2);
  EXPECT_EQ(decoded->Pixels(), picture.Pixels());
  EXPECT_EQ(decoded->GetPixel(2, 1), Color::FromBytes(10, 20, 30, 128));
}

TEST(MediaTextureTest, BrokenBytesDecodeToNothing) {
  engine::Log::SetEcho(false);
  const std::vector<std::vector<uint8_t>> inputs = {{}, {1, 2, 3, 4}, {0x89, 'P', 'N', 'G', 0, 0, 0}};
  for (const auto& bytes : inputs) EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size();
  EXPECT_FALSE(Texture::Load("/nonexistent/picture.png"));
  engine::Log::SetEcho(true);
}

TEST(MediaTextureTest, OutOfRangePixelsReadClearAndSpritesCoverTheTexture) {
  auto solid = Texture::Solid(4, 5, Color::White());
  EXPECT_EQ(solid->GetPixel(-1, 0), Color::Clear());
  uint64_t version = solid->Version();
  solid->SetPixel(9, 9, Color::Black());
  solid->SetPixel(1, 1, Color::Black());
  EXPECT_GT(solid->Version(), version);
  auto sprite = Sprite::Create(solid, "dot");
  EXPECT_EQ(sprite->Width(), 4);
  EXPECT_EQ(sprite->Height(), 5);
  EXPECT_EQ(sprite->name, "dot");
}

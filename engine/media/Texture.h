#pragma once
// A picture in main memory: RGBA8 pixels, rows top to bottom. Decoding and encoding go through
// SDL_image, which needs no video subsystem, so textures work the same headless. Renderers upload
// a texture and re-upload when Version() changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/kernel/SceneChanges.h"
#include "engine/media/Color.h"

namespace engine::media {

class Texture {
public:
  // A width x height picture, every pixel transparent black.
  Texture(int width, int height);

  // Pictures larger than this are refused before any pixel memory is taken: a small compressed
  // file can declare a size that would need gigabytes.
  static constexpr int MAX_SIDE = 4096;
  static constexpr int64_t MAX_PIXELS = int64_t{64} * 1024 * 1024;

  // Width and height as a PNG or JPEG header declares them; nothing when the bytes are neither
  // or the header is cut short.
  struct HeaderSize {
    int width = 0;
    int height = 0;
  };
  static std::optional<HeaderSize> ReadHeaderSize(std::span<const uint8_t> bytes);
  // True when a picture of that size may be decoded (both sides 1..MAX_SIDE, at most MAX_PIXELS).
  static bool IsDecodableSize(int width, int height);

  // Decodes PNG or JPEG bytes. Null (and an error logged) when the bytes are not one of those, or
  // their header declares a picture over the limits above (refused before decoding).
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
  // Reads and decodes a file. Null (and an error logged) on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A solid-colour picture.
  static std::shared_ptr<Texture> Solid(int width, int height, Color color);

  // PNG bytes of the picture; empty (and an error logged) on failure.
  std::vector<uint8_t> EncodePng() const;
  // JPEG bytes at quality 1..100 (transparency is dropped); empty (and an error logged) on failure.
  std::vector<uint8_t> EncodeJpeg(int quality = 90) const;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
  // Writable pixels; the version moves on so renderers re-upload (and a window redraws).
  std::vector<uint8_t>& MutablePixels() {
    ++m_Version;
    SceneChanges::Bump();
    return m_Pixels;
  }
  uint64_t Version() const { return m_Version; }

  // Out-of-range coordinates read transparent and write nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

private:
  enum class Format { Png, Jpeg };
  std::vector<uint8_t> Encode(Format format, int quality) const;

  int m_Width;
  int m_Height;
  std::vector<uint8_t> m_Pixels;
  uint64_t m_Version = 1;
  std::string m_Name;
};

}  // namespace engine::media

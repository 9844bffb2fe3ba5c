/*
 * Moves pictures between PNG or JPEG bytes and an RGBA pixel array, using SDL_image. Load reads a
 * file and hands it to Decode, which takes the size from the header, refuses unfit sizes and only
 * then lets the library decode. EncodePng and EncodeJpeg share Encode, which writes through an SDL
 * stream into a vector. Pixels are four bytes each, row by row with no padding, and SetPixel and
 * Fill raise the version.
 */
#include "engine/media/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/kernel/Log.h"

namespace engine::media {
namespace {

// IMG_Init is reference-free and cheap to repeat; doing it once keeps the loaders resident.
void EnsureImageLoaders() {
  // A local static runs its initialiser once. A missing loader only logs a warning here; the load
  // or save that needs it reports its own failure.
  static const bool s_Ready = [] {
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) Log::Warning(std::string("image loaders: ") + IMG_GetError());
    return true;
  }();
  (void)s_Ready;
}

// An SDL stream that appends to a vector, so encoding needs no guess at the output size.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // data1 holds the vector, which must outlive the stream. SDL passes count items of size bytes
  // and expects the number of items written back.
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}
Sint64 AppendSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// Output only grows: a seek moves nothing and reports the end.
Sint64 AppendSeek(SDL_RWops* rw, Sint64, int) { return AppendSize(rw); }
size_t AppendRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream but not the vector, which belongs to Encode's caller.
int AppendClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  // Widened before shifting, as a byte of 0x80 or more shifted by 24 would not fit an int. 00 00
  // 01 E0 gives 480.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t BigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool IsPng(std::span<const uint8_t> bytes) {
  return bytes.size() >= sizeof PNG_SIGNATURE && std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0;
}
bool IsJpeg(std::span<const uint8_t> bytes) { return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// The first chunk of a PNG must be IHDR: width and height, 4 bytes each.
std::optional<Texture::HeaderSize> PngSize(std::span<const uint8_t> bytes) {
  // 24 bytes are 8 of signature, 4 of chunk length, 4 of type and 4 each for width and height,
  // hence the offsets 12, 16 and 20.
  if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const uint32_t width = BigEndian32(bytes.data() + 16), height = BigEndian32(bytes.data() + 20);
  // PNG limits both to 2^31 - 1; anything above is not a PNG header.
  if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
  return Texture::HeaderSize{static_cast<int>(width), static_cast<int>(height)};
}

// The frame header (any SOF marker) of a JPEG, found by walking its segments.
std::optional<Texture::HeaderSize> JpegSize(std::span<const uint8_t> bytes) {
  size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // One step only, since the next 0xFF may be the one that introduces the marker.
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;          // end or scan before a frame
    if (at + 2 > bytes.size()) return std::nullopt;
    const uint16_t length = BigEndian16(bytes.data() + at);
    // The length counts its own two bytes, so less than 2 is malformed, and adding it below leads
    // to the next marker.
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie in the SOF range but are not frame headers.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      // After the length and a precision byte comes the height, then the width: 00 11 08 01 E0 02
      // 80 is 640 by 480.
      return Texture::HeaderSize{BigEndian16(bytes.data() + at + 5), BigEndian16(bytes.data() + at + 3)};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Texture::HeaderSize> Texture::ReadHeaderSize(std::span<const uint8_t> bytes) {
  if (IsPng(bytes)) return PngSize(bytes);
  if (IsJpeg(bytes)) return JpegSize(bytes);
  return std::nullopt;
}

bool Texture::IsDecodableSize(int width, int height) {
  // Zero sides, which a header may contain, are refused here. The product is taken in 64 bits so
  // it cannot overflow.
  return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
         int64_t{width} * int64_t{height} <= MAX_PIXELS;
}

Texture::Texture(int width, int height)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0) {}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Error("texture decode: no bytes");
    return nullptr;
  }
  const std::optional<HeaderSize> size = ReadHeaderSize(bytes);
  if (!size) {
    Log::Error("texture decode: not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)");
    return nullptr;
  }
  // Checked before decoding, so a small file that claims a huge picture costs no memory for its
  // pixels.
  if (!IsDecodableSize(size->width, size->height)) {
    Log::Error("texture decode: refused a picture of " + std::to_string(size->width) + "x" +
               std::to_string(size->height) + " (at most " + std::to_string(MAX_SIDE) + " a side)");
    return nullptr;
  }
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Log::Error("texture decode: too many bytes");
    return nullptr;
  }
  EnsureImageLoaders();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    Log::Error(std::string("texture decode: ") + SDL_GetError());
    return nullptr;
  }
  // Decoded as the format the header named, so no other loader sees the bytes.
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, IsPng(bytes) ? "PNG" : "JPG");
  // The 1 passed above makes the library close rw even on failure, so nothing here closes it.
  if (!loaded) {
    Log::Error(std::string("texture decode: ") + IMG_GetError());
    return nullptr;
  }
  // RGBA32 means the bytes R, G, B, A in that order on any platform, as GetPixel reads them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error(std::string("texture decode: ") + SDL_GetError());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  auto& out = texture->m_Pixels;
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  // Rows are copied one by one because SDL may pad them: pitch can be larger than rowBytes.
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * rowBytes, src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("texture load: cannot read " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::span<const uint8_t> view(bytes.data(), bytes.size());
  auto texture = Decode(view);
  if (texture) texture->SetName(path);
  return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->Fill(color);
  return texture;
}

std::vector<uint8_t> Texture::EncodePng() const { return Encode(Format::Png, 0); }

std::vector<uint8_t> Texture::EncodeJpeg(int quality) const { return Encode(Format::Jpeg, std::clamp(quality, 1, 100)); }

// An empty result means failure, with the reason logged. quality matters for JPEG only.
std::vector<uint8_t> Texture::Encode(Format format, int quality) const {
  std::vector<uint8_t> result;
  if (m_Width == 0 || m_Height == 0) {
    Log::Error("texture encode: empty picture");
    return result;
  }
  EnsureImageLoaders();
  // The surface borrows m_Pixels without copying, so the texture must stay unchanged until the
  // surface is freed; freeing it leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_Pixels.data()), m_Width, m_Height,
                                                            32, m_Width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("texture encode: ") + SDL_GetError());
    return result;
  }
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(surface);
    Log::Error("texture encode: no stream");
    return result;
  }
  rw->size = AppendSize;
  rw->seek = AppendSeek;
  rw->read = AppendRead;
  rw->write = AppendWrite;
  rw->close = AppendClose;
  rw->hidden.unknown.data1 = &result;
  // With 0 as the third argument the stream stays open, so it is closed below after success and
  // failure alike.
  int failed = format == Format::Png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, quality);
  if (failed != 0) {
    Log::Error(std::string("texture encode: ") + IMG_GetError());
    // Drops partly written output.
    result.clear();
  }
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return result;
}

Color Texture::GetPixel(int x, int y) const {
  // Outside pixels read as clear and SetPixel ignores them, so drawing may run past the edges.
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
  const uint8_t* p = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  uint8_t* p = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
  p[0] = color.R8();
  p[1] = color.G8();
  p[2] = color.B8();
  p[3] = color.A8();
  // Raised for each pixel written, even with an unchanged colour; Fill raises it once for the
  // whole picture.
  ++m_Version;
  SceneChanges::Bump();
}

void Texture::Fill(Color color) {
  for (size_t i = 0; i < m_Pixels.size(); i += 4) {
    m_Pixels[i] = color.R8();
    m_Pixels[i + 1] = color.G8();
    m_Pixels[i + 2] = color.B8();
    m_Pixels[i + 3] = color.A8();
  }
  ++m_Version;
  SceneChanges::Bump();
}

}  // namespace engine::media

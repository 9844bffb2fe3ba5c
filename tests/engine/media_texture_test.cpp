/*
 * Checks that pictures survive encoding, that broken or oversized ones are refused, and that sizes
 * can be read from headers alone. The fixtures build PNG and JPEG bytes by hand, which lets a
 * small file declare a huge picture. PutU32 and PutChunk write the PNG framing that GreyPng fills
 * with repeated compressed bands, and LogCapture collects log lines so that a refusal can be
 * checked by its message.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <optional>
#include <string>
#include <utility>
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
  // The half-transparent pixel shows that colour and alpha both come back unchanged, without one
  // being multiplied into the other.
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
  // No bytes, bytes of no format, and a start that leaves the PNG signature after its first four
  // bytes.
  const std::vector<std::vector<uint8_t>> inputs = {{}, {1, 2, 3, 4}, {0x89, 'P', 'N', 'G', 0, 0, 0}};
  for (const auto& bytes : inputs) EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size();
  EXPECT_FALSE(Texture::Load("/nonexistent/picture.png"));
  engine::Log::SetEcho(true);
}

TEST(MediaTextureTest, OutOfRangePixelsReadClearAndSpritesCoverTheTexture) {
  auto solid = Texture::Solid(4, 5, Color::White());
  EXPECT_EQ(solid->GetPixel(-1, 0), Color::Clear());
  uint64_t version = solid->Version();
  // The picture is 4 x 5, so this write falls outside it and must be harmless, while the next one
  // falls inside.
  solid->SetPixel(9, 9, Color::Black());
  solid->SetPixel(1, 1, Color::Black());
  EXPECT_GT(solid->Version(), version);
  auto sprite = Sprite::Create(solid, "dot");
  EXPECT_EQ(sprite->Width(), 4);
  EXPECT_EQ(sprite->Height(), 5);
  EXPECT_EQ(sprite->name, "dot");
}

namespace {

// Writes the highest byte first, as PNG and the zlib checksum need it. For example, 30000 is
// 0x7530 and becomes 00 00 75 30.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // An index rather than a pointer, because the inserts below may move the buffer.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The checksum covers the four type bytes and the data but not the length, so it starts at
  // typeAt.
  PutU32(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()))));
}

// A valid grey PNG of side x side pixels, every pixel 128, built without compressing the whole
// picture: a band of identical rows is deflated once with a full flush (which makes the band's
// bytes independent of what came before) and repeated.
std::vector<uint8_t> GreyPng(uint32_t side, uint32_t rowsPerBand) {
  std::vector<uint8_t> band;
  band.reserve(static_cast<size_t>(side + 1) * rowsPerBand);
  // Each row takes side + 1 bytes: the filter byte, the value 128 and side - 1 zeros.
  for (uint32_t r = 0; r < rowsPerBand; ++r) {
    band.push_back(1);  // "Sub" filter: the first byte is the value, the rest add nothing
    band.push_back(128);
    band.insert(band.end(), side - 1, 0);
  }
  z_stream z{};
  // The negative window size gives raw deflate data without zlib's header and checksum. These are
  // written once by hand around all the bands.
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_RLE), Z_OK);
  // The bound is meant for a single finishing call, so 64 more bytes leave room for the flush
  // marker.
  std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(band.size())) + 64);
  z.next_in = band.data();
  z.avail_in = static_cast<uInt>(band.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  // A full flush also ends on a byte boundary and does not mark a last block, so copies can be
  // placed one after another.
  EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
  EXPECT_EQ(z.avail_in, 0u);
  // avail_out is the space left over, so this keeps just the bytes that were written.
  packed.resize(packed.size() - z.avail_out);
  deflateEnd(&z);

  const uint32_t bands = side / rowsPerBand;
  // The side must be a multiple of the band height, or rows would be missing: 30000 / 600 = 50
  // bands, 1200 / 40 = 30.
  EXPECT_EQ(bands * rowsPerBand, side);
  const uLong bandAdler = adler32(1, band.data(), static_cast<uInt>(band.size()));
  // The checksum is over the unpacked bytes. It starts at 1, the value for no data, and each
  // band's checksum is combined into it without reading the band again.
  uLong adler = 1;
  std::vector<uint8_t> idat = {0x78, 0x01};
  for (uint32_t b = 0; b < bands; ++b) {
    idat.insert(idat.end(), packed.begin(), packed.end());
    adler = adler32_combine(adler, bandAdler, static_cast<z_off_t>(band.size()));
  }
  idat.insert(idat.end(), {0x03, 0x00});  // the last block: fixed codes, end of block only
  PutU32(idat, static_cast<uint32_t>(adler));

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, side);
  PutU32(header, side);
  header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", idat);
  PutChunk(png, "IEND", {});
  return png;
}

// A JPEG's start: SOI, an APP0 segment, then a baseline frame header of the given size.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height) {
  // The APP0 length 0x0010 counts its own two bytes and the 14 that follow.
  std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  // The extra 0xFF is a fill byte, which JPEG allows before a marker and a reader has to skip. The
  // length 0x11 = 17 covers the rest of the frame header.
  jpeg.insert(jpeg.end(), {0xFF, 0xFF, 0xC0, 0x00, 0x11, 0x08});
  // JPEG stores the height before the width, the reverse of this function's parameters.
  jpeg.insert(jpeg.end(), {static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                           static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width)});
  jpeg.insert(jpeg.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  return jpeg;
}

// The subscription holds a pointer to this object, so the object must stay in place, and the
// destructor unsubscribes before lines is destroyed.
struct LogCapture {
  LogCapture() {
    engine::Log::SetEcho(false);
    id = engine::Log::Subscribe([this](const std::string& line, const std::string&, engine::LogType) { lines.push_back(line); });
  }
  ~LogCapture() {
    engine::Log::Unsubscribe(id);
    engine::Log::SetEcho(true);
  }
  int id = 0;
  std::vector<std::string> lines;
};

}  // namespace

TEST(MediaTextureTest, HeaderSizesAreReadFromPngAndJpegHeadersOnly) {
  Texture picture(7, 3);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::optional<Texture::HeaderSize> size;
  };
  std::vector<uint8_t> cutPng = picture.EncodePng();
  // The first 20 bytes are the signature (8), the chunk's length and type (8) and the width (4),
  // so the cut falls just before the height.
  cutPng.resize(20);
  // The scan marker follows directly on the start marker, so no frame header with a size has come
  // before the picture data.
  std::vector<uint8_t> scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
  const std::vector<Case> cases = {
      {"png", picture.EncodePng(), Texture::HeaderSize{7, 3}},
      {"jpeg", JpegHeader(640, 480), Texture::HeaderSize{640, 480}},
      {"huge jpeg", JpegHeader(30000, 30000), Texture::HeaderSize{30000, 30000}},
      {"png cut inside IHDR", cutPng, std::nullopt},
      {"jpeg without a frame", scanFirst, std::nullopt},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto size = Texture::ReadHeaderSize(c.bytes);
    // Stops the test on a mismatch, so the expected size below is read only when it exists.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (size) {
      EXPECT_EQ(size->width, c.size->width) << c.name;
      EXPECT_EQ(size->height, c.size->height) << c.name;
    }
  }
  EXPECT_TRUE(Texture::IsDecodableSize(Texture::MAX_SIDE, Texture::MAX_SIDE));
  for (auto [w, h] : {std::pair{Texture::MAX_SIDE + 1, 1}, {1, Texture::MAX_SIDE + 1}, {0, 5}, {30000, 30000}})
    EXPECT_FALSE(Texture::IsDecodableSize(w, h)) << w << "x" << h;
}

TEST(MediaTextureTest, AnOversizedPictureIsRefusedBeforeDecodingAndTheLogSaysItsSize) {
  // Unpacked, this is 30000 rows of 30001 bytes, about 900 million bytes, from a file that stays
  // under 1 MiB.
  const std::vector<uint8_t> bomb = GreyPng(30000, 600);
  ASSERT_LT(bomb.size(), 1u << 20) << "the fixture is a small file";
  const std::vector<uint8_t> small = GreyPng(1200, 40);
  {
    LogCapture log;
    EXPECT_FALSE(Texture::Decode(bomb));
    // Only 50,000 pixels, but one side is over the limit: each side counts by itself, not just the
    // area.
    EXPECT_FALSE(Texture::Decode(JpegHeader(5000, 10)));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("30000x30000"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("5000x10"), std::string::npos) << log.lines[1];
  }
  // The same construction at an allowed size decodes: the refusal is the size, not the file.
  auto decoded = Texture::Decode(small);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 1200);
  // The last pixel is right only if every band and the row filter were decoded to the end. One
  // grey value fills all three colour channels.
  EXPECT_EQ(decoded->GetPixel(1199, 1199), Color::FromBytes(128, 128, 128));
}

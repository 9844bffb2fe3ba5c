/*
 * Builds PNG data in memory as a signature followed by chunks that PutChunk writes. Encode filters
 * and compresses the pixels, PadTo inserts a filler chunk, and OfSize combines the two. Failure is
 * reported as an empty string, so callers must check for it. PadTo relies on IEND being the last
 * 12 bytes, which is how Encode ends its output.
 */
#include "server/PngWriter.h"

#include <array>
#include <cstring>
#include <zlib.h>

namespace sorrel::server {

namespace {
constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t CHUNK_OVERHEAD = 12; // length, type, crc
constexpr size_t IEND_SIZE = 12;

// PNG numbers are big-endian: 13 is written as 00 00 00 0D.
void PutU32(std::string& out, uint32_t value)
{
    out.push_back(static_cast<char>((value >> 24) & 0xff));
    out.push_back(static_cast<char>((value >> 16) & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
    out.push_back(static_cast<char>(value & 0xff));
}

void PutChunk(std::string& out, const char* type, const uint8_t* data, size_t size)
{
    PutU32(out, static_cast<uint32_t>(size));
    // An offset rather than a pointer, because appending may move the string's buffer.
    const size_t typeAt = out.size();
    out.append(type, 4);
    if (size > 0) {
        out.append(reinterpret_cast<const char*>(data), size);
    }
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    // The checksum covers the type and the data but not the length field.
    const uLong crc = crc32(0L, crcStart, static_cast<uInt>(4 + size));
    PutU32(out, static_cast<uint32_t>(crc));
}
} // namespace

bool PngWriter::HasSignature(const std::string& data)
{
    return data.size() >= SIGNATURE.size() && std::memcmp(data.data(), SIGNATURE.data(), SIGNATURE.size()) == 0;
}

std::string PngWriter::Encode(const std::vector<uint8_t>& rgb, int width, int height, int level)
{
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        return {};
    }
    const size_t stride = static_cast<size_t>(width) * 3;
    // Each row is stored with the "Sub" filter: gradients become runs of small numbers that
    // deflate well even at the fastest level.
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgb.data() + static_cast<size_t>(y) * stride;
        uint8_t* dst = raw.data() + static_cast<size_t>(y) * (stride + 1);
        dst[0] = 1;
        for (size_t x = 0; x < stride; ++x) {
            // The same channel of the pixel to the left; the first pixel of a row has none and
            // uses 0.
            const uint8_t left = x >= 3 ? src[x - 3] : 0;
            // Differences wrap modulo 256: 10 after 20 is stored as 246, and the decoder adds 20
            // back to get 10.
            dst[x + 1] = static_cast<uint8_t>(src[x] - left);
        }
    }
    // Goes in as the buffer's capacity and comes back as the compressed length, so IDAT must use
    // it and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK) {
        return {};
    }

    std::string out(reinterpret_cast<const char*>(SIGNATURE.data()), SIGNATURE.size());
    // The last three bytes stay zero: standard compression, standard filtering, no interlacing.
    std::array<uint8_t, 13> header{};
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    header[0] = static_cast<uint8_t>(w >> 24);
    header[1] = static_cast<uint8_t>(w >> 16);
    header[2] = static_cast<uint8_t>(w >> 8);
    header[3] = static_cast<uint8_t>(w);
    header[4] = static_cast<uint8_t>(h >> 24);
    header[5] = static_cast<uint8_t>(h >> 16);
    header[6] = static_cast<uint8_t>(h >> 8);
    header[7] = static_cast<uint8_t>(h);
    header[8] = 8; // bit depth
    header[9] = 2; // colour type: RGB
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

std::string PngWriter::PadTo(const std::string& png, size_t totalBytes)
{
    if (png.size() == totalBytes) {
        return png;
    }
    if (!HasSignature(png) || png.size() < IEND_SIZE || png.size() + CHUNK_OVERHEAD > totalBytes) {
        return {};
    }
    // Growing 1,000 bytes to 1,500 takes 488 zeros plus 12 bytes of chunk overhead. A gap of
    // exactly 12 gives an empty chunk; 1 to 11 cannot be filled.
    const size_t padding = totalBytes - png.size() - CHUNK_OVERHEAD;
    std::string out = png.substr(0, png.size() - IEND_SIZE);
    const std::vector<uint8_t> zeros(padding, 0);
    // The letter case carries meaning: the lowercase first letter lets decoders skip the chunk,
    // and the lowercase second marks it private.
    PutChunk(out, "paDd", zeros.data(), zeros.size());
    out.append(png, png.size() - IEND_SIZE, IEND_SIZE);
    return out;
}

std::string PngWriter::OfSize(size_t totalBytes)
{
    constexpr int SIDE = 8;
    std::vector<uint8_t> rgb(SIDE * SIDE * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 200;
        rgb[i + 1] = 180;
        rgb[i + 2] = 190;
    }
    // The strongest compression keeps the base picture small, leaving room for small totals.
    return PadTo(Encode(rgb, SIDE, SIDE, 9), totalBytes);
}

} // namespace sorrel::server

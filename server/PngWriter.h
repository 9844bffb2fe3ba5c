#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sorrel::server {

// Encodes 8-bit RGB pixels as a PNG file (zlib deflate from the system zlib). Pictures can be
// padded to an exact byte count with a private ancillary chunk that decoders skip, which is how
// the server makes placeholder-sized pictures that still decode.
class PngWriter {
public:
    // rgb holds width * height * 3 bytes, rows top to bottom. Empty on bad sizes.
    static std::string Encode(const std::vector<uint8_t>& rgb, int width, int height, int level = 1);

    // The PNG grown to exactly totalBytes by a padding chunk before IEND; unchanged when it is
    // already that size, empty when it is larger than totalBytes or too close to pad.
    static std::string PadTo(const std::string& png, size_t totalBytes);

    // A small valid PNG of exactly totalBytes (at least 120).
    static std::string OfSize(size_t totalBytes);

    static bool HasSignature(const std::string& data);
};

} // namespace sorrel::server

/*
 * Makes random texts and SHA-256 hashes with OpenSSL and writes both as lowercase hex through Hex.
 * Either gives an empty string when OpenSSL reports a failure, so callers must test for that.
 */
#include "server/Tokens.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

namespace sorrel::server {

namespace {
std::string Hex(const unsigned char* data, size_t size)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first, and zeros are kept: byte 0x0a gives "0a", so the length is always twice
        // the size.
        out.push_back(DIGITS[data[i] >> 4]);
        out.push_back(DIGITS[data[i] & 0x0f]);
    }
    return out;
}
} // namespace

std::string Tokens::RandomHex(size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        return {};
    }
    return Hex(buffer.data(), buffer.size());
}

std::string Tokens::NewToken() { return RandomHex(32); }

std::string Tokens::Hash(const std::string& token)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return Hex(digest, size);
}

} // namespace sorrel::server

#pragma once

#include <string>

namespace sorrel::server {

// Login tokens: random, shown to the client once, and kept by the server only as a hash.
class Tokens {
public:
    // 32 random bytes as 64 hex digits; empty if the system's random source failed.
    static std::string NewToken();
    // SHA-256 of the token as hex.
    static std::string Hash(const std::string& token);
    // A random hex text of `bytes` random bytes, for unguessable file names.
    static std::string RandomHex(size_t bytes);
};

} // namespace sorrel::server

#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace sorrel::server {

// Reads the fields of a request body with their types checked. The first problem is kept as
// the error and every later read returns its default, so a route reads all its fields and then
// asks Ok() once; nothing here throws.
class JsonInput {
public:
    enum class Need { Required, Optional };

    // A body that is not a JSON object gives an input whose Ok() is false. An empty body counts
    // as {} (clients send "{}" or nothing for requests without data).
    static JsonInput Parse(const std::string& body);

    std::string String(const char* key, Need need, const std::string& fallback = {}, size_t maxBytes = 4000);
    // A string, or null when the key is null or missing (only for optional keys).
    bool IsNullOrMissing(const char* key) const;
    int64_t Integer(const char* key, Need need, int64_t fallback = 0,
                    int64_t min = std::numeric_limits<int64_t>::min(),
                    int64_t max = std::numeric_limits<int64_t>::max());
    double Number(const char* key, Need need, double fallback = 0.0);
    bool Bool(const char* key, Need need, bool fallback = false);
    bool IsArray(const char* key) const;

    static std::string Trim(const std::string& text);

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    void Fail(const std::string& error);

private:
    const nlohmann::json* Find(const char* key, Need need);

    nlohmann::json m_Root;
    std::string m_Error;
};

} // namespace sorrel::server

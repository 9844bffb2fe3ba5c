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
    // Prompt limits shared by every route, in code points: what a player types, and the prompt a
    // companion or a saved picture keeps (a filtered prompt may grow a little).
    static constexpr size_t MAX_PROMPT = 1000;
    static constexpr size_t MAX_STORED_PROMPT = 2000;

    // A body that is not a JSON object gives an input whose Ok() is false. An empty body counts
    // as {} (clients send "{}" or nothing for requests without data).
    static JsonInput Parse(const std::string& body);

    std::string String(const char* key, Need need, const std::string& fallback = {}, size_t maxBytes = 4000);
    // As String, with the limit in code points: what a player typed is measured in characters,
    // so a prompt in any script may be as long as one in ASCII.
    std::string Text(const char* key, Need need, size_t maxCodePoints, const std::string& fallback = {});
    // Code points of UTF-8 text (the parser has already refused broken sequences).
    static size_t CountCodePoints(const std::string& text);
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

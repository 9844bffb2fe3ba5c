/*
 * Parses a body into a JSON object and hands out typed fields, most of them through one shared
 * lookup, Find. A getter that meets a bad value records it through Fail and returns the caller's
 * fallback. Once an error is set Find returns null, so the getters built on it fall back too, and
 * the caller can check for an error after its last read.
 */
#include "server/JsonInput.h"

#include <cmath>

namespace sorrel::server {

JsonInput JsonInput::Parse(const std::string& body)
{
    JsonInput input;
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) {
        input.m_Root = nlohmann::json::object();
        return input;
    }
    // The false argument turns exceptions off: malformed text gives a discarded value, which the
    // next check catches together with arrays and bare values.
    input.m_Root = nlohmann::json::parse(body, nullptr, false);
    if (input.m_Root.is_discarded() || !input.m_Root.is_object()) {
        // An empty object keeps the lookups that bypass Find working after a failed parse; they
        // see each key as missing.
        input.m_Root = nlohmann::json::object();
        input.m_Error = "The body must be a JSON object";
    }
    return input;
}

std::string JsonInput::Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    // For "  ab " first is 2 and last is 3, so two characters are kept.
    return text.substr(first, last - first + 1);
}

void JsonInput::Fail(const std::string& error)
{
    // Later failures are dropped, so the message names the first problem in the order the caller
    // reads its fields.
    if (m_Error.empty()) {
        m_Error = error;
    }
}

const nlohmann::json* JsonInput::Find(const char* key, Need need)
{
    if (!Ok()) {
        return nullptr;
    }
    const auto it = m_Root.find(key);
    // An explicit null counts as a missing key: an error when required, the fallback when
    // optional.
    if (it == m_Root.end() || it->is_null()) {
        if (need == Need::Required) {
            Fail(std::string("Missing field: ") + key);
        }
        return nullptr;
    }
    return &*it;
}

// Looks at the root directly instead of through Find, so it records no error and still answers
// from the body after another field has failed.
bool JsonInput::IsNullOrMissing(const char* key) const
{
    const auto it = m_Root.find(key);
    return it == m_Root.end() || it->is_null();
}

bool JsonInput::IsArray(const char* key) const
{
    const auto it = m_Root.find(key);
    return it != m_Root.end() && it->is_array();
}

std::string JsonInput::String(const char* key, Need need, const std::string& fallback, size_t maxBytes)
{
    const nlohmann::json* value = Find(key, need);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        Fail(std::string("Field must be text: ") + key);
        return fallback;
    }
    // A reference lets the size be checked before the text is copied.
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        Fail(std::string("Field is too long: ") + key);
        return fallback;
    }
    return text;
}

std::string JsonInput::Text(const char* key, Need need, size_t maxCodePoints, const std::string& fallback)
{
    // Every code point takes at most 4 bytes, so the byte check only guards against huge bodies.
    std::string text = String(key, need, fallback, maxCodePoints * 4);
    // Ok() comes first so that a fallback returned after an error is not measured. The fallback of
    // a missing optional field is measured like any other text.
    if (Ok() && CountCodePoints(text) > maxCodePoints) {
        Fail(std::string("Field is too long: ") + key);
        return fallback;
    }
    return text;
}

size_t JsonInput::CountCodePoints(const std::string& text)
{
    size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others gives one per
        // code point: "é" is the two bytes C3 A9 and only C3 counts.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

int64_t JsonInput::Integer(const char* key, Need need, int64_t fallback, int64_t min, int64_t max)
{
    const nlohmann::json* value = Find(key, need);
    if (value == nullptr) {
        return fallback;
    }
    int64_t result = 0;
    if (value->is_number_integer()) {
        // Checked while still unsigned: with the default max, 9223372036854775808 is refused here,
        // where the conversion to int64_t below would make it negative.
        if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(max)) {
            Fail(std::string("Field is out of range: ") + key);
            return fallback;
        }
        result = value->get<int64_t>();
    } else if (value->is_number_float()) {
        // Some clients write every number as a float; whole values are accepted.
        const double number = value->get<double>();
        // 3.0 passes and 3.5 does not. The 9.0e15 bounds stay under 2^53, where a double still
        // holds each whole number exactly, and keep the cast within int64_t.
        if (!std::isfinite(number) || std::floor(number) != number || number < -9.0e15 || number > 9.0e15) {
            Fail(std::string("Field must be a whole number: ") + key);
            return fallback;
        }
        result = static_cast<int64_t>(number);
    } else {
        Fail(std::string("Field must be a number: ") + key);
        return fallback;
    }
    // Both number forms meet here for the range check; a fallback returned earlier is not held to
    // min and max.
    if (result < min || result > max) {
        Fail(std::string("Field is out of range: ") + key);
        return fallback;
    }
    return result;
}

double JsonInput::Number(const char* key, Need need, double fallback)
{
    const nlohmann::json* value = Find(key, need);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Fail(std::string("Field must be a number: ") + key);
        return fallback;
    }
    const double number = value->get<double>();
    if (!std::isfinite(number)) {
        Fail(std::string("Field must be finite: ") + key);
        return fallback;
    }
    return number;
}

bool JsonInput::Bool(const char* key, Need need, bool fallback)
{
    const nlohmann::json* value = Find(key, need);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(std::string("Field must be true or false: ") + key);
        return fallback;
    }
    return value->get<bool>();
}

} // namespace sorrel::server

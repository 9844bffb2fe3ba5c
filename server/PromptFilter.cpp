/*
 * Copies a prompt word by word, leaving out banned words and the extra spaces around them.
 */
#include "server/PromptFilter.h"

#include "server/Catalog.h"

#include <algorithm>
#include <cctype>

namespace sorrel::server {

namespace {
// Bytes from 0x80 up count as letters, so multi-byte UTF-8 characters are never split.
bool IsWordChar(unsigned char c) { return std::isalnum(c) != 0 || c >= 0x80; }

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::string PromptFilter::Clean(const std::string& prompt)
{
    const auto& banned = Catalog::Get().BannedWords();
    std::string out;
    size_t i = 0;
    while (i < prompt.size()) {
        if (!IsWordChar(static_cast<unsigned char>(prompt[i]))) {
            // Collapse runs of spaces left where a word went.
            if (!(prompt[i] == ' ' && (out.empty() || out.back() == ' '))) {
                out.push_back(prompt[i]);
            }
            ++i;
            continue;
        }
        size_t end = i;
        while (end < prompt.size() && IsWordChar(static_cast<unsigned char>(prompt[end]))) {
            ++end;
        }
        const std::string word = prompt.substr(i, end - i);
        // Compares whole words in lower case, so list entries must be lower case to match. With
        // "foo" banned, "a Foo cat" becomes "a cat" and "food" stays.
        if (std::find(banned.begin(), banned.end(), Lower(word)) == banned.end()) {
            out += word;
        }
        i = end;
    }
    // Removing the last word leaves the space before it.
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

} // namespace sorrel::server

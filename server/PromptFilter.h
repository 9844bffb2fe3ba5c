#pragma once

#include <string>

namespace sorrel::server {

// Removes the banned words of the catalog from a prompt: whole words, any case, with the
// spaces they leave collapsed.
class PromptFilter {
public:
    static std::string Clean(const std::string& prompt);
};

} // namespace sorrel::server

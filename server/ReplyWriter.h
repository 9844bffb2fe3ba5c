#pragma once

#include "server/Catalog.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace sorrel::server {

// Writes the companion's side of a conversation in her persona's voice. Replies keep the
// "{girl_name}" placeholder for the client to fill. The same inputs give the same reply, so a
// conversation is varied but reproducible.
class ReplyWriter {
public:
    struct StoryTurn {
        std::string text;
        nlohmann::json options = nlohmann::json::array(); // [{id, type, content, parentId, promptId}]
    };

    // A normal chat reply; some carry "-SA: ..." and "-HS: ..." option lines after the text.
    static std::string ChatReply(const Catalog::Persona& persona, const std::string& message, uint64_t variation);

    // The next scene of a story after the option chatTemplateId (-1 or 0: the first scene).
    static StoryTurn Story(const Catalog::Story& story, int64_t chatTemplateId, uint64_t variation);

    // A plain reply for the chat-completions service.
    static std::string Completion(const std::string& message, uint64_t variation);

    static constexpr const char* ALTERNATIVE_SCENE = "Proceed to an alternative scene";
};

} // namespace sorrel::server

/*
 * Turns a variation number into companion text, keeping no state between calls. The public methods
 * scramble that number with Mix and use the result to select from lists, so equal inputs select
 * equal lines. Chat replies draw on a list that fits the kind of message. A story finds its place
 * from the option id the client sends back, which makes that id the only record of progress.
 */
#include "server/ReplyWriter.h"

#include <algorithm>
#include <cctype>

namespace sorrel::server {

namespace {
// Returns a reference, so the empty case needs a static string: a temporary would be gone before
// the caller read it.
const std::string& Pick(const std::vector<std::string>& list, uint64_t variation)
{
    static const std::string s_Empty;
    return list.empty() ? s_Empty : list[variation % list.size()];
}

std::string Lower(const std::string& text)
{
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The word must open the message and end at a non-letter, so "hi!" counts but "high" and "you" do
// not. The text must already be lowercase.
bool IsGreeting(const std::string& lower)
{
    for (const char* word : {"hi", "hello", "hey", "good morning", "good evening", "yo"}) {
        const std::string w(word);
        if (lower.rfind(w, 0) == 0 && (lower.size() == w.size() || !std::isalpha(static_cast<unsigned char>(lower[w.size()])))) {
            return true;
        }
    }
    return false;
}

// Spreads neighbouring variations over the whole 64 bits, because ChatReply also reads the high
// ones. Zero stays zero.
uint64_t Mix(uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return value;
}
} // namespace

std::string ReplyWriter::ChatReply(const Catalog::Persona& persona, const std::string& message, uint64_t variation)
{
    const std::string lower = Lower(message);
    const Catalog::Voice& voice = persona.voice;
    const uint64_t v = Mix(variation);
    // The greeting test comes first, so "hi, how are you?" is answered from greetings and not from
    // questions.
    const std::vector<std::string>& first = IsGreeting(lower) ? voice.greetings
                                            : lower.find('?') != std::string::npos ? voice.questions
                                                                                   : voice.reactions;
    std::string reply = Pick(first, v);
    if ((v >> 8) % 2 == 0) {
        reply += "\n" + Pick(voice.followUps, v >> 16);
    }
    // About two replies in five offer suggestions; some offer both kinds.
    const uint64_t offer = (v >> 24) % 5;
    // An offer of 0 adds only the SA line, 1 adds both, 2 adds only the HS line, and 3 or 4 add
    // none.
    if (offer == 0 || offer == 1) {
        reply += "\n-SA: " + Pick(voice.softOptions, v >> 32);
    }
    if (offer == 1 || offer == 2) {
        reply += "\n-HS: " + Pick(voice.boldOptions, v >> 40);
    }
    return reply;
}

ReplyWriter::StoryTurn ReplyWriter::Story(const Catalog::Story& story, int64_t chatTemplateId, uint64_t variation)
{
    StoryTurn turn;
    if (story.scenes.empty()) {
        return turn;
    }
    const int64_t sceneCount = static_cast<int64_t>(story.scenes.size());
    int64_t scene = 0;
    // With story 7 and three scenes, id 7012 gives 12 / 10 + 1 = 2, the last scene. An id from
    // that scene, such as 7021, gives 3 % 3 = 0 and starts over. An id of another story also
    // starts at scene 0.
    if (chatTemplateId > 0 && chatTemplateId / 1000 == story.id) {
        scene = ((chatTemplateId % 1000) / 10 + 1) % sceneCount;
    }
    const Catalog::StoryScene& current = story.scenes[static_cast<size_t>(scene)];
    turn.text = current.narration;

    // Option ids carry story, scene and choice, so the next request finds its place again.
    static constexpr const char* TYPES[] = {"NS", "SA", "HS"};
    const uint64_t rotate = Mix(variation) % current.choices.size();
    for (size_t i = 0; i < current.choices.size(); ++i) {
        // Rotation moves a choice to another position and type, but its id keeps the unrotated
        // index. With three choices and rotate 1, the order is 1, 2, 0 and the ids end in 2, 3, 1.
        const size_t choice = (i + rotate) % current.choices.size();
        turn.options.push_back({{"id", story.id * 1000 + scene * 10 + static_cast<int64_t>(choice) + 1},
                                {"type", TYPES[std::min<size_t>(i, 2)]},
                                {"content", current.choices[choice]},
                                {"parentId", chatTemplateId},
                                {"promptId", story.id}});
    }
    if (scene == sceneCount - 1) {
        turn.options.push_back({{"id", story.id * 1000 + scene * 10 + 9},
                                {"type", "ER"},
                                {"content", ALTERNATIVE_SCENE},
                                {"parentId", chatTemplateId},
                                {"promptId", story.id}});
    }
    return turn;
}

std::string ReplyWriter::Completion(const std::string& message, uint64_t variation)
{
    static const std::vector<std::string> s_Lines = {
        "That's interesting! Tell me more.",
        "I hear you. How does that make you feel?",
        "Ha, I like that. What happened next?",
        "Good point. I had not thought of it that way.",
    };
    std::string reply = Pick(s_Lines, Mix(variation));
    if (message.find('?') != std::string::npos) {
        reply = "Good question! I think it depends, but I'd love to hear your take first.";
    }
    return reply;
}

} // namespace sorrel::server

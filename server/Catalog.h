#pragma once

#include "server/PictureMaker.h"

#include <string>
#include <vector>

namespace sorrel::server {

// The content the server hands out: suggested prompts, picture styles with their palettes,
// personas with their voices, story templates and the words the prompt filter removes. Fixed
// data, built once and read from any thread.
class Catalog {
public:
    struct Style {
        std::string key;
        std::string name;
        std::string description;
        PictureMaker::Palette palette;
    };

    struct Voice {
        std::vector<std::string> greetings;  // answers to a hello
        std::vector<std::string> questions;  // answers to a question
        std::vector<std::string> reactions;  // answers to anything else
        std::vector<std::string> followUps;  // a second line that keeps the talk going
        std::vector<std::string> softOptions; // "-SA:" suggestions
        std::vector<std::string> boldOptions; // "-HS:" suggestions
    };

    struct Persona {
        int key = 0;
        std::string name;
        std::string tag;
        int star = 1;
        std::string description;
        int maxRecentChat = 10;
        bool isLock = false;
        bool isShow = true;
        int viewOrder = 0;
        size_t paletteIndex = 0;
        Voice voice;
    };

    struct StoryScene {
        std::string narration;
        std::vector<std::string> choices; // what the player may answer
    };

    struct Story {
        int id = 0;
        std::string name;
        std::string introduce;
        std::vector<StoryScene> scenes;
    };

    static const Catalog& Get();

    const std::vector<std::string>& Prompts() const { return m_Prompts; }
    const std::vector<Style>& Styles() const { return m_Styles; }
    const std::vector<Persona>& Personas() const { return m_Personas; }
    const std::vector<Story>& Stories() const { return m_Stories; }
    const std::vector<std::string>& BannedWords() const { return m_BannedWords; }

    // The style with this key, or the first style when there is none.
    const Style& FindStyle(const std::string& key) const;
    bool HasStyle(const std::string& key) const;
    // The persona with this key, or nullptr.
    const Persona* FindPersona(int key) const;
    const Persona& DefaultPersona() const { return m_Personas.front(); }
    const Story* FindStory(int id) const;

private:
    Catalog();

    std::vector<std::string> m_Prompts;
    std::vector<Style> m_Styles;
    std::vector<Persona> m_Personas;
    std::vector<Story> m_Stories;
    std::vector<std::string> m_BannedWords;
};

} // namespace sorrel::server

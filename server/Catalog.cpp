/*
 * Holds the fixed content the server offers: ready-made prompts, picture styles, chat personas,
 * stories and a list of banned words. The Make functions build the lists when Get() is first
 * called, and the constructor stores them in the one const catalogue. The Find methods walk those
 * lists and return references or pointers into them, so callers borrow and free nothing. An
 * unknown style falls back to the first one, while an unknown persona or story gives null.
 */
#include "server/Catalog.h"

namespace sorrel::server {

namespace {
using C = PictureMaker::Colour;

std::vector<std::string> MakePrompts()
{
    return {
        "a cheerful girl with long chestnut hair in a sunny cafe",
        "a shy bookworm with round glasses in a quiet library",
        "a confident dancer under neon city lights",
        "a gentle gardener among spring blossoms",
        "a sporty girl with a ponytail on a beach at sunset",
        "an elegant violinist on a candle-lit stage",
        "a playful artist with paint on her cheek in a bright studio",
        "a dreamy stargazer on a rooftop at night",
        "a cosy girl in a knitted sweater by a winter window",
        "an adventurous traveller on a mountain trail",
        "a witty barista with short silver hair",
        "a calm girl reading by a lake in autumn",
    };
}

// Entries are filled by position: key, name, description, then five colours. The first three are
// text, so swapping name and description would still compile, and FindStyle would stop finding the
// style by its name. The first entry doubles as FindStyle's fallback, so reordering the list
// changes that fallback.
std::vector<Catalog::Style> MakeStyles()
{
    return {
        {"anime", "Anime", "Bright cel-shaded colours and big expressive eyes",
         {C{255, 183, 197}, C{120, 144, 255}, C{255, 236, 160}, C{250, 214, 190}, C{90, 60, 120}}},
        {"realistic", "Realistic", "Natural light and soft photographic tones",
         {C{200, 214, 229}, C{96, 110, 130}, C{240, 210, 170}, C{232, 196, 170}, C{70, 50, 40}}},
        {"watercolor", "Watercolor", "Washes of pastel paint on textured paper",
         {C{245, 236, 225}, C{170, 205, 220}, C{240, 180, 190}, C{245, 215, 200}, C{120, 90, 110}}},
        {"cyberpunk", "Cyberpunk", "Neon pinks and cyans over a night city",
         {C{30, 10, 60}, C{10, 200, 220}, C{255, 40, 160}, C{230, 190, 220}, C{20, 20, 40}}},
        {"fantasy", "Fantasy", "Golden magic light in an enchanted forest",
         {C{40, 90, 70}, C{220, 180, 90}, C{160, 240, 200}, C{240, 205, 180}, C{100, 40, 30}}},
        {"pastel", "Pastel Dream", "Soft candy colours and a gentle glow",
         {C{255, 220, 235}, C{200, 230, 255}, C{255, 250, 200}, C{252, 225, 210}, C{160, 120, 170}}},
    };
}

// Builds the personas one block at a time. Every block declares its own p, so a field left unset
// takes the Persona default and not the previous persona's value. Keys run from 1 to 5 and must
// stay unique, since FindPersona stops at the first match.
std::vector<Catalog::Persona> MakePersonas()
{
    std::vector<Catalog::Persona> list;
    {
        Catalog::Persona p;
        p.key = 1;
        p.name = "Sweetheart";
        p.tag = "Caring, Warm, Romantic";
        p.star = 1;
        p.description = "She remembers the little things and always asks how your day went.";
        // viewOrder and key agree in all five personas but are separate fields, and FindPersona
        // looks at key alone.
        p.viewOrder = 1;
        // The five personas use 5, 4, 2, 3 and 0, so no two share a value.
        p.paletteIndex = 5;
        p.voice.greetings = {"Hi you! I was just thinking about you.", "Hello, sunshine! How is your day going?",
                             "There you are! I missed you."};
        // Despite the name, these read as replies to a question from the user, not as questions to
        // put to the user.
        p.voice.questions = {"Hmm, good question... I think I'd say yes, if you're with me.",
                             "Honestly? I'd love to hear what you think first.",
                             "That's sweet of you to ask. I'm doing better now that you're here."};
        p.voice.reactions = {"Aww, that makes me smile.", "You always know how to make my day better.",
                             "I love it when you tell me things like that.", "Really? Tell me everything!"};
        // List lengths differ between personas. This one has four follow-ups and the others three,
        // so index 3 is valid here and past the end for the next persona; take the size from the
        // list itself.
        p.voice.followUps = {"Did you eat something nice today?", "What made you smile today?",
                             "I'm all ears, as always.", "Tell me more about it."};
        // Both option lists are worded as things said to the persona, while the four lists above
        // are her own words.
        p.voice.softOptions = {"Tell me about your day", "What's your favourite song?", "Let's plan a date"};
        p.voice.boldOptions = {"Send me a selfie", "Show me your room", "Tell me a secret"};
        list.push_back(p);
    }
    {
        Catalog::Persona p;
        p.key = 2;
        p.name = "Adventurer";
        p.tag = "Bold, Curious, Energetic";
        p.star = 2;
        p.description = "Always planning the next trip, and she wants you along.";
        p.viewOrder = 2;
        p.paletteIndex = 4;
        p.voice.greetings = {"Hey! Ready for an adventure?", "Yo! I just got back from a hike.",
                             "Hi! Guess where I want to go next?"};
        p.voice.questions = {"Easy: the mountains. Always the mountains.",
                             "Ha, let's find out together!", "I'd say go for it. Life's too short!"};
        p.voice.reactions = {"That sounds amazing!", "Whoa, I did not expect that.", "Okay, now I'm curious.",
                             "Love the energy!"};
        p.voice.followUps = {"Have you ever slept under the stars?", "Pack a bag, we're leaving at dawn.",
                             "What's the wildest thing you've done?"};
        p.voice.softOptions = {"Where should we travel?", "Tell me about your last trip", "Let's go camping"};
        p.voice.boldOptions = {"Show me your travel photos", "Dare me to do something", "Share your bucket list"};
        list.push_back(p);
    }
    {
        Catalog::Persona p;
        p.key = 3;
        p.name = "Bookworm";
        p.tag = "Clever, Shy, Thoughtful";
        p.star = 2;
        p.description = "Quiet at first, then she can talk about stories all night.";
        p.viewOrder = 3;
        p.paletteIndex = 2;
        p.voice.greetings = {"Oh, hi... I was reading, but I'm glad you wrote.", "Hello! I saved a bookmark for you.",
                             "Hi there. Sit with me for a chapter?"};
        p.voice.questions = {"I read about that once... I think the answer depends on the ending you want.",
                             "Hmm. Let me think about it over tea.", "That's a lovely question. Why do you ask?"};
        p.voice.reactions = {"That's... actually really poetic.", "I'd put that in a story.", "You surprise me sometimes.",
                             "Mm, I like how you think."};
        p.voice.followUps = {"What was the last book you loved?", "Do you prefer happy endings?",
                             "Tell me more, slowly."};
        p.voice.softOptions = {"Recommend me a book", "What are you reading?", "Read me a line"};
        p.voice.boldOptions = {"Write me a poem", "Show me your bookshelf", "Tell me your favourite quote"};
        list.push_back(p);
    }
    {
        Catalog::Persona p;
        p.key = 4;
        p.name = "Tease";
        p.tag = "Playful, Witty, Flirty";
        p.star = 3;
        p.description = "Quick with a joke and quicker with a wink.";
        p.viewOrder = 4;
        p.paletteIndex = 3;
        p.voice.greetings = {"Well, look who finally showed up.", "Hey, stranger. Miss me?", "Oh hi! I was about to text you. Maybe."};
        p.voice.questions = {"Wouldn't you like to know?", "Maybe yes, maybe no. Ask nicely.",
                             "Hmm, I'll answer if you answer first."};
        p.voice.reactions = {"Ha! You're cute when you try.", "Smooth. Very smooth.", "Okay, that one got me.",
                             "Keep talking, I'm listening."};
        // The one persona line with a placeholder. The catalogue keeps {girl_name} as written, so
        // the name has to be filled in before the line is shown.
        p.voice.followUps = {"Your turn to impress me.", "Bet you can't make me laugh twice.", "Go on, {girl_name} is waiting."};
        p.voice.softOptions = {"Tell me a joke", "What's your type?", "Truth or dare?"};
        p.voice.boldOptions = {"Send me a wink", "Show me your best pose", "Tell me something naughty"};
        list.push_back(p);
    }
    {
        Catalog::Persona p;
        p.key = 5;
        p.name = "Starlight";
        p.tag = "Dreamy, Mysterious, Kind";
        p.star = 4;
        p.description = "She talks about the stars as if she had been there.";
        // Set explicitly here; the other four personas keep the default of the Persona type.
        p.isLock = false;
        p.viewOrder = 5;
        p.paletteIndex = 0;
        p.voice.greetings = {"Good evening... the stars are bright tonight.", "Hi. I wished you'd come, and here you are.",
                             "Hello, dreamer."};
        p.voice.questions = {"The sky knows, I think. I only guess.", "Some answers come at night. Wait with me?",
                             "Close your eyes and ask again."};
        p.voice.reactions = {"That's beautiful.", "I felt that, somehow.", "You have a gentle heart.",
                             "Mm... tell me more."};
        p.voice.followUps = {"Which star would you name after me?", "Do you believe in fate?", "Stay a little longer."};
        p.voice.softOptions = {"Tell me about the stars", "What did you dream?", "Make a wish with me"};
        p.voice.boldOptions = {"Show me the night sky", "Whisper a secret", "Send me a moonlit photo"};
        list.push_back(p);
    }
    return list;
}

// Entries are filled by position: id, title, opening text, then the scenes, each a narration with
// the options that go with it. All four stories have three scenes with three options each. Scene
// order matters, as in the first story, where thunder comes before the rain stops and the rainbow
// appears.
std::vector<Catalog::Story> MakeStories()
{
    // {girl_name} and {user_name} are stored unreplaced. {user_name} occurs just in the openings,
    // while {girl_name} is in the openings and the scene narrations; the options contain neither.
    return {
        {1, "Rainy Day Cafe",
         "Rain taps on the window of a tiny cafe. {girl_name} waves at {user_name} from a corner table, two cups already steaming.",
         {{"{girl_name} slides a cup across the table. \"I ordered for you. Hope you like cinnamon.\"",
           {"Thank you, it smells wonderful", "How did you know?", "Let's share a cake too"}},
          {"Thunder rumbles and the lights flicker. {girl_name} laughs nervously and moves closer.",
           {"Don't worry, I'm here", "Let's tell scary stories", "Want to run home in the rain?"}},
          {"The rain stops. A rainbow stretches over the street, and {girl_name} grabs your hand.",
           {"Let's take a walk", "Make a wish on the rainbow", "Stay a little longer"}}}},
        {2, "Festival Night",
         "Lanterns light the summer festival. {girl_name} appears in a bright yukata and spins for {user_name}.",
         {{"\"Do you like it?\" {girl_name} asks, holding a paper fan over her smile.",
           {"You look amazing", "Let's win you a prize", "Fireworks start soon"}},
          {"At the shooting stall {girl_name} misses every shot and pouts adorably.",
           {"Let me try for you", "Try once more, I'll help", "Let's get candy apples instead"}},
          {"Fireworks bloom above. {girl_name} leans on your shoulder and whispers something you can't hear.",
           {"What did you say?", "Just enjoy the moment", "Take a photo together"}}}},
        {3, "Lost in the Library",
         "After closing time, {user_name} and {girl_name} are locked inside the old city library.",
         {{"{girl_name} holds up a candle. \"Well... we have all night and a million books.\"",
           {"Let's find the rare books", "Read to me", "Look for another way out"}},
          {"Behind a shelf you find a hidden door. {girl_name} grips your sleeve.",
           {"Open it together", "Knock first", "Let's leave it closed"}},
          {"The door leads to a rooftop garden full of moonlight. {girl_name} gasps.",
           {"It's beautiful, like you", "Let's stay until sunrise", "Dance with me"}}}},
        {4, "Beach Escape",
         "Waves crash on a quiet beach. {girl_name} kicks off her sandals and races {user_name} to the water.",
         {{"{girl_name} splashes you and laughs. \"Got you!\"",
           {"Splash her back", "Chase her along the shore", "Pretend to be hurt"}},
          {"You build a sandcastle together. {girl_name} decorates it with shells.",
           {"Add a moat", "Write our names in the sand", "Crown her queen of the castle"}},
          {"The sun sets in orange and pink. {girl_name} sits close, quiet for once.",
           {"Tell her how you feel", "Watch the stars appear", "Promise to come back"}}}},
    };
}
} // namespace

// Built on the first call and shared from then on. C++ runs the initialisation of a local static
// once even when several threads arrive together. The reference stays valid until the process
// exits, which lets Backend keep it as a member.
const Catalog& Catalog::Get()
{
    static const Catalog s_Catalog;
    return s_Catalog;
}

// The four makers do not use each other's results, so the order in which the members are
// initialised does not matter. The banned words are in lower case, so an exact comparison misses
// "Gore" unless the text is lowered first.
Catalog::Catalog()
    : m_Prompts(MakePrompts()),
      m_Styles(MakeStyles()),
      m_Personas(MakePersonas()),
      m_Stories(MakeStories()),
      m_BannedWords({"nude", "naked", "nsfw", "explicit", "porn", "sex", "gore", "blood", "violence"})
{
}

// Compares key and name exactly, including case: "pastel" and "Pastel Dream" both find the last
// style, but "Pastel" matches neither and returns the first style, Anime. The result does not show
// that it is the fallback; HasStyle tells the two cases apart.
const Catalog::Style& Catalog::FindStyle(const std::string& key) const
{
    for (const Style& style : m_Styles) {
        if (style.key == key || style.name == key) {
            return style;
        }
    }
    // front() needs a non-empty list, so MakeStyles must keep at least one entry.
    return m_Styles.front();
}

// Uses the same test as FindStyle and has to change with it; otherwise a key could be accepted
// here and still get the fallback there.
bool Catalog::HasStyle(const std::string& key) const
{
    for (const Style& style : m_Styles) {
        if (style.key == key || style.name == key) {
            return true;
        }
    }
    return false;
}

// Null for an unknown key, such as 0 or 6, so callers must check before use. A match points into
// m_Personas and must not be deleted.
const Catalog::Persona* Catalog::FindPersona(int key) const
{
    for (const Persona& persona : m_Personas) {
        if (persona.key == key) {
            return &persona;
        }
    }
    return nullptr;
}

// Null for an id outside 1 to 4. A match points into m_Stories and stays valid as long as the
// catalogue.
const Catalog::Story* Catalog::FindStory(int id) const
{
    for (const Story& story : m_Stories) {
        if (story.id == id) {
            return &story;
        }
    }
    return nullptr;
}

} // namespace sorrel::server

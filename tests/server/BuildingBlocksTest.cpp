/*
 * Tests the server's small parts directly, with no running server: the refill of energy, typed
 * reading of JSON fields, PNG files of a given size, the filter for banned words and the written
 * replies. Time and variation go in as plain numbers, so results do not depend on a clock or on
 * chance. The reply tests take their personas from the shared Catalog.
 */
#include "server/EnergyMeter.h"
#include "server/JsonInput.h"
#include "server/PngWriter.h"
#include "server/PromptFilter.h"
#include "server/ReplyWriter.h"

#include <gtest/gtest.h>

namespace sorrel::server::test {
namespace {

TEST(EnergyMeterTest, EarnsOnePointPerCoolDownBelowTheMaximum)
{
    const EnergyMeter meter(100, 180);
    struct Case {
        double energy;
        int64_t elapsedMs;
        double expectEnergy;
        double expectSecondsToNext;
    };
    // The maximum is 100 and a point takes 180 seconds. From 40, 365 seconds give two points and
    // leave 5 seconds over, so the next is due in 175. 99 stops at 100, while 120 is neither
    // raised nor cut down; both then show the full 180.
    const Case cases[] = {
        {40, 0, 40, 180},         {40, 175'000, 40, 5},     {40, 180'000, 41, 180},
        {40, 365'000, 42, 175},   {99, 10'000'000, 100, 180}, {120, 10'000'000, 120, 180},
    };
    for (const Case& c : cases) {
        const EnergyMeter::State settled = meter.Settle({c.energy, 1000}, 1000 + c.elapsedMs);
        EXPECT_EQ(settled.energy, c.expectEnergy) << c.energy << " after " << c.elapsedMs;
        // Uses the settled state at the same moment, so it fails if settling drops the seconds
        // already waited towards the next point.
        EXPECT_DOUBLE_EQ(meter.SecondsToNext(settled, 1000 + c.elapsedMs), c.expectSecondsToNext) << c.energy;
    }
}

TEST(JsonInputTest, ChecksTypesAndKeepsTheFirstError)
{
    JsonInput in = JsonInput::Parse(R"({"a":"x","n":3,"f":2.0,"g":2.5,"b":true,"z":null})");
    EXPECT_EQ(in.String("a", JsonInput::Need::Required), "x");
    EXPECT_EQ(in.Integer("n", JsonInput::Need::Required), 3);
    // A number written as 2.0 counts as whole, while 2.5 further down does not.
    EXPECT_EQ(in.Integer("f", JsonInput::Need::Required), 2);
    EXPECT_TRUE(in.Bool("b", JsonInput::Need::Required));
    // A null in an optional field is treated as absent: the default comes back and no error is
    // set.
    EXPECT_EQ(in.String("z", JsonInput::Need::Optional, "d"), "d");
    EXPECT_TRUE(in.Ok());
    // A failed read returns the fallback, so the caller can go on reading fields and check Ok()
    // once at the end.
    EXPECT_EQ(in.Integer("g", JsonInput::Need::Required, 7), 7);
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(in.Error(), "Field must be a whole number: g");
    in.String("missing", JsonInput::Need::Required);
    EXPECT_EQ(in.Error(), "Field must be a whole number: g");
    EXPECT_TRUE(JsonInput::Parse("").Ok());
    EXPECT_FALSE(JsonInput::Parse("[]").Ok());
    EXPECT_FALSE(JsonInput::Parse("{\"a\":").Ok());
}

TEST(PngWriterTest, PadsToExactSizesAndStaysAPng)
{
    for (const size_t size : {size_t{200}, size_t{9999}, size_t{10000}, size_t{65536}}) {
        const std::string png = PngWriter::OfSize(size);
        EXPECT_EQ(png.size(), size);
        EXPECT_TRUE(PngWriter::HasSignature(png));
        // A PNG ends with the IEND chunk: 4 bytes of length, 4 of type and 4 of checksum. The type
        // thus starts 8 bytes before the end, and any padding has to come earlier.
        EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    }
    // Ten bytes cannot hold a PNG, and two bytes do not fill 4 by 4 pixels. Both give an empty
    // string, not a file of another size.
    EXPECT_TRUE(PngWriter::OfSize(10).empty());
    EXPECT_TRUE(PngWriter::Encode({1, 2}, 4, 4).empty());
}

TEST(PromptFilterTest, RemovesWholeBannedWordsOnly)
{
    // Matching ignores case and needs the whole word, so "nudelman" stays. Runs of spaces shrink
    // to one, and none is left at the start.
    const std::pair<const char*, const char*> cases[] = {
        {"a nude girl", "a girl"},          {"Naked", ""},
        {"nudelman street", "nudelman street"}, {"sexy dress", "sexy dress"},
        {"gore  and   more", "and more"},  {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(PromptFilter::Clean(in), out) << in;
    }
}

TEST(ReplyWriterTest, SameInputsGiveTheSameReply)
{
    const Catalog::Persona& persona = Catalog::Get().DefaultPersona();
    EXPECT_EQ(ReplyWriter::ChatReply(persona, "hello", 7), ReplyWriter::ChatReply(persona, "hello", 7));
    // A greeting is answered with a greeting.
    const std::string reply = ReplyWriter::ChatReply(persona, "Hello!", 11);
    // Takes the first line; for a reply without a line break, find gives npos and substr returns
    // the whole text.
    const std::string first = reply.substr(0, reply.find('\n'));
    EXPECT_NE(std::find(persona.voice.greetings.begin(), persona.voice.greetings.end(), first), persona.voice.greetings.end());
}

TEST(ReplyWriterTest, OptionLinesFollowTheTextAndHaveNoExtraColons)
{
    for (const Catalog::Persona& persona : Catalog::Get().Personas()) {
        for (uint64_t v = 0; v < 50; ++v) {
            const std::string reply = ReplyWriter::ChatReply(persona, "tell me", v);
            EXPECT_NE(reply.front(), '-');
            size_t at = 0;
            while ((at = reply.find("\n-", at)) != std::string::npos) {
                // On the last line find gives npos, so the length becomes huge and substr cuts it
                // at the end of the reply.
                const std::string line = reply.substr(at + 1, reply.find('\n', at + 1) - at - 1);
                EXPECT_TRUE(line.rfind("-SA: ", 0) == 0 || line.rfind("-HS: ", 0) == 0) << line;
                // In "-SA: " and "-HS: " the colon is at index 3, so a search from 4 finds only a
                // second one.
                EXPECT_EQ(line.find(':', 4), std::string::npos) << line;
                EXPECT_EQ(line.find('-', 1), std::string::npos) << line;
                // Steps past this match; without it the loop would find the same line forever.
                ++at;
            }
        }
    }
}

} // namespace
} // namespace sorrel::server::test

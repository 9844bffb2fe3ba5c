/*
 * Checks the table-driven JSON codec: records declare their fields once in a static JsonTable, and
 * that table drives writing, reading and member lookup. Small records with fields of many types go
 * through ToJson, FromJson, ToNode and FromNode, and the tests compare exact text, values and
 * warning counts. A syntax error makes the result not Ok, while a value of the wrong type only
 * adds a warning and leaves that field at its default. The last tests call the float codec and the
 * table directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Log.h"
#include "support/CaseName.h"

namespace {

enum class Suit : int { clubs = 0, hearts = 1, spades = 2 };

}  // namespace

// Gives the codec the text names of Suit. It sits between the two unnamed namespaces because a
// specialisation of an engine template can't be declared inside them, and it must come before the
// code that first uses it.
template <>
struct engine::JsonEnumNames<Suit> {
  static constexpr auto values = std::to_array<std::pair<Suit, std::string_view>>(
      {{Suit::clubs, "clubs"}, {Suit::hearts, "hearts"}, {Suit::spades, "spades"}});
};

namespace {

// Stores its suit by name through AsEnumName, whereas Hand::trump has no such call and is written
// as a number: a default Card gives "suit":"hearts", a default Hand "trump":2.
struct Card {
  int32_t rank = 7;
  Suit suit = Suit::hearts;
  static const engine::JsonTable<Card>& JsonTable() {
    static const auto table = engine::JsonTable<Card>().Field("rank", &Card::rank).Field("suit", &Card::suit).AsEnumName();
    return table;
  }
};

// Defaults such as count 3 and ratio 2.5 differ from zero, so a test can tell a field that was
// left alone from one that was overwritten with an empty value.
struct Hand {
  int32_t count = 3;
  int64_t bigId = 0;
  float weight = 0.1f;
  double ratio = 2.5;
  bool open = false;
  std::string owner = "nobody";
  Suit trump = Suit::spades;
  std::vector<Card> cards;
  std::map<int64_t, bool> seen;
  std::map<Suit, float> bySuit;
  std::optional<std::map<int64_t, Card>> legacy;
  std::shared_ptr<Card> spare;
  engine::DateTime when;
  std::string hidden = "keep";
  int32_t reads = 0;

  int32_t Doubled() {
    ++reads;  // a getter that stores, as some records' properties do
    return count * 2;
  }
  int32_t m_Slots = 0;
  // Raises any value below 2 to 2 and stores it, so merely writing a fresh Hand changes m_Slots
  // from 0 to 2.
  int32_t GetSlots() { return m_Slots < 2 ? (m_Slots = 2) : m_Slots; }
  void SetSlots(int32_t v) { m_Slots = v; }

  static const engine::JsonTable<Hand>& JsonTable() {
    // The order of these calls is the order of the keys in the output. NotStored and WrittenAs
    // change the field declared just before them, so moving a line moves its effect to another
    // field. Doubled has only a getter and is written but not read; Slots goes both ways.
    static const auto table = engine::JsonTable<Hand>()
                                  .Field("count", &Hand::count)
                                  .Field("bigId", &Hand::bigId)
                                  .Field("weight", &Hand::weight)
                                  .Field("ratio", &Hand::ratio)
                                  .Field("open", &Hand::open)
                                  .Field("owner", &Hand::owner)
                                  .Field("trump", &Hand::trump)
                                  .Field("cards", &Hand::cards)
                                  .Field("seen", &Hand::seen)
                                  .Field("bySuit", &Hand::bySuit)
                                  .Field("legacy", &Hand::legacy)
                                  .Field("spare", &Hand::spare)
                                  .Field("when", &Hand::when)
                                  .Field("hidden", &Hand::hidden)
                                  .NotStored()
                                  .Field("reads", &Hand::reads)
                                  .WrittenAs("readCount")
                                  .Getter("Doubled", &Hand::Doubled)
                                  .Property("Slots", &Hand::GetSlots, &Hand::SetSlots);
    return table;
  }
};

// Mutes the log echo, since many of these tests provoke warnings on purpose, and restores it
// afterwards because the setting outlives the test.
struct Quiet : ::testing::Test {
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::SetEcho(true); }
};

using JsonCodec = Quiet;

TEST_F(JsonCodec, WritesDeclaredOrderCompactWithNullsAndFlags) {
  Hand h;
  h.cards.push_back(Card{});
  // This key is 2^53 + 1, which a double can't hold, so it would come out changed if map keys
  // passed through floating point.
  h.seen[9007199254740993LL] = true;
  h.bySuit[Suit::clubs] = 1.5f;
  const std::string text = engine::Json::ToJson(h);
  // Fields are written in turn, so readCount is still 0 here: the getter Doubled, which raises
  // reads to 1, runs only later in the same pass.
  EXPECT_EQ(text,
            R"({"count":3,"bigId":0,"weight":0.1,"ratio":2.5,"open":false,"owner":"nobody","trump":2,)"
            R"("cards":[{"rank":7,"suit":"hearts"}],"seen":{"9007199254740993":true},"bySuit":{"clubs":1.5},)"
            R"("legacy":null,"spare":null,"when":"0001-01-01T00:00:00","readCount":0,"Doubled":6,"Slots":2})");
  // The getters ran while writing and kept what they stored.
  EXPECT_EQ(h.reads, 1);
  EXPECT_EQ(h.m_Slots, 2);
}

TEST_F(JsonCodec, ReadsPresentKeysOnlyAndIgnoresUnknownAndReadOnly) {
  // The input mixes an unknown key, a read-only one and one that is not stored with valid ones. In
  // "bySuit" the key "1" means hearts, and the card's suit is given as 0 although it would be
  // written by name.
  auto r = engine::Json::FromJson<Hand>(
      R"({"count":5,"zzz":{"deep":[1,2]},"Doubled":99,"hidden":"changed","readCount":4,"Slots":7,)"
      R"("seen":{"12":false},"bySuit":{"spades":2,"1":3},"legacy":{"5":{"rank":1,"suit":0}},"spare":{"suit":"spades"}})");
  ASSERT_TRUE(r.Ok());
  const Hand& h = *r.value;
  EXPECT_EQ(h.count, 5);
  EXPECT_EQ(h.owner, "nobody");  // missing: constructor value
  EXPECT_EQ(h.hidden, "keep");   // not stored: not read either
  EXPECT_EQ(h.reads, 4);         // read under its written name
  EXPECT_EQ(h.m_Slots, 7);       // through the setter
  EXPECT_EQ(h.seen.at(12), false);
  EXPECT_FLOAT_EQ(h.bySuit.at(Suit::spades), 2.0f);
  EXPECT_FLOAT_EQ(h.bySuit.at(Suit::hearts), 3.0f);  // an enum key may be a number too
  ASSERT_TRUE(h.legacy.has_value());
  EXPECT_EQ(h.legacy->at(5).rank, 1);
  EXPECT_EQ(h.legacy->at(5).suit, Suit::clubs);
  ASSERT_TRUE(h.spare);
  EXPECT_EQ(h.spare->suit, Suit::spades);
  EXPECT_EQ(h.spare->rank, 7);
  // Skipped keys are not errors: zzz, Doubled and hidden are passed over without a warning.
  EXPECT_EQ(r.warnings, 0);
}

TEST_F(JsonCodec, NullsSurviveForNullableAndReadEmptyForCollections) {
  // The collections are filled first, so that reading null has something to clear.
  Hand h;
  h.legacy = std::map<int64_t, Card>{};
  h.cards.resize(2);
  h.seen[1] = true;
  auto text = R"({"legacy":null,"cards":null,"seen":null,"owner":null})";
  // FromNode reads into an existing object and returns the number of warnings. Null is accepted
  // for all four of these fields, whereas for a number such as count it counts as a wrong type.
  EXPECT_EQ(engine::Json::FromNode(*engine::Json::Parse(text), h), 0);
  EXPECT_FALSE(h.legacy.has_value());
  EXPECT_TRUE(h.cards.empty());
  EXPECT_TRUE(h.seen.empty());
  EXPECT_EQ(h.owner, "");
  EXPECT_EQ(engine::Json::ToNode(h)["legacy"], nullptr);
}

struct WrongCase {
  const char* json;
  int warnings;
};

class JsonWrongType : public Quiet, public ::testing::WithParamInterface<WrongCase> {};

// One bad field doesn't fail the whole read: the result stays Ok, and the field keeps the value a
// fresh Hand has.
TEST_P(JsonWrongType, KeepsDefaultAndWarns) {
  auto r = engine::Json::FromJson<Hand>(GetParam().json);
  ASSERT_TRUE(r.Ok());
  const Hand fresh;
  EXPECT_EQ(r.value->count, fresh.count);
  EXPECT_EQ(r.value->bigId, fresh.bigId);
  EXPECT_EQ(r.value->open, fresh.open);
  EXPECT_EQ(r.value->owner, fresh.owner);
  EXPECT_EQ(r.value->trump, fresh.trump);
  EXPECT_FLOAT_EQ(r.value->weight, fresh.weight);
  EXPECT_EQ(r.warnings, GetParam().warnings);
}

// Values that have the right type but don't fit count as wrong too: 4294967296 is 2^32, beyond
// int32_t, and 1e300 is beyond float. The case with a bad map key and a number for "cards" expects
// 2, one warning for each.
INSTANTIATE_TEST_SUITE_P(Cases, JsonWrongType,
                         ::testing::Values(WrongCase{R"({"count":"5"})", 1}, WrongCase{R"({"count":null})", 1},
                                           WrongCase{R"({"count":2.5})", 1}, WrongCase{R"({"count":4294967296})", 1},
                                           WrongCase{R"({"bigId":"x"})", 1}, WrongCase{R"({"open":1})", 1},
                                           WrongCase{R"({"owner":12})", 1}, WrongCase{R"({"trump":"diamonds"})", 1},
                                           WrongCase{R"({"trump":[]})", 1}, WrongCase{R"({"weight":"0.5"})", 1},
                                           WrongCase{R"({"weight":1e300})", 1},
                                           WrongCase{R"({"seen":{"abc":true},"cards":5})", 2},
                                           WrongCase{R"({"when":"yesterday"})", 1}),
                         [](const auto& info) { return sorrel_test::CaseName(info.param.json); });

TEST_F(JsonCodec, WarningsNameThePathButNotTheValue) {
  std::vector<std::string> lines;
  const int id = engine::Log::Subscribe(
      [&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  auto r = engine::Json::FromJson<Hand>(R"({"cards":[{},{"rank":"secret-token-123"}]})", "Hand");
  // Unsubscribed before the ASSERT lines, which may return early while the callback still refers
  // to the local vector.
  engine::Log::Unsubscribe(id);
  ASSERT_EQ(r.warnings, 1);
  ASSERT_FALSE(lines.empty());
  // The path starts with the name passed to FromJson. The first card, {}, reads without complaint,
  // so the warning points at index 1.
  EXPECT_NE(lines.back().find("Hand cards[1].rank"), std::string::npos) << lines.back();
  EXPECT_EQ(lines.back().find("secret-token-123"), std::string::npos);
}

TEST_F(JsonCodec, EnumsReadFromNumberOrName) {
  // Names match whatever their case, as "Spades" shows, and a number in quotes is taken as the
  // numeric value, so "1" gives hearts.
  for (auto [json, want] : std::vector<std::pair<const char*, Suit>>{{R"({"trump":0})", Suit::clubs},
                                                                      {R"({"trump":"hearts"})", Suit::hearts},
                                                                      {R"({"trump":"Spades"})", Suit::spades},
                                                                      {R"({"trump":"1"})", Suit::hearts}}) {
    auto r = engine::Json::FromJson<Hand>(json);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.value->trump, want) << json;
  }
}

TEST_F(JsonCodec, ParseErrorIsAValueWithoutTheText) {
  // The object is never closed. The error gives a byte position and must not quote the input,
  // which may hold private values; an empty text is an error as well.
  auto r = engine::Json::FromJson<Hand>(R"({"owner":"my-secret" )");
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find("byte"), std::string::npos);
  EXPECT_EQ(r.error.find("my-secret"), std::string::npos);
  EXPECT_FALSE(engine::Json::FromJson<Hand>("").Ok());
}

TEST_F(JsonCodec, SharedPointerNullAndInvalidUtf8) {
  auto r = engine::Json::FromJson<std::shared_ptr<Card>>("null");
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(*r.value, nullptr);
  Hand h;
  // The byte 0xff can't occur in valid UTF-8, yet writing must still return instead of throwing.
  h.owner = std::string("bad\xff");
  EXPECT_NO_THROW(engine::Json::ToJson(h));
}

TEST(JsonFloat, ShortestTextThatReadsBack) {
  for (auto [f, text] : std::vector<std::pair<float, const char*>>{
           {0.1f, "0.1"}, {4.0f, "4.0"}, {0.004f, "0.004"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"}}) {
    engine::JsonNode n;
    engine::JsonValue<float>::Write(f, n, {});
    EXPECT_EQ(n.dump(), text);
  }
  // The fixed seed makes each run test the same bit patterns, which spread over both signs and the
  // whole range of exponents.
  std::mt19937 gen(42);
  std::uniform_int_distribution<uint32_t> bits;
  engine::JsonReader reader;
  for (int i = 0; i < 200000; ++i) {
    uint32_t b = bits(gen);
    float f;
    std::memcpy(&f, &b, sizeof f);
    // JSON has no number form for infinities and NaN, so they are left out of the round trip.
    if (!std::isfinite(f)) continue;
    engine::JsonNode n;
    engine::JsonValue<float>::Write(f, n, {});
    auto back = engine::JsonNode::parse(n.dump());
    // Starts at -1 so that a read that stores nothing shows up as a mismatch.
    float g = -1;
    engine::JsonValue<float>::Read(back, g, reader, {});
    // Comparing bytes also tells -0 from 0, which == would treat as equal.
    ASSERT_EQ(std::memcmp(&f, &g, sizeof f), 0) << n.dump();
  }
}

// FindName looks up the member's own name and FindKey the written one. As reads is written as
// "readCount", FindKey("reads") finds nothing.
TEST(JsonTableInfo, MembersForTheFieldEditor) {
  const auto& t = Hand::JsonTable();
  const auto* m = t.FindName("reads");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->key, "readCount");
  EXPECT_EQ(m->kind, engine::JsonFieldKind::Int32);
  // The address is untyped, so the cast has to agree with the kind checked above, Int32.
  Hand h;
  *static_cast<int32_t*>(m->address(h)) = 9;
  EXPECT_EQ(h.reads, 9);
  EXPECT_TRUE(t.FindName("hidden")->flags & engine::JSON_NOT_STORED);
  EXPECT_TRUE(t.FindName("Doubled")->flags & engine::JSON_READ_ONLY);
  EXPECT_EQ(t.FindKey("reads"), nullptr);
}

}  // namespace

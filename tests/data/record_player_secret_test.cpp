// The player record: its stored form (against an old record from an earlier build), the slot and
// currency rules, the play-time bookkeeping and the companion removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventController.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "support/TestData.h"
#include "engine/io/Json.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Log.h"

namespace {

using ZEV::GirlFriend;
using ZEV::PlayerSecret;
using C = PlayerSecret::CurrencyType;

std::shared_ptr<GirlFriend> Companion(int64_t id) {
  auto gf = std::make_shared<GirlFriend>();
  gf->id = id;
  return gf;
}

class PlayerRecord : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    // The controller keeps static state, which would otherwise carry over from one test to the
    // next.
    ZEV::EventController::ResetStaticsForTests();
  }
  void TearDown() override {
    engine::Clock::SetSource(nullptr);
    engine::Log::SetEcho(true);
  }
  // Goes through text and back, so tests see the keys and values as they are stored. The record is
  // not const because writing changes it: it creates the id and the legacy chat store. The parse
  // result is dereferenced unchecked.
  static engine::JsonNode Stored(PlayerSecret& p) { return *engine::Json::Parse(engine::Json::ToJson(p)); }
};

TEST_F(PlayerRecord, FreshRecordDefaults) {
  PlayerSecret p;
  // Two slots are the minimum, even for a record with no companion and nothing stored.
  EXPECT_EQ(p.SlotGirlFriendUnlocked(), 2);
  EXPECT_EQ(p.level, 1);
  EXPECT_FLOAT_EQ(p.wakeupECPMMin, 4);
  EXPECT_EQ(p.countCharacteristicNewGF, 1);
  EXPECT_EQ(p.countCharacteristicNewEgo, 1);
  EXPECT_EQ(p.lastDayShowRecommendUpdate, 1);
  // The currency dictionary does not exist until a balance is first read or set.
  EXPECT_FALSE(p.dictCurrency.has_value());
}

TEST_F(PlayerRecord, StoredFormKeys) {
  PlayerSecret p;
  p.curGF = Companion(5);
  p.lastestPrompt = "prompt";
  p.SetCurrency(C::vCoin, 2.5f);
  // This is 2^53 + 1, the first whole number a double cannot hold. A key that passed through a
  // double would come back ending in 992.
  p.dictNotiStory[9007199254740993LL] = true;
  const auto j = Stored(p);
  struct Case {
    const char* key;
    bool present;
  };
  // The absent keys are curGF, the three latest inputs and the backing field of the chat store.
  // Two of them were given values above, so they are left out even when set.
  for (auto [key, present] : {Case{"_uuid", true}, Case{"slotGirlFriendUnlocked", true},
                              Case{"SlotGirlFriendUnlocked", true}, Case{"IsFirstTime", true},
                              Case{"LevelSessionCount", true}, Case{"uuid", true}, Case{"fullChatContents", true},
                              Case{"TimeLastInterGenImage", true}, Case{"listGFs", true}, Case{"dictCurrency", true},
                              Case{"curGF", false}, Case{"lastestPrompt", false}, Case{"lastestStyle", false},
                              Case{"lastestHername", false}, Case{"m_fullChatContents", false}})
    EXPECT_EQ(j.contains(key), present) << key;
  // Writing ran the properties: an id was made and both slot keys hold the computed count.
  EXPECT_EQ(j["_uuid"], j["uuid"]);
  // The usual text form of a UUID: 32 hex digits and four hyphens.
  EXPECT_EQ(j["_uuid"].get<std::string>().size(), 36u);
  EXPECT_EQ(j["slotGirlFriendUnlocked"], 2);
  EXPECT_EQ(j["SlotGirlFriendUnlocked"], 2);
  // Writing reads the chat store through its property, which creates it when missing. That is why
  // the value is {} and not null, and why HasFullChatContents() is true afterwards.
  EXPECT_EQ(j["fullChatContents"], engine::JsonNode::object());
  EXPECT_TRUE(p.HasFullChatContents());
  EXPECT_FLOAT_EQ(j["dictCurrency"]["vCoin"].get<float>(), 2.5f);
  EXPECT_TRUE(j["dictNotiStory"].contains("9007199254740993"));
  EXPECT_EQ(j["TimeLastInterGenImage"], "0001-01-01T00:00:00");
  // The float is written with its decimal part, as 4.0 and not 4.
  EXPECT_EQ(j["wakeupECPMMin"].dump(), "4.0");
}

TEST_F(PlayerRecord, ReadsAnOldRecord) {
  auto text = engine::Files::ReadAll(sorrel_test::TestDataDir() + "/fixtures/old_player_data.json");
  ASSERT_TRUE(text);
  auto r = engine::Json::FromJson<PlayerSecret>(*text, "PlayerData");
  ASSERT_TRUE(r.Ok()) << r.error;
  PlayerSecret& p = *r.value;
  EXPECT_EQ(p.session, 12);
  EXPECT_EQ(p._uuid, "0f8fad5b-d9cb-469f-a165-70867728950e");
  // Above 2^53 as well, so this fails if the number is read through a double.
  EXPECT_EQ(p.userId, 9007199254740993LL);
  EXPECT_FLOAT_EQ(p.wakeupECPMMin, 3.5f);
  EXPECT_EQ(p.countCharacteristicNewGF, 1);  // missing: default
  EXPECT_EQ(p.levelTracking, 1);
  // Nulls read as empty collections.
  EXPECT_TRUE(p.listGirlFriend.empty());
  EXPECT_TRUE(p.dictChatOption.empty());
  EXPECT_TRUE(p.storyChatContents.empty());
  EXPECT_TRUE(p.listStyleAdsUnlock.empty());
  EXPECT_TRUE(p.listPersonalityCache.empty());
  // The oldest layout reads whole.
  ASSERT_TRUE(p.listGFs.has_value());
  // ASSERT rather than EXPECT, since at(41) below would throw if the entry were missing.
  ASSERT_EQ(p.listGFs->count(41), 1u);
  const auto& hana = p.listGFs->at(41);
  EXPECT_EQ(hana->firstName, "Hana");
  ASSERT_TRUE(hana->listImages.has_value());
  ASSERT_EQ(hana->listImages->size(), 2u);
  EXPECT_EQ(hana->listImages->at(1).renderId, 502);
  EXPECT_TRUE(hana->listImages->at(1).isNudeTrigger);
  EXPECT_EQ(hana->GetSlotGallery(), 3);
  ASSERT_TRUE(p.listStoryGF.has_value());
  EXPECT_EQ(p.listStoryGF->at(0).lastOptionId, 4);
  // The legacy chat store through its property.
  ASSERT_TRUE(p.HasFullChatContents());
  // HasFullChatContents() has to be asked before this call, because fullChatContents() creates a
  // missing store and the answer would then be true in any case.
  const auto& chat = p.fullChatContents().at(41);
  EXPECT_EQ(chat.countSent, 2);
  ASSERT_EQ(chat.data.size(), 2u);
  EXPECT_EQ(chat.data[0].status, ZEV::MsgStatus::Sent);
  EXPECT_EQ(chat.data[1].reactId, "[1]");
  // Dictionary keys: int64 in decimal (a malformed key is skipped), currencies by name.
  EXPECT_EQ(p.dictNotiStory.size(), 1u);
  EXPECT_FLOAT_EQ(p.GetCurrency(C::gold), 7.5f);
  EXPECT_FLOAT_EQ(p.GetCurrency(C::energy), 12.0f);
  // The null collections and missing keys above add no warning; they are ordinary input for an old
  // record.
  EXPECT_EQ(r.warnings, 1);  // the malformed dictionary key
}

TEST_F(PlayerRecord, NullMarkersSurviveARoundTrip) {
  PlayerSecret p;
  // No value marks a record whose old layout has been migrated. It must be stored as null and read
  // back as no value, or a restart could not tell it from an empty old layout.
  p.listGFs.reset();
  p.listStoryGF.reset();
  auto j = Stored(p);
  EXPECT_TRUE(j["listGFs"].is_null());
  EXPECT_TRUE(j["listStoryGF"].is_null());
  auto back = engine::Json::FromJson<PlayerSecret>(engine::Json::Dump(j));
  ASSERT_TRUE(back.Ok());
  EXPECT_FALSE(back.value->listGFs.has_value());
  EXPECT_FALSE(back.value->listStoryGF.has_value());
  // The legacy chat store came back empty through its property, as the save wrote it.
  EXPECT_TRUE(back.value->HasFullChatContents());
  EXPECT_TRUE(back.value->curGF == nullptr);
  // Null in the text leaves the store missing, while the {} written by a save brings it back as
  // present but empty.
  auto nulled = engine::Json::FromJson<PlayerSecret>(R"({"fullChatContents":null})");
  EXPECT_FALSE(nulled.value->HasFullChatContents());
}

TEST_F(PlayerRecord, RoundTripKeepsEverythingStored) {
  PlayerSecret p;
  auto gf = Companion(77);
  gf->firstName = "Mia";
  gf->listImageUrl = {"a", "b"};
  gf->avatar = "b";
  gf->storyGF = std::make_shared<ZEV::StoryGF>();
  gf->storyGF->lastOptionId = 3;
  p.listGirlFriend.push_back(gf);
  p.dictChatOption[77] = {ZEV::ChatStoryOption{1, "text", "Go on", 0, 2}};
  p.accessToken = "t";
  p.SetCurrency(C::gold, 12.25f);
  const std::string first = engine::Json::ToJson(p);
  auto back = engine::Json::FromJson<PlayerSecret>(first);
  ASSERT_TRUE(back.Ok());
  // Comparing the two texts covers every stored field at once. It also needs the id made during
  // the first write to be read back, since a new one would change the text.
  EXPECT_EQ(engine::Json::ToJson(*back.value), first);
  EXPECT_EQ(back.value->GetGirlFriend(77)->storyGF->lastOptionId, 3);
  EXPECT_EQ(back.value->dictChatOption.at(77).at(0).content, "Go on");
}

TEST_F(PlayerRecord, UuidIsMadeOnceAndKept) {
  PlayerSecret p;
  const std::string id = p.uuid();
  EXPECT_EQ(p.uuid(), id);
  // After eight digits, a hyphen, four digits and another hyphen, index 14 is the version digit; 4
  // means a random UUID.
  EXPECT_EQ(id[14], '4');
  auto back = engine::Json::FromJson<PlayerSecret>(engine::Json::ToJson(p));
  // Without the stored id, the reloaded record would make a new one and the player would change
  // identity.
  EXPECT_EQ(back.value->uuid(), id);
}

TEST_F(PlayerRecord, SlotCountFollowsCompanions) {
  struct Case {
    int stored;
    int companions;
    int expected;
  };
  // The result is the largest of the stored count, the number of companions and 2: 2 stored with 3
  // companions gives 3, and 5 stored with 1 companion gives 5.
  for (auto c : {Case{0, 0, 2}, Case{2, 3, 3}, Case{5, 1, 5}, Case{1, 2, 2}}) {
    PlayerSecret p;
    p.slotGirlFriendUnlocked = c.stored;
    for (int i = 0; i < c.companions; ++i) p.listGirlFriend.push_back(Companion(i));
    EXPECT_EQ(p.SlotGirlFriendUnlocked(), c.expected);
    // The getter also writes the result back to the field, so a count raised by companions stays
    // raised after one of them is deleted.
    EXPECT_EQ(p.slotGirlFriendUnlocked, c.expected);
  }
}

TEST_F(PlayerRecord, ReadingACurrencyAddsIt) {
  PlayerSecret p;
  EXPECT_FLOAT_EQ(p.GetCurrency(C::vCoin), 0);
  // Asking for a balance is not a pure read: the currency gets an entry of 0, which is then saved
  // with the record.
  EXPECT_TRUE(Stored(p)["dictCurrency"].contains("vCoin"));
  p.SetCurrency(C::energy, 3);
  EXPECT_FLOAT_EQ(p.GetCurrency(C::energy), 3);
}

TEST_F(PlayerRecord, ExtraPictureWaitDecays) {
  auto clock = std::make_shared<engine::ManualClockSource>(engine::TimePoint{} + std::chrono::hours(24 * 365 * 54));
  engine::Clock::SetSource(clock);
  struct Case {
    float stored;
    int elapsed;
    float expected;
  };
  // Elapsed seconds are taken off the stored wait, down to zero: 30 - 10 = 20, and 30 - 40 gives
  // 0, not -10.
  for (auto c : {Case{30, 10, 20}, Case{30, 40, 0}, Case{5, 0, 5}}) {
    PlayerSecret p;
    // The clock runs on from case to case, so the record is stamped here, before the advance, to
    // make the elapsed time exactly that of the case.
    p.SetTimeLastInterGenImage();
    p.totalDelayInterGenImage = c.stored;
    clock->Advance(std::chrono::seconds(c.elapsed));
    EXPECT_FLOAT_EQ(p.GetTotalDelayInterGenImage(), c.expected);
    // The reduced wait is stored as well, so the field changes with the read.
    EXPECT_FLOAT_EQ(p.totalDelayInterGenImage, c.expected);
  }
  PlayerSecret never;
  never.totalDelayInterGenImage = 30;
  // This record was never stamped, so its time is still the minimum date. The elapsed time is huge
  // and uses up the whole wait.
  EXPECT_FLOAT_EQ(never.GetTotalDelayInterGenImage(), 0);
}

TEST_F(PlayerRecord, PlayTimeTicksAndPersonaCounters) {
  auto clock = std::make_shared<engine::ManualClockSource>(engine::TimePoint{} + std::chrono::hours(24 * 365 * 54));
  engine::Clock::SetSource(clock);
  PlayerSecret p;
  // With no play time saved yet, the current time is returned instead of the minimum date.
  EXPECT_EQ(p.GetLastPlayDateTime(), engine::DateTime::Now());
  p.SaveLastPlayTime();
  const int64_t first = p.startTickPlayTime;
  EXPECT_EQ(first, engine::DateTime::Now().GetTicks());
  clock->Advance(std::chrono::seconds(5));
  p.SaveLastPlayTime();
  // Each save moves the previous start tick to lastTickPlayTime and then stores the current one.
  // After two saves 5 s apart, the two ticks differ by exactly 5 s.
  EXPECT_EQ(p.lastTickPlayTime, first);
  EXPECT_EQ(p.startTickPlayTime, first + 5 * engine::DateTime::TICKS_PER_SECOND);
  p.countCharacteristicNewGF = 4;
  p.countCharacteristicNewEgo = 9;
  // The two persona types use separate counters. The values 4 and 9 differ so that a swapped
  // look-up would fail.
  EXPECT_EQ(p.GetCountRandomPersona(ZEV::RandomPersonaType::NewGenerate), 4);
  EXPECT_EQ(p.GetCountRandomPersona(ZEV::RandomPersonaType::ReRandom), 9);
}

TEST_F(PlayerRecord, DeleteCompanionRemovesItsEntriesOnly) {
  PlayerSecret p;
  for (int64_t id : {1, 2, 3}) p.listGirlFriend.push_back(Companion(id));
  // One more than the companions plus the minimum would need, so a count recalculated after the
  // deletion would show as a different number.
  p.slotGirlFriendUnlocked = 4;
  p.dictChatOption[2] = {};
  p.dictNotiStory[2] = true;
  p.dictNotiStory[3] = true;
  p.fullChatContents()[2] = ZEV::ListChatMessage{};
  ZEV::ListChatMessage story;
  // Story chats are a list and not keyed by id, so the deletion has to find them by botId.
  story.botId = 2;
  p.storyChatContents.push_back(story);
  p.DeleteGF(2);
  ASSERT_EQ(p.listGirlFriend.size(), 2u);
  EXPECT_EQ(p.listGirlFriend[0]->id, 1);
  EXPECT_EQ(p.listGirlFriend[1]->id, 3);
  // Deleting a companion frees its slot but does not take the slot away from the player.
  EXPECT_EQ(p.slotGirlFriendUnlocked, 4);
  EXPECT_TRUE(p.dictChatOption.empty());
  // The entry of companion 3 stays, so the deletion removes by id and does not clear the
  // dictionary.
  EXPECT_EQ(p.dictNotiStory.size(), 1u);
  EXPECT_TRUE(p.fullChatContents().empty());
  EXPECT_TRUE(p.storyChatContents.empty());
  EXPECT_EQ(p.GetGirlFriend(2), nullptr);
  p.DeleteGF(99);  // unknown: nothing changes
  EXPECT_EQ(p.listGirlFriend.size(), 2u);
}

TEST_F(PlayerRecord, StyleUnlocks) {
  PlayerSecret p;
  p.SetStyleAdsUnlock("anime");
  // Unlocking the same style twice keeps one entry. The look-up below is case-sensitive, so
  // "Anime" is a different style.
  p.SetStyleAdsUnlock("anime");
  EXPECT_EQ(p.listStyleAdsUnlock.size(), 1u);
  EXPECT_TRUE(p.IsStyleAdsUnlock("anime"));
  EXPECT_FALSE(p.IsStyleAdsUnlock("Anime"));
}

}  // namespace

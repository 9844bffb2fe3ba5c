// The analytics event catalogue: each class's name and own parameters, built at push time from
// the live player record and run state, and what reaches the outputs through the hub.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "services/HubStoreAnalytics.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/AddMoreEnergy.h"
#include "services/TrackingEvent/BreakUpGF.h"
#include "services/TrackingEvent/Chat.h"
#include "services/TrackingEvent/ChatGF.h"
#include "services/TrackingEvent/ClickBtnBackChat.h"
#include "services/TrackingEvent/ClickBtnNext.h"
#include "services/TrackingEvent/ClickBtnProfile.h"
#include "services/TrackingEvent/ClickBtnReplay.h"
#include "services/TrackingEvent/ClickBtnReportChat.h"
#include "services/TrackingEvent/ClickBtnRetry.h"
#include "services/TrackingEvent/ClickOKGen2Img.h"
#include "services/TrackingEvent/ClickOkGf.h"
#include "services/TrackingEvent/ClickPersonaField.h"
#include "services/TrackingEvent/ClickPersonaInfo.h"
#include "services/TrackingEvent/ClickRandomPrompts.h"
#include "services/TrackingEvent/ClickResendMessage.h"
#include "services/TrackingEvent/CountBoxPromptClick.h"
#include "services/TrackingEvent/CountEditName.h"
#include "services/TrackingEvent/CountNSBox.h"
#include "services/TrackingEvent/CountNoInterGenerate.h"
#include "services/TrackingEvent/CountRandomName.h"
#include "services/TrackingEvent/CountSABox.h"
#include "services/TrackingEvent/CountTagPromptClick.h"
#include "services/TrackingEvent/CreateNewCharacter.h"
#include "services/TrackingEvent/ExpandReactionChat.h"
#include "services/TrackingEvent/GalleryClickDelete.h"
#include "services/TrackingEvent/GalleryClickReplace.h"
#include "services/TrackingEvent/GalleryClickSetAvatar.h"
#include "services/TrackingEvent/NewImgGenerate.h"
#include "services/TrackingEvent/NewLook.h"
#include "services/TrackingEvent/OpenCheat.h"
#include "services/TrackingEvent/PlayLevel.h"
#include "services/TrackingEvent/PlayLevelFirstTime.h"
#include "services/TrackingEvent/RegenerateImage.h"
#include "services/TrackingEvent/RewardAdAddSlotGF.h"
#include "services/TrackingEvent/RewardAdDownload.h"
#include "services/TrackingEvent/RewardAdHSBox.h"
#include "services/TrackingEvent/RewardAdNewPersona.h"
#include "services/TrackingEvent/RewardAdUnlockModel.h"
#include "services/TrackingEvent/SeaartECPMTrigger.h"
#include "services/TrackingEvent/UnlockCheat.h"
#include "services/TrackingEvent/UnlockSlotGF.h"
#include "services/TrackingEvent/UnlockSlotGallery.h"
#include "services/TrackingEvent/UserReactChat.h"
#include "services/TrackingEvent/UserReportChat.h"
#include "services/TrackingEvent/WatchFullAds.h"
#include "services/TrackingEvent/WatchRewardAds.h"
#include "abtest_fixture.h"

using namespace ZEV;
namespace TE = ZEV::TrackingEvent;

namespace {

// The keys in the order they are sent, ahead of an event's own keys. The spelling is part of the
// data, so "curent_energy" must stay as it is.
const std::vector<std::string> PLAYER = {"curent_energy", "curent_gold", "count_chat", "count_gf", "count_img"};
// Follows the player keys in events about a companion.
const std::vector<std::string> COMPANION = {"botID", "style_name"};

// Keeps the order in which EventParams is walked, so comparing two lists checks the order of the
// keys as well as their presence.
std::vector<std::string> Keys(const EventParams& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params) keys.push_back(key);
  return keys;
}

// The first list is taken by value and extended, so the shared constants passed in are not
// changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Reads a parameter as exactly type T, so an int32_t asked for as int64_t is a failure. A missing
// key or a wrong type is recorded and a default value comes back, which lets the test go on. The
// result points into params, so it must not outlive them; a temporary EventParams lasts just to
// the end of the statement.
template <typename T>
const T& As(const EventParams& params, const std::string& key) {
  const auto* v = params.Find(key);
  EXPECT_NE(v, nullptr) << key;
  // Static, so the reference returned after a failure stays valid.
  static const T none{};
  if (!v || !std::holds_alternative<T>(*v)) {
    ADD_FAILURE() << key << " has another type";
    return none;
  }
  return std::get<T>(*v);
}

class Catalogue : public services_test::ABTestFixture {
public:
  // The base fixture goes first. The two records are then taken from the pool, so changes made
  // through them reach the events that read the same pooled objects.
  void SetUp() override {
    ABTestFixture::SetUp();
    player = Pool::GetShared<PlayerSecret>();
    game = Pool::GetShared<ZEV::Game>();
  }
  // Makes a companion with the given number of picture addresses and adds it to the player's list.
  // The list and the caller share the object, so later changes to it show in the events. It does
  // not become the tracked or current companion; a test sets that itself.
  std::shared_ptr<ZEV::GirlFriend> Companion(int64_t id, int pictures, const std::string& style = "anime") {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = id;
    gf->style = style;
    for (int i = 0; i < pictures; ++i) gf->listImageUrl.push_back("http://pic/" + std::to_string(id) + "/" + std::to_string(i));
    player->listGirlFriend.push_back(gf);
    return gf;
  }

  std::shared_ptr<PlayerSecret> player;
  std::shared_ptr<ZEV::Game> game;
};

}  // namespace

// Walks a table of event classes and compares name, value and the full ordered key list. No
// companion is tracked here, which also shows that the companion keys are sent without one.
TEST_F(Catalogue, EveryClassHasItsNameAndItsOwnKeysAfterItsBases) {
  struct Case {
    // A factory and not a finished event, because some events copy run state when they are made.
    std::function<std::unique_ptr<AnalyticEvent>()> make;
    std::string name;
    std::vector<std::string> keys;  // after the player parameters
  };
  // Both picture ids are set because this event leaves out the key of an id that was not chosen.
  auto gen2 = [] {
    auto e = std::make_unique<TE::ClickOKGen2Img>();
    e->img1Id = 4;
    e->img2Id = 5;
    return e;
  };
  const std::vector<std::string> LEVEL = {"level"};
  const std::vector<Case> cases = {
      {[] { return std::make_unique<TE::OpenCheat>(); }, "open_cheat", {}},
      {[] { return std::make_unique<TE::UnlockCheat>(); }, "unlock_cheat", {}},
      {[] { return std::make_unique<TE::AddMoreEnergy>(); }, "add_more_energy", {"type", "spend"}},
      {[] { return std::make_unique<TE::UnlockSlotGF>(); }, "unlock_slot_gf", {"count_slot", "type", "spend"}},
      {[] { return std::make_unique<TE::PlayLevelFirstTime>(); }, "play_level_first_time", LEVEL},
      {[] { return std::make_unique<TE::PlayLevel>(); }, "play_level", LEVEL},
      {[] { return std::make_unique<TE::ClickBtnReplay>(); }, "click_btn_replay", LEVEL},
      {[] { return std::make_unique<TE::ClickBtnRetry>(); }, "click_btn_retry", LEVEL},
      {[] { return std::make_unique<TE::ClickBtnNext>(); }, "click_btn_next", LEVEL},
      {[] { return std::make_unique<TE::Chat>(); }, "chat", Join(COMPANION, {"type_chat", "spend"})},
      {[] { return std::make_unique<TE::ChatGF>(); }, "chat_gf", Join(COMPANION, {"characteristic"})},
      {[] { return std::make_unique<TE::ClickBtnBackChat>(); }, "click_btn_backchat", Join(COMPANION, {"time"})},
      {[] { return std::make_unique<TE::ClickBtnProfile>(); }, "click_btn_profile", Join(COMPANION, {"time"})},
      {[] { return std::make_unique<TE::ClickResendMessage>(); }, "click_resend_message", COMPANION},
      {[] { return std::make_unique<TE::CountSABox>(); }, "count_sa_box", Join(COMPANION, {"position_name"})},
      {[] { return std::make_unique<TE::RewardAdHSBox>(); }, "reward_ad_hs_box", Join(COMPANION, {"position_name"})},
      {[] { return std::make_unique<TE::CountNSBox>(); }, "count_ns_box", Join(COMPANION, {"position_name"})},
      {[] { return std::make_unique<TE::ClickBtnReportChat>(); }, "click_btn_report_chat", Join(COMPANION, {"chat_id"})},
      {[] { return std::make_unique<TE::ExpandReactionChat>("press_chat"); },
       "expand_reaction_bar",
       Join(COMPANION, {"chat_id", "action"})},
      {[] { return std::make_unique<TE::UserReactChat>("love"); }, "user_react_chat", Join(COMPANION, {"chat_id", "reaction"})},
      {[] { return std::make_unique<TE::UserReportChat>("spam"); }, "user_report_chat", Join(COMPANION, {"chat_id", "reason"})},
      {[] { return std::make_unique<TE::BreakUpGF>(); }, "break_up_gf", Join(COMPANION, {"chat_count", "img_count"})},
      {[] { return std::make_unique<TE::RewardAdAddSlotGF>(); }, "reward_ad_add_slot_gf", COMPANION},  // "count_gf" again, in place
      {[] { return std::make_unique<TE::RewardAdDownload>(); }, "reward_ad_download", COMPANION},
      {[] { return std::make_unique<TE::ClickRandomPrompts>("p1"); }, "click_random_prompts", Join(COMPANION, {"prompt_id"})},
      {[] { return std::make_unique<TE::CountBoxPromptClick>("b1", "real"); },
       "count_box_prompt_click",
       Join(COMPANION, {"prompt_box_id"})},
      {[] { return std::make_unique<TE::CountTagPromptClick>("t1", "real"); },
       "count_tag_prompt_click",
       Join(COMPANION, {"prompt_tag_id"})},
      {[] { return std::make_unique<TE::CountEditName>(); }, "count_edit_name", COMPANION},
      {[] { return std::make_unique<TE::CountRandomName>(); }, "count_random_name", COMPANION},
      {[] { return std::make_unique<TE::CountNoInterGenerate>(); }, "count_no_inter_generate", COMPANION},
      {[] { return std::make_unique<TE::CreateNewCharacter>(2); }, "create_new_character", Join(COMPANION, {"number_image"})},
      {[] { return std::make_unique<TE::NewLook>(1); }, "new_look", Join(COMPANION, {"number_image"})},
      {[] { return std::make_unique<TE::RegenerateImage>(1); },
       "regenerate_image",
       Join(COMPANION, {"number_image", "characteristic"})},
      {[] { return std::make_unique<TE::SeaartECPMTrigger>(); }, "count_seaart_ecpm_trigger", COMPANION},
      {[] { return std::make_unique<TE::ClickOkGf>(2); },
       "click_ok_gf",
       Join(COMPANION, {"number_image", "seaart_status", "position_name", "characteristic"})},
      {gen2, "click_ok_gen2img", Join(COMPANION, {"img1_id", "img2_id", "img_count"})},
      {[] { return std::make_unique<TE::ClickPersonaField>(0); },
       "click_characteristic_field",
       Join(COMPANION, {"number_image"})},
      {[] { return std::make_unique<TE::ClickPersonaInfo>(3, 0); },
       "click_characteristic_infor",
       Join(COMPANION, {"number_image", "characteristic"})},
      {[] { return std::make_unique<TE::RewardAdNewPersona>(2, 1, 4); },
       "reward_ad_new_characteristic",
       Join(COMPANION, {"number_image", "characteristic", "old_characteristic"})},
      {[] { return std::make_unique<TE::RewardAdUnlockModel>(); }, "reward_ad_unlockmodel", COMPANION},
      {[] { return std::make_unique<TE::UnlockSlotGallery>(); }, "add_slot_galery", Join(COMPANION, {"count_slot", "type", "spend"})},
      {[] { return std::make_unique<TE::GalleryClickSetAvatar>(); }, "click_set_ava", COMPANION},
      {[] { return std::make_unique<TE::GalleryClickDelete>(); }, "click_delete", COMPANION},
      {[] { return std::make_unique<TE::GalleryClickReplace>(); }, "click_replace", COMPANION},
      {[] { return std::make_unique<TE::WatchFullAds>("chat"); }, "watch_full_ads", Join(COMPANION, {"position_name"})},
      {[] { return std::make_unique<TE::WatchRewardAds>("regenerate_one"); },
       "watch_reward_ads",
       Join(COMPANION, {"position_name"})},
      {[] { return std::make_unique<TE::NewImgGenerate>(); },
       "new_img_generate",
       Join(COMPANION, {"weight_fit", "img_status", "button_name", "img_id"})},
  };
  for (const Case& c : cases) {
    auto evt = c.make();
    EXPECT_EQ(evt->Name(), c.name);
    // Level events give 1 here too; a later test sets levelTracking to 7 and finds 7 as the value
    // at the SDK.
    EXPECT_FLOAT_EQ(evt->GetValue(), 1);
    // An event that replaces a base parameter adds no key of its own, so its expected list is the
    // same as that of its base.
    EXPECT_EQ(Keys(evt->GetParams()), Join(PLAYER, c.keys)) << c.name;
  }
}

TEST_F(Catalogue, PlayerParametersCountCompanionsAndPicturesAndKeepBalancesAsFloats) {
  Companion(11, 3);
  Companion(12, 4);
  player->SetCurrency(PlayerSecret::CurrencyType::energy, 30);
  player->SetCurrency(PlayerSecret::CurrencyType::gold, 200);
  player->countChat = 9;
  // This event sends "count_gf" itself in place of the player parameter, so the count below also
  // checks the replacement.
  TE::RewardAdAddSlotGF evt;
  const EventParams params = evt.GetParams();
  // Balances are sent as floats and counts as 32-bit integers; As fails if either type changes.
  EXPECT_FLOAT_EQ(As<float>(params, "curent_energy"), 30.0f);
  EXPECT_FLOAT_EQ(As<float>(params, "curent_gold"), 200.0f);
  EXPECT_EQ(As<int32_t>(params, "count_chat"), 9);
  EXPECT_EQ(As<int32_t>(params, "count_gf"), 2);
  // Pictures are added up over the whole list: 3 and 4 give 7.
  EXPECT_EQ(As<int32_t>(params, "count_img"), 7);
}

// Separates what an event copies when it is made from what it looks up when its parameters are
// asked for. The tracked companion's id and style belong to the first kind; the persona and the
// last chat id belong to the second.
TEST_F(Catalogue, CompanionEventsCopyTheTrackedCompanionWhenMade) {
  {
    // With nothing tracked, the id is -1 and the style is blank, and building the event must still
    // work.
    TE::ChatGF untracked;
    EXPECT_EQ(untracked.botID, -1);
    EXPECT_EQ(untracked.style, "");
    TE::ClickBtnReportChat react;
    const EventParams p = react.GetParams();
    EXPECT_EQ(As<int64_t>(p, "botID"), -1);
    EXPECT_EQ(As<std::string>(p, "style_name"), "");
    EXPECT_EQ(As<int64_t>(p, "chat_id"), -1) << "no companion of that id";
  }
  auto gf = Companion(21, 1, "real");
  // The chat id is not copied into the event: it is found through the companion's id in the
  // player's list.
  gf->lastChatId = 77;
  game->trackingGF = gf;
  game->tempPersona = 3;
  // Made while companion 21 is tracked and the persona is 3. The two lines after it change both,
  // so the parameters show which one was copied: the id stays 21, the persona becomes 4.
  TE::ChatGF evt;
  game->trackingGF = nullptr;  // copied at construction
  game->tempPersona = 4;       // read at push time
  const EventParams p = evt.GetParams();
  EXPECT_EQ(As<int64_t>(p, "botID"), 21);
  EXPECT_EQ(As<std::string>(p, "style_name"), "real");
  EXPECT_EQ(As<int32_t>(p, "characteristic"), 4);

  game->trackingGF = gf;
  EXPECT_EQ(As<int64_t>(TE::UserReactChat("love").GetParams(), "chat_id"), 77);
  EXPECT_EQ(As<std::string>(TE::UserReactChat("love").GetParams(), "reaction"), "love");
  // The derived events add "reaction" themselves, so the plain event must not carry it.
  EXPECT_FALSE(TE::ClickBtnReportChat().GetParams().Contains("reaction"));
  // A removed companion: still built, chat_id -1.
  TE::UserReportChat report("spam");
  // gf is still alive and still tracked, so the -1 below can only come from the lookup in the
  // emptied list.
  player->listGirlFriend.clear();
  EXPECT_EQ(As<int64_t>(report.GetParams(), "chat_id"), -1);
}

TEST_F(Catalogue, StyleReplacementsKeepTheirPlaceInTheParameters) {
  game->trackingGF = Companion(5, 0, "anime");
  TE::RewardAdUnlockModel unlock;
  // The style is overwritten after construction, as a caller may do before pushing.
  unlock.styleName = "cyber";
  const EventParams p = unlock.GetParams();
  EXPECT_EQ(As<std::string>(p, "style_name"), "cyber");
  // The replaced value keeps its old position; adding it again at the end would change the key
  // order or repeat the key.
  EXPECT_EQ(Keys(p), Join(PLAYER, COMPANION));
  // The tracked style is "anime", so "real" can only come from the constructor's second argument.
  EXPECT_EQ(As<std::string>(TE::CountBoxPromptClick("b", "real").GetParams(), "style_name"), "real");
  EXPECT_EQ(As<int32_t>(TE::RewardAdAddSlotGF().GetParams(), "count_gf"), 1);
}

TEST_F(Catalogue, TwoPictureConfirmationSendsOnlyTheChosenIds) {
  TE::ClickOKGen2Img evt;
  evt.img2Id = 902;
  evt.imgCount = 1;
  const EventParams p = evt.GetParams();
  // An id that was not chosen leaves no key at all, unlike the picture events below, which send a
  // null value.
  EXPECT_FALSE(p.Contains("img1_id"));
  EXPECT_EQ(As<int64_t>(p, "img2_id"), 902);
  EXPECT_EQ(As<int32_t>(p, "img_count"), 1);
}

TEST_F(Catalogue, PictureEventsNameTheSourceAndTheButton) {
  struct Case {
    // No value stands for a picture whose source is unknown.
    std::optional<std::string> source;
    engine::AnalyticsValue status;
  };
  // Three known sources are translated to report names, such as "SERVER_SEARCH" to "database". A
  // source without a translation goes out unchanged, as "LOCAL_FILE" shows, and a missing one
  // becomes null.
  for (const Case& c : {Case{"SERVER_GENERATE", std::string("generate")}, Case{"SEAART_SEARCH", std::string("seaart")},
                        Case{"SERVER_SEARCH", std::string("database")}, Case{"LOCAL_FILE", std::string("LOCAL_FILE")},
                        Case{std::nullopt, std::monostate{}}}) {
    TE::NewImgGenerate evt;
    evt.imageInfo.source = c.source;
    // Find returns a pointer that is used at once, so the key must be present even when its value
    // is null.
    EXPECT_EQ(*evt.GetParams().Find("img_status"), c.status) << c.source.value_or("(none)");
  }
  // The button name comes from the run state and not from the picture, so it is set before the
  // event is made.
  game->positionGenImage = TE::NewImgGenerate::CLICK_REGEN2_GF;
  TE::NewImgGenerate evt;
  evt.imageInfo.similarity = "0.83";
  evt.imageInfo.renderId = 4411;
  EventParams p = evt.GetParams();
  EXPECT_EQ(As<std::string>(p, "weight_fit"), "0.83");
  EXPECT_EQ(As<std::string>(p, "button_name"), "click_regen2_gf");
  EXPECT_EQ(As<int64_t>(p, "img_id"), 4411);
  // p is unaffected, being a separate set of parameters; asking the event again shows the change.
  // The key stays, with a null value.
  evt.imageInfo.similarity.reset();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*evt.GetParams().Find("weight_fit")));
  // Joins five button names and compares them in one go, so changing any of the constants breaks
  // this check.
  EXPECT_EQ(std::string(TE::NewImgGenerate::CLICK_GEN1_GF) + TE::NewImgGenerate::CLICK_GEN2_GF +
                TE::NewImgGenerate::CLICK_REGEN1_GF + TE::NewImgGenerate::CLICK_GEN1_NEW_GF +
                TE::NewImgGenerate::CLICK_GEN2_NEW_GF,
            "click_gen1_gfclick_gen2_gfclick_regen1_gfclick_gen1_new_gfclick_gen2_new_gf");
}

// Covers two events that take numbers from a companion: breaking up, and buying a gallery slot
// with its price taken from the game configuration.
TEST_F(Catalogue, GalleryAndCompanionCountersComeFromTheCompanion) {
  auto gf = Companion(8, 3);
  gf->countChat = 12;
  // The break-up event reads the player's current companion; nothing is tracked in this test.
  player->curGF = gf;
  const EventParams breakUp = TE::BreakUpGF().GetParams();
  EXPECT_EQ(As<int32_t>(breakUp, "chat_count"), 12);
  EXPECT_EQ(As<int32_t>(breakUp, "img_count"), 3);

  GameConfig config;
  config.economyDataConfig = std::make_unique<EconomyDataConfig>();
  // The pool is given the address of a local, so it must be emptied before this test returns. The
  // checks from here on are EXPECT and not ASSERT, as an early return would leave the pool
  // pointing at a dead object.
  Pool::Set(&config);
  gf->SetSlotGallery(4);
  TE::UnlockSlotGallery empty;
  // With no gallery price list the event is still filled in: the slot count is kept, the cost is 0
  // and the type is "Gold".
  empty.SetFromCompanion(*gf);
  EXPECT_EQ(empty.count_slot, 4);
  EXPECT_EQ(empty.spend, 0) << "no gallery price list";
  EXPECT_EQ(As<std::string>(empty.GetParams(), "type"), "Gold");
  EconomyIAPConfig price;
  price.prices.push_back(EconomyCurrency{PlayerSecret::CurrencyType::gold, 25.9f});
  // Both entries are the same, so the result does not depend on which one a slot count of 4
  // selects.
  config.economyDataConfig->config.galleryCost = {price, price};
  TE::UnlockSlotGallery priced;
  priced.SetFromCompanion(*gf);
  // The price loses its fraction and is not rounded: 25.9 becomes 25, not 26.
  EXPECT_EQ(As<int32_t>(priced.GetParams(), "spend"), 25);
  Pool::ClearAll();
}

namespace {

// Sends events through a running hub and looks at what the fake SDK received, so it covers what
// the hub adds or leaves out as well as the event itself.
class CatalogueThroughHub : public Catalogue {
public:
  // The bus is started first because the hub is attached to it; nothing is pushed until the scene
  // is active.
  void Boot() {
    AddHub(StartBus());
    Activate();
  }
  // Ends the run and starts another within the same test, which shows what was kept between runs.
  void Restart() {
    Shutdown(true);
    Boot();
  }
  // Needs at least one event at the SDK, as taking the last of an empty list is undefined.
  const engine::FakeAnalyticsSdk::Event& Last() const { return analytics->events.back(); }
};

}  // namespace

TEST_F(CatalogueThroughHub, TheCountOfAnEventNameGrowsAcrossRuns) {
  Boot();
  TE::ChatGF first;
  hub->PushEvent(first);
  EXPECT_EQ(Int(Last(), "count"), 1);
  TE::ChatGF second;
  hub->PushEvent(second);
  EXPECT_EQ(Int(Last(), "count"), 2);
  // The count must come from saved state: a counter held by the hub alone would start again at 1,
  // but the next push gives 3.
  Restart();
  TE::ChatGF third;
  hub->PushEvent(third);
  EXPECT_EQ(Last().name, "chat_gf");
  EXPECT_EQ(Int(Last(), "count"), 3);
}

TEST_F(CatalogueThroughHub, ALevelEventReachesTheSdkWithTheLevelAsItsValue) {
  Boot();
  // Set before the event is made, so the test does not depend on when the level is read.
  player->levelTracking = 7;
  TE::PlayLevel evt;
  hub->PushEvent(evt);
  ASSERT_EQ(Last().name, "play_level");
  auto* value = engine::FakeAnalyticsSdk::FindParam(Last(), "value");
  // An ASSERT, because the next line uses the pointer and a null one would crash the whole test
  // program.
  ASSERT_NE(value, nullptr);
  // The level reaches the SDK twice: as the general "value", a double, and as the integer "level".
  EXPECT_DOUBLE_EQ(std::get<double>(value->value), 7.0);
  EXPECT_EQ(Int(Last(), "level"), 7);
}

TEST_F(CatalogueThroughHub, LeavingTheChatReportsTheTimeSinceTheSameStartOncePerPush) {
  Boot();
  game->TimeChatStart();
  // The fixture's clock is moved by hand, so the seconds are exact and the test does not wait.
  clock->Advance(std::chrono::seconds(5));
  TE::ClickBtnBackChat back;
  hub->PushEvent(back);
  EXPECT_EQ(Int(Last(), "time"), 5);
  clock->Advance(std::chrono::seconds(3));
  TE::ClickBtnProfile profile;
  hub->PushEvent(profile);
  // 5 and 3 seconds make 8: pushing the first event did not restart the timer. A result of 3 would
  // mean that it had.
  EXPECT_EQ(Int(Last(), "time"), 8);
}

TEST_F(CatalogueThroughHub, TheStoresPictureReportGoesOutWithANullWeightWhenThereIsNone) {
  Boot();
  HubStoreAnalytics store;
  ImageInfo info;
  info.source = ImageInfo::SEAART_SEARCH;
  info.renderId = 31;
  // No similarity is set on the picture, so its weight is null.
  store.PushNewImgGenerate(info);
  ASSERT_EQ(Last().name, "new_img_generate");
  EXPECT_EQ(Int(Last(), "img_id"), 31);
  EXPECT_EQ(Text(Last(), "img_status"), "seaart");
  // The event holds "weight_fit" with a null value, but the SDK gets no such parameter: null
  // values are dropped on the way out.
  EXPECT_EQ(engine::FakeAnalyticsSdk::FindParam(Last(), "weight_fit"), nullptr);

  Shutdown(true);
  // The same store object is used after the hub is gone, so it must look for the hub at each push
  // and not keep a pointer from the first one.
  store.PushNewImgGenerate(info);  // no hub: dropped, logged
  EXPECT_TRUE(Logged(engine::LogType::Warning, "new picture not reported: no services hub"));
}

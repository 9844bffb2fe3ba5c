// The picture results through the real scene against an in-process sorrel-server and the desktop
// adverts: which requests offer an interstitial, what a regenerate asks for and takes off the
// balance, which picture makes her and which joins her, new looks that replace or add, lists with
// nothing usable or only one picture, and the persona re-roll's counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "companion/CharacteristicLayout.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/EconomyConfig.h"
#include "data/EconomyIAPConfig.h"
#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/ImageInfo.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTest.h"
#include "services/ServicesController.h"
#include "support/E2ETest.h"
#include "support/GameSession.h"

namespace {

using ZEV::PlayerSecret;

constexpr const char* WIZARD = "UI/ScreenNewGF2";
constexpr const char* ONE = "UI/ScreenResultOne";
constexpr const char* MULTI = "UI/ScreenResultMulti";
constexpr const char* BUSY = "UI/Popups/PopupLoading";
constexpr const char* ADVERT = "Ads/Advert";
constexpr const char* ADVERT_CLOSE = "Ads/Advert/BtnClose";
constexpr const char* GENERATE = "/api/girlfriend/generate-image";

bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }

// The texture is what makes the picture usable to the result screens: the test of unusable lists
// drops it from such a picture, and Init then passes that picture over.
std::shared_ptr<ZEV::ImageInfo> Picture(const std::string& url, int64_t renderId) {
  auto info = std::make_shared<ZEV::ImageInfo>();
  info->imageUrl = url;
  info->renderId = renderId;
  info->texture = std::make_shared<engine::media::Texture>(40, 60);
  return info;
}

ZEV::ListImageInfo List(std::vector<std::shared_ptr<ZEV::ImageInfo>> pictures) {
  return ZEV::ListImageInfo(std::move(pictures));
}

class CreationResultsE2E : public sorrel_test::E2ETest {
protected:
  // Leaves the wizard open with a name typed and a style tapped, so a test can go straight to a
  // generate button. A failed ASSERT here ends the set-up, and gtest then skips the test body.
  void SetUp() override {
    E2ETest::SetUp();
    s = std::make_unique<sorrel_test::GameSession>(server.BaseUrl());
    ASSERT_TRUE(s->RunUntil([] { return Shown("Loading/PopupTerms/MainPanel/BtnAccept"); }, 5)) << "terms";
    ASSERT_TRUE(engine::ui::Click(nullptr, "Loading/PopupTerms/MainPanel/BtnAccept"));
    ASSERT_TRUE(s->RunUntil([] { return Shown(std::string(WIZARD) + "/Styles/Content/Card_realistic"); }, 15));
    s->Run(2);
    game = ZEV::Pool::Get<ZEV::Game>();
    player = ZEV::Pool::Get<PlayerSecret>();
    hub = ::Controllers::Get<ZEV::ServicesController>();
    ASSERT_TRUE(engine::ui::Type(nullptr, std::string(WIZARD) + "/InputName", "Mia"));
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/Styles/Content/Card_realistic"));
  }
  void TearDown() override {
    // The session goes first, in reverse of SetUp, because it was built on the address of the base
    // fixture's server. The plain pointers below it own nothing.
    s.reset();
    E2ETest::TearDown();
  }
  // Taps and steps until the busy popup has come and gone.
  void TapAndSettle(const std::string& path) {
    // An ASSERT in a helper like this leaves only the helper, so the test that called it goes on
    // after a failed tap.
    ASSERT_TRUE(engine::ui::Click(nullptr, path)) << path;
    // Gives the busy popup time to come up. Without this step the wait below could find no popup
    // in the first frame and end before the request had begun.
    s->Run(0.2f);
    ASSERT_TRUE(s->RunUntil([] { return !Shown(BUSY); }, 40)) << "the request settles";
  }
  // Plays the open advert to its end and closes it.
  void WatchAdvert() {
    // The close button is the sign that the advert can be ended, so the wait is for the button and
    // not for the advert itself.
    ASSERT_TRUE(s->RunUntil([] { return Shown(ADVERT_CLOSE); }, 10)) << "the advert plays";
    ASSERT_TRUE(engine::ui::Click(nullptr, ADVERT_CLOSE));
    s->Run(0.5f);
  }
  engine::JsonNode LastAsk() {
    // Reads the newest generate request. With none sent yet the node is empty, and a body that
    // does not parse gives a discarded node instead of an exception.
    auto asks = server.Control().RequestsTo(GENERATE);
    return asks.empty() ? engine::JsonNode() : engine::JsonNode::parse(asks.back().body, nullptr, false);
  }
  // A companion of the player's, current, with the given pictures.
  std::shared_ptr<ZEV::GirlFriend> Her(std::vector<std::string> pictures) {
    auto her = std::make_shared<ZEV::GirlFriend>();
    // The companion is put into the player's data without asking the server, so this made-up id
    // has to match the save-image route that the new-looks test sets up.
    her->id = 77;
    her->firstName = "Ada";
    for (const auto& url : pictures) her->AddNewImageUrl(url);
    // The list and curGF share one object, so a picture saved through the current companion also
    // shows in the pointer returned here.
    player->listGirlFriend.push_back(her);
    player->curGF = her;
    return her;
  }

  std::unique_ptr<sorrel_test::GameSession> s;
  ZEV::Game* game = nullptr;
  PlayerSecret* player = nullptr;
  ZEV::ServicesController* hub = nullptr;
};

}  // namespace

TEST_F(CreationResultsE2E, OnlyOnePictureRequestsOfferAnInterstitialAndTheirRegenerateAsksAgain) {
  ASSERT_TRUE(s->RunUntil([&] { return hub->IsCanShowFullAds(); }, 10)) << "an interstitial is ready";
  // Takes the cool-down away, so that when no advert comes for two pictures, the number of
  // pictures is the reason and not the time since the last advert.
  game->timeDelayFullAds = 0;

  TapAndSettle(std::string(WIZARD) + "/BtnGen2");
  ASSERT_TRUE(Shown(MULTI));
  EXPECT_FALSE(Shown(ADVERT)) << "two pictures offer no interstitial";
  EXPECT_EQ(hub->GetEventCount("watch_full_ads"), 0);
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/BtnBack"));
  ASSERT_TRUE(s->RunUntil([] { return Shown(WIZARD); }, 2));

  // A plain click and not TapAndSettle, because the advert has to be watched and closed before the
  // result can be waited for.
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/BtnGen1"));
  s->Run(0.5f);
  EXPECT_TRUE(Shown(ADVERT)) << "one picture offers it";
  WatchAdvert();
  ASSERT_TRUE(s->RunUntil([] { return Shown(ONE) && !Shown(BUSY); }, 40));
  EXPECT_EQ(hub->GetEventCount("watch_full_ads"), 1);
  EXPECT_EQ(LastAsk().value("size", 0), 1);
  // The fallback is the opposite of the expected value, here and in the other isRegenerate checks,
  // so a request that lacks the field fails the test.
  EXPECT_EQ(LastAsk().value("isRegenerate", true), false);

  // Inside the cool-down no interstitial comes.
  game->timeDelayFullAds = 1e6f;
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(ONE) + "/BtnBack"));
  ASSERT_TRUE(s->RunUntil([] { return Shown(WIZARD); }, 2));
  TapAndSettle(std::string(WIZARD) + "/BtnGen1");
  EXPECT_FALSE(Shown(ADVERT));
  EXPECT_TRUE(Shown(ONE));
  // Still the 1 from the advert watched above: a generate inside the cool-down adds nothing to the
  // count.
  EXPECT_EQ(hub->GetEventCount("watch_full_ads"), 1);

  // Regenerate: a rewarded advert, then the remembered prompt and style with isRegenerate true.
  const size_t asked = server.Control().CountRequests(GENERATE);
  ASSERT_TRUE(s->RunUntil([&] { return hub->IsRewardLoaded(); }, 10));
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(ONE) + "/BtnReGen"));
  WatchAdvert();
  // The wait needs a request beyond those counted before the tap. The missing busy popup alone
  // would also be true before the regenerate had sent anything.
  ASSERT_TRUE(s->RunUntil([&] { return server.Control().CountRequests(GENERATE) > asked && !Shown(BUSY); }, 40));
  const auto ask = LastAsk();
  EXPECT_EQ(ask.value("isRegenerate", false), true);
  EXPECT_EQ(ask.value("size", 0), 1);
  EXPECT_EQ(ask.value("style", ""), player->lastestStyle);
  EXPECT_EQ(ask.value("prompt", ""), player->lastestPrompt);
  EXPECT_EQ(hub->GetEventCount("regenerate_image"), 1);
}

TEST_F(CreationResultsE2E, BothPicturesKeptMakeHerFromPictureTwoAndGivePictureOneToHer) {
  TapAndSettle(std::string(WIZARD) + "/BtnGen2");
  auto* multi = ZEV::Pool::Get<ZEV::ScreenResultMulti>();
  ASSERT_TRUE(Shown(MULTI));
  ASSERT_EQ(multi->Result().data.size(), 2u);
  // The ids are positions in the result list, counted from 0, so BtnPhoto1 stands for 0 and
  // BtnPhoto2 for 1. Both pictures start out selected.
  EXPECT_EQ(multi->ListIdChoose(), (std::vector<int>{0, 1}));
  // The addresses are copied before OK is tapped, so the checks after the save do not depend on
  // what the screen still holds.
  const std::string first = multi->Result().data[0]->imageUrl.value_or("");
  const std::string second = multi->Result().data[1]->imageUrl.value_or("");
  // Tapping picture 1 twice leaves it selected; both off leaves OK unusable.
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/BtnPhoto1"));
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/BtnPhoto2"));
  EXPECT_FALSE(multi->btnOK->IsInteractable());
  // Both pictures go back on, since the checks on the avatar and on the kept picture need OK to be
  // tapped with the pair selected.
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/BtnPhoto2"));
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/BtnPhoto1"));
  EXPECT_TRUE(multi->btnOK->IsInteractable());

  TapAndSettle(std::string(MULTI) + "/BtnOK");
  // OK leads to two requests, one that creates her and one that keeps picture 1. The wait is
  // therefore for IsSaving to end and the main menu to show, not just for the busy popup to go.
  ASSERT_TRUE(s->RunUntil([&] { return !multi->IsSaving() && Shown("UI/ScreenMainMenu"); }, 20));
  ASSERT_EQ(player->listGirlFriend.size(), 1u);
  auto her = player->listGirlFriend.front();
  const auto made = server.Control().RequestsTo("/api/girlfriend");
  // The path is matched whole and not as a prefix: the generate-image and save-image requests of
  // this run begin with the same text and are not counted here.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(engine::JsonNode::parse(made[0].body, nullptr, false).value("avatarUrl", ""), second) << "made from picture 2";
  EXPECT_EQ(her->CountImages(), 2);
  EXPECT_TRUE(std::find(her->listImageUrl.begin(), her->listImageUrl.end(), first) != her->listImageUrl.end());
  const auto kept = server.Control().RequestsTo("/api/girlfriend/" + std::to_string(her->id) + "/save-image");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].body.find(first), std::string::npos) << "picture 1 joined her";
  EXPECT_EQ(hub->GetEventCount("click_ok_gen2img"), 1);
}

TEST_F(CreationResultsE2E, ARejectedKeepAfterHerCreationEndsTheRunWithOkBackAndHerProfileOpen) {
  TapAndSettle(std::string(WIZARD) + "/BtnGen2");
  ASSERT_TRUE(Shown(MULTI));
  sorrel::server::RouteFault flooded;
  flooded.status = 429;
  // Set after the pictures are generated and on this route alone, so creating her still succeeds
  // and only the second step of the save is refused. The {id} pattern is needed because her id is
  // not known yet.
  server.Control().SetFault("/api/girlfriend/{id}/save-image", flooded);
  auto* multi = ZEV::Pool::Get<ZEV::ScreenResultMulti>();
  TapAndSettle(std::string(MULTI) + "/BtnOK");
  ASSERT_TRUE(s->RunUntil([&] { return !multi->IsSaving() && !Shown(BUSY); }, 20));
  ASSERT_EQ(player->listGirlFriend.size(), 1u);
  // Creation gave her picture 2, and the refused request would have added picture 1, so the count
  // is 1 where a full run ends with 2.
  EXPECT_EQ(player->listGirlFriend.front()->CountImages(), 1) << "picture 1 was not kept";
  EXPECT_EQ(hub->GetEventCount("click_ok_gen2img"), 0) << "the run ended early";
  EXPECT_TRUE(multi->btnOK->IsInteractable());
  EXPECT_TRUE(Shown("UI/ScreenMainMenu")) << "she is not left behind, where OK would make her twin";
}

TEST_F(CreationResultsE2E, ARegenerateOfThePairTakesItsPriceOffTheLocalBalanceAtOnce) {
  TapAndSettle(std::string(WIZARD) + "/BtnGen2");
  ASSERT_TRUE(Shown(MULTI));
  // The price is written into the live configuration before the regenerate, so the amount taken
  // off is known whatever the server would charge.
  auto* config = ZEV::Pool::Get<ZEV::GameConfig>();
  auto price = std::make_shared<ZEV::EconomyIAPConfig>();
  price->code = "generate_2";
  price->prices.push_back({PlayerSecret::CurrencyType::gold, 30});
  config->economyDataConfig->config.generate2PictureCost = price;
  player->SetCurrency(PlayerSecret::CurrencyType::gold, 100);
  auto* multi = ZEV::Pool::Get<ZEV::ScreenResultMulti>();
  // Called directly, so no button is tapped and no advert is watched in this test.
  multi->Regenerate();
  // The answer's frame: before the balance refresh replaces the figure.
  ASSERT_TRUE(s->RunUntil([&] { return player->GetCurrency(PlayerSecret::CurrencyType::gold) != 100; }, 30));
  // The starting 100 less the price of 30 leaves 70.
  EXPECT_EQ(player->GetCurrency(PlayerSecret::CurrencyType::gold), 70);
  EXPECT_TRUE(multi->btnReGen->IsInteractable());
  // Unlike the single picture's regenerate, the pair's sends isRegenerate as false, with a size of
  // 2.
  EXPECT_EQ(LastAsk().value("isRegenerate", true), false);
  EXPECT_EQ(LastAsk().value("size", 0), 2);

  // With no price the label stays empty and nothing is taken off locally.
  config->economyDataConfig->config.generate2PictureCost = std::make_shared<ZEV::EconomyIAPConfig>();
  // Lets the first regenerate finish, balance refresh included, before the balance is set to 100
  // again. A late refresh would otherwise overwrite that figure in the middle of the second half.
  s->RunUntil([&] { return !Shown(BUSY); }, 10);
  s->Run(1);
  player->SetCurrency(PlayerSecret::CurrencyType::gold, 100);
  const size_t asked = server.Control().CountRequests(GENERATE);
  multi->Regenerate();
  ASSERT_TRUE(s->RunUntil([&] { return server.Control().CountRequests(GENERATE) > asked && !Shown(BUSY); }, 30));
  // By now the server's refresh may have replaced the 100, so no exact figure can be expected. A
  // balance of 70 would mean that the old price of 30 had been taken off again.
  EXPECT_NE(player->GetCurrency(PlayerSecret::CurrencyType::gold), 70);
}

TEST_F(CreationResultsE2E, NewLooksReplaceTheEditedPictureAndAddTheOther) {
  auto her = Her({"http://x/a.png", "http://x/b.png"});
  // The server knows her under this id, so keeping a picture is answered.
  sorrel::server::RouteFault ok;
  ok.status = 200;
  server.Control().SetFault(R"(/api/girlfriend/77/save-image)", ok);
  // Marks the second of her two pictures as the one being edited. The save uses this mark to find
  // the entry to replace.
  game->SetCurrentPhotoEditing("http://x/b.png");
  auto* multi = ZEV::Pool::Get<ZEV::ScreenResultMulti>();
  auto* ui = ZEV::Pool::Get<ZEV::UIGroup>();
  // Init fills the screen and says whether there is anything to show, so it comes before
  // ShowScreen. The false marks a new look for the current companion, where a first creation
  // passes true.
  ASSERT_TRUE(multi->Init(false, List({Picture("http://x/one.png", 1), Picture("http://x/two.png", 2)})));
  ui->ShowScreen(multi);
  s->Run(1);
  EXPECT_FALSE(Shown(std::string(MULTI) + "/Characteristic/BtnNewEgo")) << "no re-roll for a new look";
  TapAndSettle(std::string(MULTI) + "/BtnOK");
  ASSERT_TRUE(s->RunUntil([&] { return !multi->IsSaving(); }, 20));
  // She starts with a and b, and b is being edited. Picture 2 takes b's place, giving a, two;
  // picture 1 then goes on the end, giving a, two, one.
  EXPECT_EQ(her->listImageUrl, (std::vector<std::string>{"http://x/a.png", "http://x/two.png", "http://x/one.png"}));
  // The mark is cleared by the save, so it no longer points at b.png, which has left her list.
  EXPECT_TRUE(game->currentPhotoEditing().empty());
  EXPECT_TRUE(Shown("UI/ScreenMainMenu"));
  EXPECT_EQ(server.Control().CountRequests("/api/girlfriend"), 0u) << "a new look makes no companion";
}

TEST_F(CreationResultsE2E, ListsWithNothingUsableOpenNoScreenAndASinglePictureShowsAsPictureOne) {
  auto* one = ZEV::Pool::Get<ZEV::ScreenResultOne>();
  auto* multi = ZEV::Pool::Get<ZEV::ScreenResultMulti>();
  auto bare = Picture("http://x/bare.png", 5);
  // Its address and render id stay, so the missing texture alone makes this picture unusable.
  bare->texture.reset();
  EXPECT_FALSE(one->Init(true, ZEV::ListImageInfo()));
  EXPECT_FALSE(multi->Init(true, List({nullptr, bare})));

  // The usable picture is second in the list given. Dropping the bare one moves it to position 0,
  // so it is shown and selected as picture 1.
  ASSERT_TRUE(multi->Init(true, List({bare, Picture("http://x/only.png", 6)})));
  ZEV::Pool::Get<ZEV::UIGroup>()->ShowScreen(multi);
  s->Run(1);
  EXPECT_EQ(multi->Result().data.size(), 1u);
  EXPECT_EQ(multi->Result().data[0]->imageUrl, "http://x/only.png");
  EXPECT_EQ(multi->ListIdChoose(), (std::vector<int>{0}));
  EXPECT_FALSE(Shown(std::string(MULTI) + "/BtnPhoto2"));
  EXPECT_TRUE(multi->btnOK->IsInteractable());
}

TEST_F(CreationResultsE2E, ARerollToFourStarsUnderTheResetRuleSetsTheCounterBackToOne) {
  // Switches on the rule under which a four-star persona resets the counter. It has to be set
  // before the first re-roll.
  game->is4StarResetCountPersona = true;
  TapAndSettle(std::string(WIZARD) + "/BtnGen2");
  ASSERT_TRUE(Shown(MULTI));
  auto* layout = ZEV::Pool::Get<ZEV::ScreenResultMulti>()->characteristicLayout.Get();
  ASSERT_TRUE(layout);
  // Re-roll until a four-star persona comes (the server draws at random among the others).
  bool four = false;
  for (int i = 0; i < 12 && !four; ++i) {
    // Both values are taken before the tap, because the re-roll changes them. From a count of 3,
    // for example, a four-star draw gives 1 and any other draw gives 4.
    const int before = player->countCharacteristicNewEgo;
    const int32_t old = game->tempPersona;
    ASSERT_TRUE(s->RunUntil([&] { return hub->IsRewardLoaded(); }, 10));
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(MULTI) + "/Characteristic/BtnNewEgo"));
    WatchAdvert();
    // A changed key is a dependable sign of the answer because the server draws among the other
    // personas and so does not return the old one.
    ASSERT_TRUE(s->RunUntil([&] { return game->tempPersona != old && !Shown(BUSY); }, 10));
    const auto& list = game->listServerPersonality;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->key == game->tempPersona; });
    ASSERT_NE(it, list.end());
    four = (*it)->star == 4;
    EXPECT_EQ(player->countCharacteristicNewEgo, four ? 1 : before + 1);
    EXPECT_EQ(engine::ui::ShownText(nullptr, std::string(MULTI) + "/Characteristic/Info/CharName"), (*it)->name);
  }
  // The number of rounds depends on the draws, so only a lower bound can be checked.
  EXPECT_GE(hub->GetEventCount("reward_ad_new_characteristic"), 1);
}

TEST_F(CreationResultsE2E, TheOlderFormSendsBelowThePriceAndTwoPicturesOfferNoInterstitial) {
  auto* form = ZEV::Pool::Get<ZEV::ScreenNewGirlFriend>();
  // Sets the style by hand in place of a choice on the form; UpdateStyle then makes the form take
  // it up.
  player->currentStyle = "Realistic";
  player->currentKeyStyle = "realistic";
  form->UpdateStyle();
  form->HerNameIF()->SetText("Mia");
  form->PromptIF()->SetText("a girl in a garden");
  ZEV::Pool::Get<ZEV::UIGroup>()->ShowScreen(form);
  s->Run(1);
  // Forgets the requests made during start-up, so the count of 1 below belongs to this form's tap.
  server.Control().ClearRequests();
  player->SetCurrency(PlayerSecret::CurrencyType::gold, 0);  // below the price: the backend decides
  game->timeDelayFullAds = 1e6f;
  // A baseline, since the event may have been counted earlier. The long cool-down set above keeps
  // interstitials away, and the count must still not move for two pictures.
  const int missing = hub->GetEventCount("count_no_inter_generate");
  TapAndSettle("UI/ScreenNewGirlFriend/BtnGenMulti");
  EXPECT_EQ(server.Control().CountRequests(GENERATE), 1u);
  EXPECT_EQ(hub->GetEventCount("count_no_inter_generate"), missing) << "two pictures count nothing";
  EXPECT_TRUE(Shown(MULTI));
}

TEST_F(CreationResultsE2E, TheOlderFormsRandomFillNamesHerAndAsksForAPromptButFindsNoDeliberateStyle) {
  auto* form = ZEV::Pool::Get<ZEV::ScreenNewGirlFriend>();
  // Set before ShowScreen, because the random fill runs as the form is shown and would not see a
  // later change.
  game->isRandomFillNewGF = true;
  ZEV::Pool::Get<ZEV::UIGroup>()->ShowScreen(form);  // Show runs the random fill on the blank form
  ASSERT_TRUE(s->RunUntil([&] { return !form->PromptIF()->GetText().empty(); }, 5)) << "a served prompt";
  EXPECT_FALSE(form->HerNameIF()->GetText().empty());
  EXPECT_TRUE(form->BtnRndName()->gameObject()->ActiveSelf());
  // Gives a style that arrives after the prompt time to appear, so the empty field below is a
  // settled result.
  s->Run(1);
  EXPECT_EQ(form->StyleIF()->GetText(), "") << "the local server lists no style of that name";
  // The name and the prompt are filled by now, so the missing style is what keeps the form from
  // passing.
  EXPECT_FALSE(form->CheckFillData());
}

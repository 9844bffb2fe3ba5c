// The creation wizard's form on the stepped clock, with the shipped chip table and
// configuration, the hub over the scripted advert SDK and the toasts: chips and tabs, the prompt
// limit, the style cards (rebuilds, advert locks and their unlock), the form check and the card
// pictures' edge cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/GirlFriendStyle.h"
#include "companion/PopupListStyle.h"
#include "companion/PromptSuggest.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "core/ConfigLoader.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/io/Utf8.h"
#include "engine/kernel/NodePool.h"
#include "engine/media/Texture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "services/AdsConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/services_fixture.h"

using namespace ZEV;
using Kind = engine::FakeAdMediationSdk::Kind;

namespace {

// The tests drive the wizard, the older form and the style grid by clicks or direct calls, then
// read the widgets, the shared game and player objects and the hub's event counts. Style rows go
// in through InitData, which builds the cards, and a chosen card's key ends up in the form and in
// the game's blank companion. A locked card asks the hub for a rewarded advert, and a watched one
// raises the save event that a listener on the bus counts. isNewCreateGFUI decides which form
// takes the style, and it is on unless a test turns it off. Work spread over frames needs a Step
// before it can be checked.
constexpr const char* WIZARD = "UI/ScreenNewGF2";

// Counts save events on the bus, so a test can tell a single save from none or from a repeated
// one. It reports itself active only while its node is active in the scene.
class Saves : public engine::Behaviour, public IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override {
    if (gameEvent == EventList::SAVE_DATA) ++count;
  }
  int count = 0;
};

// Builds a style answer from key and name pairs, keeping their order, which is also the order of
// the cards. The data part is optional and has to be created before rows can be added.
StyleResponse Styles(const std::vector<std::pair<std::string, std::string>>& rows) {
  StyleResponse styles;
  styles.data.emplace();
  for (const auto& [key, value] : rows) {
    StyleResponse::M_Data::M_Row row;
    row.key = key;
    row.value = value;
    styles.data->rows.push_back(row);
  }
  return styles;
}

class CreationFormTest : public services_test::ServicesFixture {
public:
  static constexpr float FRAME = 0.1f;

  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    tweens = std::make_unique<engine::TweenSystem>(*app);
    config = ConfigLoader::LoadGameConfig();
    // The pool is given a plain pointer, while the config member of the fixture keeps the
    // ownership.
    Pool::Set<GameConfig>(config.get());
    // The game and the player are the pool's shared objects, so a flag a test sets here is the one
    // the widgets read.
    game = Pool::Get<Game>();
    game->EmptyGF = std::make_shared<GirlFriend>();
    game->isNewCreateGFUI = true;
    player = Pool::Get<PlayerSecret>();
    engine::Node* bus = app->GetScene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    hub = bus->AddChild("Services")->AddComponent<ServicesController>();
    auto cfg = std::make_shared<ServicesConfig>();
    cfg->ApplovinConfig = std::make_shared<AdsConfig>();
    // The tests make "reward-1" ready on the fake SDK, so the id here and the id there have to
    // match.
    cfg->ApplovinConfig->android = {"key", "inter-1", "banner-1", "reward-1"};
    hub->config = cfg;
    saves = bus->AddChild("Saves")->AddComponent<Saves>();
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(app->GetScene(), "UI");
    canvas->GetNode()->AddComponent<UIGroup>()->canvas = canvas;
    wizard = ScreenNewGF2::Create(canvas->GetNode());
    form = ScreenNewGirlFriend::Create(canvas->GetNode());
    engine::Node* popups = engine::ui::CreateStretchedNode(canvas->GetNode(), "Popups")->GetNode();
    popups->AddComponent<GroupPopup>();
    grid = PopupListStyle::Create(popups);
    engine::ui::Canvas* toasts = engine::ui::CreateCanvas(app->GetScene(), "Toasts", 70);
    toasts->GetNode()->AddComponent<ToastGroup>();
    toast = ToastNotify::Create(toasts->GetNode());
    // The whole tree, popups and toasts included, stands before the scene is activated, and the
    // Step after it runs the first three frames.
    app->GetScene().Activate();
    Step();
  }
  void TearDown() override {
    // The scene goes first, while the tween and UI systems its components may use still exist.
    // Those two were built on the app, so they go before it.
    app->GetScene().Clear();
    tweens.reset();
    ui.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  void Step(float seconds = 3 * FRAME) {
    // The small margin keeps float rounding from adding a frame: the default 0.3 s runs at t = 0,
    // 0.1 and 0.2, three frames, and a full second runs ten.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) app->Step(FRAME);
  }
  // Finds a card by its style key, not its shown name. It gives null when no such card is in the
  // tree, which the tests use to check that a card is gone.
  GirlFriendStyle* Card(const std::string& key) {
    engine::Node* node = engine::ui::FindNode(nullptr, std::string(WIZARD) + "/Styles/Content/Card_" + key);
    return node ? node->GetComponent<GirlFriendStyle>() : nullptr;
  }
  std::string Prompt() const { return wizard->InputPrompt()->GetText(); }
  std::string ToastText() const { return toast->TxtContent() ? toast->TxtContent()->GetText() : ""; }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<GameConfig> config;
  Game* game = nullptr;
  PlayerSecret* player = nullptr;
  ServicesController* hub = nullptr;
  Saves* saves = nullptr;
  ScreenNewGF2* wizard = nullptr;
  ScreenNewGirlFriend* form = nullptr;
  PopupListStyle* grid = nullptr;
  ToastNotify* toast = nullptr;
};

TEST_F(CreationFormTest, ChipsAppendOrReplaceAndFiveShortOnesShow) {
  ASSERT_EQ(wizard->Pager()->PageCount(), 3);
  ASSERT_EQ(wizard->ListPromptShort().size(), 8u);
  wizard->Show();
  int shown = 0;
  // Each chip's own active flag is read, so chips that exist but are hidden do not count: eight
  // are made and five are on.
  for (PromptSuggest* chip : wizard->ListPromptShort()) shown += chip->gameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);

  // Starting from an empty prompt, the first chip goes in without a leading comma.
  wizard->InputPrompt()->SetText("");
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/Pages/Content/Page0/Chip_look_freckles"));
  EXPECT_EQ(Prompt(), "freckles");
  wizard->OnClickPrompt(engine::ui::FindNode(nullptr, std::string(WIZARD) + "/Pages/Content/Page0/Chip_look_smile")
                            ->GetComponent<PromptSuggest>(),
                        true);
  EXPECT_EQ(Prompt(), "freckles, a warm smile");
  // A short chip replaces the whole prompt, unlike the chips on the pages, which append to it.
  PromptSuggest* box = wizard->ListPromptShort().front();
  wizard->OnClickPrompt(box, true);
  EXPECT_EQ(Prompt(), box->content);
  // The two page chips and the short chip feed separate counters, hence two and one.
  EXPECT_EQ(hub->GetEventCount("count_tag_prompt_click"), 2);
  EXPECT_EQ(hub->GetEventCount("count_box_prompt_click"), 1);
  wizard->OnClickPrompt(box, false);  // no analytics
  EXPECT_EQ(hub->GetEventCount("count_box_prompt_click"), 1);
}

TEST_F(CreationFormTest, ThePromptKeepsAThousandCodePointsAndCountsThem) {
  // One letter each of 1, 2, 3 and 4 bytes. The limit counts code points, so 1200 copies are cut
  // to 1000 letters, which is 1000 bytes for the first and 4000 for the last.
  const std::vector<std::string> units = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const std::string& unit : units) {
    std::string text;
    for (int i = 0; i < 1200; ++i) text += unit;
    wizard->InputPrompt()->SetText(text);
    EXPECT_EQ(engine::Utf8::CountCodePoints(Prompt()), 1000u) << unit.size();
    EXPECT_EQ(Prompt().size(), 1000u * unit.size());
    EXPECT_EQ(wizard->CountTxtPrompt()->GetText(), "1000/1000");
  }
  // Four bytes but three code points, and the counter shows three.
  wizard->InputPrompt()->SetText("ab\xC3\xA9");
  EXPECT_EQ(wizard->CountTxtPrompt()->GetText(), "3/1000");
}

TEST_F(CreationFormTest, TabsFollowThePagerAndTheTitleStripMovesAtTheEnds) {
  wizard->Show();
  // Looks the tab's label up anew on each call, so it reads the colour of that moment; the flag
  // lets it find an inactive label too.
  auto colour = [&](int i) {
    return engine::ui::FindNode(nullptr, std::string(WIZARD) + "/Tabs/Tab" + std::to_string(i))
        ->GetComponentInChildren<engine::ui::Text>(true)
        ->GetColor();
  };
  EXPECT_EQ(colour(0), wizard->m_ColorTagOn);
  ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/Tabs/Tab2"));
  // A second of frames lets the pager finish its move before the page, the colours and the strip
  // are read.
  Step(1);
  EXPECT_EQ(wizard->Pager()->CurrentPage(), 2);
  EXPECT_EQ(colour(2), wizard->m_ColorTagOn);
  EXPECT_EQ(colour(0), wizard->m_ColorTagOff);
  EXPECT_FLOAT_EQ(wizard->ContentTagTitle()->AnchoredPosition().x, -190);
  // The middle page is reached from the last one on purpose: the strip is at -190 by then, so a
  // move caused by page 1 would show.
  wizard->Pager()->GoToPage(1);
  Step(1);
  EXPECT_FLOAT_EQ(wizard->ContentTagTitle()->AnchoredPosition().x, -190);  // the middle page leaves it
  wizard->Pager()->GoToPage(0);
  Step(1);
  EXPECT_FLOAT_EQ(wizard->ContentTagTitle()->AnchoredPosition().x, 0);
}

TEST_F(CreationFormTest, CardsAreRebuiltInOrderAndShowChoosesTheFirst) {
  wizard->InitData(Styles({{"anime", "Anime"}, {"realistic", "Realistic"}}));
  Step();
  ASSERT_EQ(wizard->ListStyle().size(), 2u);
  ASSERT_TRUE(Card("realistic"));
  EXPECT_EQ(Card("realistic")->StyleName(), "Realistic");
  // The picture is looked up by the style's name, "Anime", while the node path uses the key,
  // "anime".
  EXPECT_EQ(engine::ui::ShownImage(nullptr, std::string(WIZARD) + "/Styles/Content/Card_anime/PictureBox/Picture"),
            "Anime");
  wizard->Show();
  EXPECT_EQ(wizard->Style(), "anime");
  EXPECT_EQ(game->EmptyGF->style, "anime");
  // Both fields hold the same companion object, not two equal ones.
  EXPECT_EQ(game->trackingGF, game->EmptyGF);
  Card("realistic")->ClickCard();
  EXPECT_EQ(wizard->Style(), "realistic");
  EXPECT_TRUE(Card("realistic")->IsChosen());
  EXPECT_FALSE(Card("anime")->IsChosen());
  EXPECT_EQ(player->currentKeyStyle, "realistic");

  // A rebuild keeps the chosen key chosen; the old cards are gone from the paths at once.
  wizard->InitData(Styles({{"realistic", "Realistic"}, {"comic", "Comic"}}));
  // No frame runs between the rebuild and this check, so an old card that was only marked for
  // later removal would still be found.
  EXPECT_FALSE(Card("anime"));
  EXPECT_TRUE(Card("realistic")->IsChosen());
  EXPECT_FALSE(Card("comic")->IsChosen());
  Step();
  std::vector<GirlFriendStyle*> cards;
  // Inactive children are included, so an old card left hidden under the content would raise the
  // count above two.
  engine::ui::FindNode(nullptr, std::string(WIZARD) + "/Styles/Content")->GetComponentsInChildren(cards, true);
  EXPECT_EQ(cards.size(), 2u);
  // The old cards went back to the node pool and came out again: none was destroyed or made anew.
  engine::Node* templ = engine::ui::FindNode(nullptr, std::string(WIZARD) + "/StyleTemplate");
  ASSERT_TRUE(templ);
  // The first build made two cards. The second needed two as well and took the parked ones, so the
  // total stays at two and none is idle.
  EXPECT_EQ(engine::NodePool::Of(*templ->GetScene()).CountMade(templ), 2);
  EXPECT_EQ(engine::NodePool::Of(*templ->GetScene()).CountIdle(templ), 0);

  // Clearing empties the style, its mark and the prompt, but the name field holds a name
  // afterwards.
  wizard->ClearFill();
  EXPECT_EQ(wizard->Style(), "");
  EXPECT_FALSE(Card("realistic")->IsChosen());
  EXPECT_FALSE(wizard->InputName()->GetText().empty());
  EXPECT_EQ(Prompt(), "");
}

TEST_F(CreationFormTest, ChosenMarksFadeInOverASecond) {
  wizard->InitData(Styles({{"anime", "Anime"}}));
  wizard->Show();
  auto* mark = engine::ui::FindNode(nullptr, std::string(WIZARD) + "/Styles/Content/Card_anime/Choose")
                   ->GetComponent<engine::ui::Image>();
  // Halfway through the fade the alpha lies somewhere in the middle. The wide bounds allow for
  // frame steps, and the next 0.7 s go past the full second.
  Step(0.5f);
  EXPECT_GT(mark->GetColor().a, 0.2f);
  EXPECT_LT(mark->GetColor().a, 0.8f);
  Step(0.7f);
  EXPECT_FLOAT_EQ(mark->GetColor().a, 1);
}

TEST_F(CreationFormTest, LocksShowOnlyWhileTheRunUnlocksByAdvert) {
  for (bool unlockModel : {false, true}) {
    game->isAdsUnlockModel = unlockModel;
    // The flag is set before the cards are built, and every pass rebuilds them, so the lock is
    // checked on fresh cards. Only fantasy follows the flag, while anime is free either way.
    wizard->InitData(Styles({{"anime", "Anime"}, {"fantasy", "Fantasy"}}));
    EXPECT_FALSE(Card("anime")->IsAdsLock());
    EXPECT_EQ(Card("fantasy")->IsAdsLock(), unlockModel);
  }
  // The loop ends with the flag on, so it is turned off again and the cards are rebuilt without
  // locks.
  game->isAdsUnlockModel = false;
  wizard->InitData(Styles({{"fantasy", "Fantasy"}}));
  Card("fantasy")->ClickCard();  // no lock: chosen at once
  EXPECT_EQ(wizard->Style(), "fantasy");
}

TEST_F(CreationFormTest, ALockedCardIsUnlockedByAWatchedAdvertOnceAndNeverChosenByIt) {
  game->isAdsUnlockModel = true;
  Step();
  wizard->InitData(Styles({{"anime", "Anime"}, {"fantasy", "Fantasy"}}));
  wizard->Show();
  // Anime is the first card and has no lock, so Show chooses it; the later checks rely on it
  // staying chosen while fantasy is being unlocked.
  ASSERT_EQ(wizard->Style(), "anime");

  // Skipped: still locked, nothing saved.
  ads->SetReady(Kind::Rewarded, "reward-1");
  Card("fantasy")->ClickCard();
  ads->Skip();
  Step();
  EXPECT_TRUE(Card("fantasy")->IsAdsLock());
  EXPECT_EQ(saves->count, 0);

  // Watched: unlocked and saved once, not chosen; the next tap chooses it.
  ads->SetReady(Kind::Rewarded, "reward-1");
  Card("fantasy")->ClickCard();
  ads->Complete();
  Step();
  EXPECT_FALSE(Card("fantasy")->IsAdsLock());
  EXPECT_EQ(wizard->Style(), "anime");
  // The player keeps the style's name, "Fantasy", not its key, and the lock of a rebuilt card is
  // worked out from that name.
  EXPECT_EQ(player->listStyleAdsUnlock, std::vector<std::string>{"Fantasy"});
  EXPECT_EQ(saves->count, 1);
  EXPECT_EQ(hub->GetEventCount("reward_ad_unlockmodel"), 1);
  Card("fantasy")->ClickCard();
  EXPECT_EQ(wizard->Style(), "fantasy");

  // The unlock is worked out from the stored name after a rebuild.
  wizard->InitData(Styles({{"fantasy", "Fantasy"}, {"cyberpunk", "Cyberpunk"}}));
  EXPECT_FALSE(Card("fantasy")->IsAdsLock());
  EXPECT_TRUE(Card("cyberpunk")->IsAdsLock());
  // Rebuilding the cards only reads the stored unlock, so the number of saves stays at one.
  EXPECT_EQ(saves->count, 1);
}

TEST_F(CreationFormTest, TheFormCheckWantsANameAPromptAndAStyle) {
  wizard->InitData(Styles({{"anime", "Anime"}}));
  struct Case {
    std::string name, prompt;
    bool chooseStyle;
    bool ok;
  };
  // The first row is complete, the next three each spoil one field, and the last has nothing.
  // Spaces and line breaks alone count as empty, for the name as for the prompt.
  const std::vector<Case> cases = {
      {"Mia", "a girl", true, true}, {"  ", "a girl", true, false},  {"Mia", " \n", true, false},
      {"Mia", "a girl", false, false}, {"", "", false, false},
  };
  for (const Case& c : cases) {
    // Drops the style chosen by the case before; without it the rows that choose none would still
    // have one.
    wizard->ClearFill();
    wizard->InputName()->SetText(c.name);
    wizard->InputPrompt()->SetText(c.prompt);
    if (c.chooseStyle) wizard->ChooseStyle(wizard->ListStyle().front());
    // The toast keeps its last text, so it is emptied first and any text found later comes from
    // this check.
    toast->SetContent("");
    EXPECT_EQ(wizard->CheckFillData(), c.ok) << "'" << c.name << "' '" << c.prompt << "'";
    EXPECT_EQ(ToastText(), c.ok ? "" : "Please fill all information!");
  }
}

TEST_F(CreationFormTest, ACardPictureWithAnEmptySideOrAZeroScaleShowsNothingAndKeepsTheAspect) {
  wizard->InitData(Styles({{"anime", "Anime"}}));
  GirlFriendStyle* card = Card("anime");
  // A picture of 200 by 100 sets the aspect to 2, the value each refused picture below has to
  // leave alone.
  card->SetTexture(engine::media::Texture::Solid(200, 100, engine::Color::White()));
  EXPECT_FLOAT_EQ(card->Aspect(), 2);
  card->SetTexture(nullptr);
  EXPECT_FALSE(card->Picture()->GetTexture());
  EXPECT_FLOAT_EQ(card->Aspect(), 2);
  card->SetTexture(engine::media::Texture::Solid(200, 0, engine::Color::White()));
  EXPECT_FALSE(card->Picture()->GetTexture());
  // The zero scale stays on the card, so the next picture has usable sides and is refused for the
  // scale alone. Had it been taken, the aspect would have become 3.
  card->gameObject()->GetComponent<engine::ui::RectTransform>()->SetLocalScale({0, 1});
  card->SetTexture(engine::media::Texture::Solid(300, 100, engine::Color::White()));
  EXPECT_FALSE(card->Picture()->GetTexture());
  EXPECT_FLOAT_EQ(card->Aspect(), 2);
}

TEST_F(CreationFormTest, TheOlderFormTakesItsStyleFromTheGridWhichSizesItsCellsByTheCanvas) {
  // With the flag off, the card tapped in the grid fills the older form and the wizard stays
  // empty.
  game->isNewCreateGFUI = false;
  const engine::ui::GridLayoutGroup* layout = grid->gridLayoutGroup.Get();
  EXPECT_FLOAT_EQ(layout->cellSize.x, 290);  // a 1080-wide canvas
  EXPECT_FLOAT_EQ(layout->cellSize.y, 380);
  EXPECT_FLOAT_EQ(layout->spacing.x, 50);

  // Hiding the closed grid leaves its body where it is.
  const engine::Vec2 before = grid->mainPanel->GetComponent<engine::ui::RectTransform>()->LocalPosition();
  grid->Hide();
  Step(1);
  EXPECT_EQ(grid->mainPanel->GetComponent<engine::ui::RectTransform>()->LocalPosition(), before);

  form->Show();
  EXPECT_FALSE(form->BtnRndName()->gameObject()->ActiveSelf());  // no random fill by default
  EXPECT_EQ(form->HerNameIF()->GetText(), "");
  grid->InitData(Styles({{"anime", "Anime"}, {"realistic", "Realistic"}}));
  grid->Show();
  Step(1);
  ASSERT_EQ(grid->Cards().size(), 2u);
  // The older form starts without a style, so opening the grid marks no card, unlike the wizard's
  // Show, which picks the first.
  for (GirlFriendStyle* card : grid->Cards()) EXPECT_FALSE(card->IsChosen());
  grid->Cards()[1]->ClickCard();
  Step(1);
  // Choosing a card closes the grid by itself; the second of frames before this lets it finish
  // closing.
  EXPECT_FALSE(grid->gameObject()->ActiveSelf());
  EXPECT_EQ(form->StyleIF()->GetText(), "Realistic");
  EXPECT_EQ(form->Style(), "realistic");
  EXPECT_EQ(game->EmptyGF->style, "realistic");
  EXPECT_EQ(wizard->Style(), "");  // the wizard is not in use

  // Not in the name list, so a random name can never equal it.
  const std::string typedName = "Xqzwname";
  form->HerNameIF()->SetText(typedName);
  // The name and the style are filled by now, so only the missing prompt makes the check fail.
  EXPECT_FALSE(form->CheckFillData());
  EXPECT_EQ(ToastText(), "Please fill all information!");
  std::string longPrompt;
  for (int i = 0; i < 1200; ++i) longPrompt += "\xC3\xA9";
  form->PromptIF()->SetText(longPrompt);
  EXPECT_EQ(engine::Utf8::CountCodePoints(form->PromptIF()->GetText()), 1000u);
  EXPECT_TRUE(form->CheckFillData());

  // The random fill replaces the name of an incomplete form, and leaves a complete one.
  game->isRandomFillNewGF = true;
  // The form is complete at this point, so the fill changes nothing and is not counted. Emptying
  // the prompt makes it incomplete, and the second call then replaces the name and counts once.
  form->RandomFill();
  EXPECT_EQ(form->HerNameIF()->GetText(), typedName);
  form->PromptIF()->SetText("");
  form->RandomFill();
  EXPECT_NE(form->HerNameIF()->GetText(), typedName);
  EXPECT_FALSE(form->HerNameIF()->GetText().empty());
  EXPECT_EQ(hub->GetEventCount("count_random_name"), 1);
}

}  // namespace

// The persona widgets without a backend: the star row, the tag chips (reused, never destroyed,
// sized at the end of the frame), the information block of a locked persona, the card, the list
// screen built once from the shown personas, and the panel that shows the run's persona.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/CharacteristicInfo.h"
#include "companion/CharacteristicLayout.h"
#include "companion/CharacteristicStar.h"
#include "companion/CharacteristicTag.h"
#include "companion/GFCharacteristic.h"
#include "companion/ScreenCharacteristicList.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

using namespace ZEV;

namespace {

// The description is built from persona->name because the parameter has already been moved from.
// The lock flag isn't set here; a test that needs a locked persona sets it before handing the
// persona to a widget.
std::shared_ptr<PersonalityGF> Persona(int key, std::string name, std::string tag, int star, bool isShow = true) {
  auto persona = std::make_shared<PersonalityGF>();
  persona->key = key;
  persona->name = std::move(name);
  persona->tag = std::move(tag);
  persona->star = star;
  persona->description = "About " + persona->name;
  persona->isShow = isShow;
  return persona;
}

class PersonaViewsTest : public ::testing::Test {
public:
  // The pool is cleared before Game and PlayerSecret are fetched, so nothing set by an earlier
  // test carries over. The UI system is built on the app, and the scene is activated only once the
  // canvas and its group are in place.
  void SetUp() override {
    Pool::ClearAll();
    app = std::make_unique<engine::App>();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    game = Pool::Get<Game>();
    game->isHaveChatPersonalities = true;
    player = Pool::Get<PlayerSecret>();
    canvas = engine::ui::CreateCanvas(app->GetScene(), "UI");
    canvas->GetNode()->AddComponent<UIGroup>()->canvas = canvas;
    app->GetScene().Activate();
  }
  // The order runs against SetUp: the scene is emptied while the UI system and the app still
  // exist, then the UI system goes before the app it was built on. The game and player pointers
  // must not be used afterwards.
  void TearDown() override {
    app->GetScene().Clear();
    ui.reset();
    app.reset();
    Pool::ClearAll();
  }
  void Step(int frames = 2) {
    for (int i = 0; i < frames; ++i) app->Step(1.0f / 60);
  }
  // ListTag also returns the chips that are hidden, so the active flag decides what counts as
  // shown. The texts come back in list order.
  std::vector<std::string> Shown(const CharacteristicInfo& info) {
    std::vector<std::string> tags;
    for (CharacteristicTag* chip : info.ListTag())
      if (chip->gameObject()->ActiveSelf()) tags.push_back(chip->m_Content->GetText());
    return tags;
  }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  Game* game = nullptr;
  PlayerSecret* player = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(PersonaViewsTest, StarsLightTheirCountInTheLookOfThatCountClampedToTheRow) {
  CharacteristicStar* stars = CharacteristicStar::Create(canvas->GetNode());
  struct Case {
    int star, lit;
  };
  // All cases run on one widget, so a lower count must also switch off stars lit by the case
  // before, as with 2 followed by 0. The row has four stars: 9 lights four and -1 lights none.
  for (const Case c : {Case{2, 2}, Case{0, 0}, Case{4, 4}, Case{9, 4}, Case{-1, 0}}) {
    stars->SetStar(c.star);
    int lit = 0;
    for (const auto& image : stars->m_ListStar) lit += image->GetNode()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.lit) << c.star;
  }
  stars->SetStar(2);
  // The look is picked by the count, one below it in the table: two stars both take entry 1.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(stars->m_ListStar[static_cast<size_t>(i)]->GetColor(), stars->m_ListStarSpr[1]);
}

TEST_F(PersonaViewsTest, TagChipsAreReusedHiddenAndSizedToTheirLabelAtTheFrameEnd) {
  CharacteristicInfo* info = CharacteristicInfo::Create(canvas->GetNode(), {0, 0});
  auto three = Persona(1, "Ivy", "a, , b", 2);
  info->InitData(*three);
  // The tag text is split at commas and the blanks around each part are dropped. The empty middle
  // part of "a, , b" still gets its own chip, so three are shown.
  EXPECT_EQ(Shown(*info), (std::vector<std::string>{"a", "", "b"}));
  // A copy of the chip pointers, kept so that the list can be compared after the next persona is
  // loaded.
  const std::vector<CharacteristicTag*> made = info->ListTag();

  // One tag needs one chip of the three. The other two are only hidden, which is why the chip list
  // stays equal while Shown shrinks to one.
  auto one = Persona(2, "Zoe", "a much longer tag than the chip's least width", 1);
  info->InitData(*one);
  EXPECT_EQ(info->ListTag(), made) << "no chip made or destroyed";
  EXPECT_EQ(Shown(*info).size(), 1u);
  // The new width is in place only after a frame has run, so reading it straight after InitData
  // would be too early.
  Step();
  const float label = made[0]->m_Content->PreferredWidth();
  // A label above the least width gives the chip its own preferred width plus 40.
  EXPECT_FLOAT_EQ(made[0]->m_Img->GetRectTransform()->SizeDelta().x, label + 40);

  auto none = Persona(3, "Amy", "", 1);
  info->InitData(*none);
  EXPECT_EQ(Shown(*info), (std::vector<std::string>{""})) << "an empty tag text shows one empty chip";
  Step();
  // The reused chip also shrinks again: with an empty label it falls back to the least width, 158,
  // and keeps nothing of the long tag before it.
  EXPECT_FLOAT_EQ(made[0]->m_Img->GetRectTransform()->SizeDelta().x, 158);
}

TEST_F(PersonaViewsTest, ALockedPersonaShowsTheUnlockLineAndItsCardTheLock) {
  CharacteristicInfo* info = CharacteristicInfo::Create(canvas->GetNode(), {0, 0});
  GFCharacteristic* card = GFCharacteristic::Create(canvas->GetNode(), "Card");
  auto locked = Persona(4, "Nova", "Shy", 3);
  // The flag is set before InitData and Init, since both widgets take their state from the persona
  // at that call.
  locked->isLock = true;
  info->InitData(*locked);
  card->Init(*locked);
  EXPECT_FALSE(info->m_Description->GetNode()->ActiveSelf());
  EXPECT_TRUE(info->m_PlayToUnlock->GetNode()->ActiveSelf());
  EXPECT_TRUE(card->m_Lock->ActiveSelf());
  EXPECT_EQ(card->m_CharName->GetText(), "Nova");
  EXPECT_EQ(card->m_PhotoImg->GetColor(), card->m_PhotoFrame[2]);

  // The same block and card are loaded again, so an open persona has to undo what the locked one
  // left: the description returns and the lock goes off.
  auto open = Persona(5, "Lia", "Kind", 1);
  info->InitData(*open);
  card->Init(*open);
  EXPECT_TRUE(info->m_Description->GetNode()->ActiveSelf());
  EXPECT_EQ(info->m_Description->GetText(), "About Lia");
  EXPECT_FALSE(card->m_Lock->ActiveSelf());
}

TEST_F(PersonaViewsTest, TheListShowsTheListedPersonasOnceAndCountsAsBuiltOnlyWithACard) {
  ScreenCharacteristicList* list = ScreenCharacteristicList::Create(canvas->GetNode());
  Step();
  // An Init that finds no persona must not mark the list as built, or the screen would stay empty
  // after the personas arrive.
  list->Init();
  EXPECT_FALSE(list->IsInit()) << "no personas yet: the next open builds them";
  game->listServerPersonality = {Persona(1, "Ivy", "a", 1), Persona(2, "Hidden", "b", 2, false), Persona(3, "Zoe", "c", 4)};
  list->Init();
  EXPECT_TRUE(list->IsInit());
  ASSERT_EQ(list->Cards().size(), 2u);
  // Cards are named by the persona's key, not by their position: the second card is Card_3 because
  // key 2 is not shown.
  EXPECT_EQ(list->Cards()[0]->gameObject()->Name(), "Card_1");
  EXPECT_EQ(list->Cards()[1]->gameObject()->Name(), "Card_3");
  // Once the list counts as built, Init no longer reads the personas, so this late one gets no
  // card.
  game->listServerPersonality.push_back(Persona(4, "Late", "d", 1));
  list->Init();
  EXPECT_EQ(list->Cards().size(), 2u) << "built once a run";
}

TEST_F(PersonaViewsTest, ThePanelShowsTheRunsPersonaAndItsRerollOnlyForANewCompanion) {
  CharacteristicLayout* layout = CharacteristicLayout::Create(canvas->GetNode(), {0, 0});
  game->listServerPersonality = {Persona(1, "Ivy", "a, b", 2), Persona(2, "Zoe", "c", 4, false)};
  player->lastestHername = "Mia";
  // This is a key to look up, not a position: 2 finds Zoe, who sits at index 1.
  game->tempPersona = 2;
  // The first argument is what NumberImage later reports, and the second decides whether the
  // reroll button shows.
  layout->Init(2, true);
  EXPECT_TRUE(layout->m_BtnNewEgo->gameObject()->ActiveSelf());
  EXPECT_EQ(layout->m_TxtGFName->GetText(), "Mia");
  EXPECT_EQ(layout->m_Info->m_CharName->GetText(), "Zoe") << "a persona off the list screen still shows here";
  EXPECT_EQ(layout->NumberImage(), 2);

  // A key the list lacks leaves the panel as it was.
  game->tempPersona = 9;
  // The button follows the second argument even though key 9 is not found. Name and image number
  // keep their old values, so NumberImage stays 2 although 0 was passed.
  layout->Init(0, false);
  EXPECT_FALSE(layout->m_BtnNewEgo->gameObject()->ActiveSelf());
  EXPECT_EQ(layout->m_Info->m_CharName->GetText(), "Zoe");
  EXPECT_EQ(layout->NumberImage(), 2);

  // With personas off it does nothing at all.
  game->isHaveChatPersonalities = false;
  game->tempPersona = 1;
  // Key 1 is in the list, so only the switched-off flag can explain why Zoe stays.
  layout->Init(1, true);
  EXPECT_EQ(layout->m_Info->m_CharName->GetText(), "Zoe");
}

}  // namespace

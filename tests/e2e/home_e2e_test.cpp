// The home screens through the whole headless game against an in-process sorrel-server: two
// seeded companions on the start screen, a profile, a slot bought with gold once however often it
// is tapped, the slots after it, a break-up paid with a rewarded advert, and a second run on the
// same data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GroupPopup.h"
#include "core/Pool.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTest.h"
#include "home/GirlFriendCard.h"
#include "home/PopupConfirmBreakUp.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "support/E2ETest.h"
#include "support/GameSession.h"

namespace {

namespace GP = ZEV::EventList::GamePlay;

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* START = "UI/ScreenStart";
constexpr const char* PROFILE = "UI/ScreenMainMenu";
constexpr const char* UNLOCK = "/api/user/unlock-slot";
constexpr const char* BREAK_UP_OK = "UI/Popups/PopupConfirmBreakUp/MainPanel/Panel/BtnOK";
constexpr const char* ADVERT_CLOSE = "Ads/Advert/BtnClose";

bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
bool CreationShown() { return Shown("UI/ScreenNewGF2") || Shown("UI/ScreenNewGirlFriend"); }
std::string Slot(int row, int element) {
  return std::string(START) + "/Scroller/Content/GF " + std::to_string(row) + "/GFCard" + std::to_string(element);
}
ZEV::PlayerSecret& Player() { return *ZEV::Pool::Get<ZEV::PlayerSecret>(); }

// Distinct colours in a sample of the picture: a blank frame has one or two.
size_t Colours(const engine::media::Texture& picture) {
  std::set<uint32_t> seen;
  const auto& px = picture.Pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4 * 97)
    seen.insert(uint32_t(px[i]) << 24 | uint32_t(px[i + 1]) << 16 | uint32_t(px[i + 2]) << 8 | px[i + 3]);
  return seen.size();
}

// With SORREL_E2E_SHOTS set to a folder, the frames checked are kept there as PNGs.
void Keep(engine::SdlRenderer& renderer, const std::string& name) {
  if (const char* folder = std::getenv("SORREL_E2E_SHOTS")) renderer.SaveScreenshot(std::string(folder) + "/" + name);
}

class HomeE2E : public sorrel_test::E2ETest {
protected:
  // A first run up to the creation screen, logged in.
  void FirstRun(sorrel_test::GameSession& s) {
    ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil(CreationShown, 15)) << "creation screen";
  }
  // Two companions with pictures the server serves, then the start screen.
  void SeedTwoCompanions(sorrel_test::GameSession& s) {
    pictures = {server.Url(server.Control().AddPictureOfSize(12000)), server.Url(server.Control().AddPictureOfSize(14000)),
                server.Url(server.Control().AddPictureOfSize(16000))};
    ZEV::Pool::Get<ZEV::GamePlayGroup>()->SetPlayerData([this](ZEV::PlayerSecret& player) {
      const char* names[] = {"Mia", "Anastasia"};
      for (int i = 0; i < 2; ++i) {
        auto gf = std::make_shared<ZEV::GirlFriend>();
        gf->id = 5001 + i;
        gf->firstName = names[i];
        gf->style = "anime";
        gf->listImageUrl = {pictures[static_cast<size_t>(i)], pictures[2]};
        gf->avatar = gf->listImageUrl.front();
        player.listGirlFriend.push_back(gf);
      }
    });
    ZEV::EventController::RaiseEvent(GP::START_SCREEN);
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 5)) << "start screen";
  }
  static bool CardHasPicture(int row, int element) {
    engine::Node* card = engine::ui::FindNode(nullptr, Slot(row, element) + "/GFCard");
    auto* view = card ? card->GetComponent<ZEV::GirlFriendCard>() : nullptr;
    return view && view->ShownTexture();
  }

  std::vector<std::string> pictures;
};

TEST_F(HomeE2E, CardsProfileAGoldSlotBoughtOnceABreakUpAndASecondRun) {
  {
    sorrel_test::GameSession s(server.BaseUrl());
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_NE(renderer, nullptr);
    FirstRun(s);
    SeedTwoCompanions(s);
    const int64_t user = Player().userId;

    // 1. Both cards, with their avatars; the first one's profile.
    EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard"));
    EXPECT_TRUE(Shown(Slot(0, 2) + "/GFCard/NameTxtOverflow"));
    ASSERT_TRUE(s.RunUntil([] { return CardHasPicture(0, 1) && CardHasPicture(0, 2); }, 5)) << "avatars";
    s.Step();
    auto startFrame = renderer->ReadPixels();
    ASSERT_TRUE(startFrame);
    EXPECT_GT(Colours(*startFrame), 8u) << "the start screen is drawn";
    Keep(*renderer, "home-start.png");
    ASSERT_TRUE(engine::ui::Click(nullptr, Slot(0, 1) + "/GFCard/Btn"));
    ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 2));
    EXPECT_FALSE(Shown(START));
    EXPECT_EQ(Player().curGF->id, 5001);
    EXPECT_EQ(engine::ui::ShownText(nullptr, std::string(PROFILE) + "/NameTxt"), "Mia");
    EXPECT_NE(Player().curGF->storyGF, nullptr) << "she was given a story";
    auto* profile = ZEV::Pool::Get<ZEV::ScreenMainMenu>();
    ASSERT_TRUE(s.RunUntil([profile] { return profile->mainPhoto->GetTexture() != nullptr; }, 5)) << "her picture";
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(PROFILE) + "/BtnNext"));
    EXPECT_EQ(Player().curGF->avatar, pictures[2]);
    s.Step();
    auto profileFrame = renderer->ReadPixels();
    EXPECT_GT(Colours(*profileFrame), 8u) << "the profile is drawn";
    Keep(*renderer, "home-profile.png");

    // 2. Back; slot 2 tapped twice: one request, 50 gold, three slots, the creation screen.
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(PROFILE) + "/BtnBack"));
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 2));
    EXPECT_EQ(server.Balance(user, "gold"), 200);
    ASSERT_TRUE(engine::ui::Click(nullptr, Slot(1, 1) + "/AddNewBtn"));
    auto second = engine::ui::Click(nullptr, Slot(1, 1) + "/AddNewBtn");
    EXPECT_FALSE(second) << "the busy popup's backdrop takes the second tap";
    ASSERT_TRUE(s.RunUntil(CreationShown, 10)) << "creation screen after the unlock";
    s.Run(1);
    EXPECT_EQ(server.Control().CountRequests(UNLOCK), 1u);
    EXPECT_EQ(server.Balance(user, "gold"), 150);
    EXPECT_EQ(Player().SlotGirlFriendUnlocked(), 3);
    EXPECT_FLOAT_EQ(Player().GetCurrency(ZEV::PlayerSecret::CurrencyType::gold), 150);

    // 3. The start screen again: slot 2 is owned and free, slot 3 costs 80.
    ZEV::EventController::RaiseEvent(GP::START_SCREEN);
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 2));
    s.Step();
    EXPECT_TRUE(Shown(Slot(1, 1) + "/AddNewBtn/AddNewFree"));
    EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(1, 2) + "/AddNewBtn/AddNewCost/AddNewByCurrency/CostNewGF"), "80");

    // 4. The second companion's profile, then the break-up, paid with the desktop advert watched
    // to its end; the hearts play, then the start screen shows one card.
    ASSERT_TRUE(engine::ui::Click(nullptr, Slot(0, 2) + "/GFCard/Btn"));
    ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 2));
    EXPECT_EQ(Player().curGF->id, 5002);
    auto* hub = ::Controllers::Get<ZEV::ServicesController>();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(s.RunUntil([hub] { return hub->IsRewardLoaded(); }, 5)) << "a rewarded advert is ready";
    auto* popups = ZEV::Pool::Get<ZEV::GroupPopup>();
    auto* breakUp = popups->PopupConfirmBreakUp();
    ASSERT_TRUE(breakUp);
    popups->ShowPopup(breakUp);  // the settings popup that leads here comes with its own screens
    s.Run(0.5f);
    ASSERT_TRUE(engine::ui::Click(nullptr, BREAK_UP_OK));
    ASSERT_TRUE(s.RunUntil([] { return Shown(ADVERT_CLOSE); }, 10)) << "the advert plays to its end";
    EXPECT_EQ(Player().listGirlFriend.size(), 2u) << "nothing is dropped before the advert closes";
    ASSERT_TRUE(engine::ui::Click(nullptr, ADVERT_CLOSE));
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 3)) << "the start screen after the hearts";
    s.Step();
    ASSERT_EQ(Player().listGirlFriend.size(), 1u);
    EXPECT_EQ(Player().listGirlFriend.front()->id, 5001);
    EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard"));
    EXPECT_FALSE(Shown(Slot(0, 2) + "/GFCard")) << "one card left";
    EXPECT_EQ(hub->GetEventCount("break_up_gf"), 1);
  }
  {
    // A second run on the same folder keeps the one companion left and the slots. Her avatar never
    // loads: the preload still ends, and her card shows no picture.
    const std::string failing = pictures[2].substr(server.BaseUrl().size());  // Mia's avatar since "next"
    server.Control().FailPicture(failing, 100);
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 20)) << "start screen";
    EXPECT_TRUE(ZEV::Pool::Get<ZEV::ScreenStart>()->isDoneLoadAvatar);
    s.Run(1);
    ASSERT_EQ(Player().listGirlFriend.size(), 1u);
    EXPECT_EQ(Player().listGirlFriend.front()->id, 5001);
    EXPECT_EQ(Player().SlotGirlFriendUnlocked(), 3);
    EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard"));
    EXPECT_FALSE(Shown(Slot(0, 2) + "/GFCard"));
    EXPECT_FALSE(CardHasPicture(0, 1));
  }
}

TEST_F(HomeE2E, AGoldUnlockThatFailsUnlocksNothing) {
  sorrel_test::GameSession s(server.BaseUrl());
  FirstRun(s);
  SeedTwoCompanions(s);
  const int64_t user = Player().userId;
  auto* start = ZEV::Pool::Get<ZEV::ScreenStart>();
  struct Case {
    const char* name;
    sorrel::server::RouteFault fault;
  };
  sorrel::server::RouteFault broken, shortOfGold;
  broken.status = 500;
  broken.times = 1;
  shortOfGold.status = 402;
  shortOfGold.times = 1;
  for (const Case& c : {Case{"no result", broken}, Case{"rejected", shortOfGold}}) {
    server.Control().SetFault(UNLOCK, c.fault);
    ASSERT_TRUE(engine::ui::Click(nullptr, Slot(1, 1) + "/AddNewBtn")) << c.name;
    ASSERT_TRUE(s.RunUntil([start] { return !start->IsUnlockingWithGold(); }, 10)) << c.name;
    s.Run(0.5f);
    EXPECT_EQ(Player().SlotGirlFriendUnlocked(), 2) << c.name;
    EXPECT_FALSE(CreationShown()) << c.name;
    EXPECT_FALSE(Shown("UI/Popups/PopupLoading")) << c.name;
    EXPECT_TRUE(Shown(START)) << c.name;
  }
  EXPECT_EQ(server.Balance(user, "gold"), 200);
}

}  // namespace

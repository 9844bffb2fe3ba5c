#pragma once
// The gallery through the whole headless game against an in-process sorrel-server, with the
// scripted advert SDK: a first run past the terms, the newer gallery switched on, "Mia" (id 5001)
// seeded with pictures the server serves, and her profile on screen. The server's gallery prices
// are 0, 0, 20, 30, 50 gold, so two slots are hers and the third costs 20.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/ScreenGalleryV2.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/platform/FakeAdMediationSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenMainMenu.h"
#include "support/E2ETest.h"
#include "support/GameSession.h"

namespace gallery_test {

inline constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
inline constexpr const char* PROFILE = "UI/ScreenMainMenu";
inline constexpr const char* GALLERY = "UI/ScreenGalleryV2";
inline constexpr const char* UNLOCK = "/api/user/post-gallery";

inline bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
inline ZEV::PlayerSecret& Player() { return *ZEV::Pool::Get<ZEV::PlayerSecret>(); }
inline ZEV::Game& RunState() { return *ZEV::Pool::Get<ZEV::Game>(); }
inline ZEV::ScreenGalleryV2& Gallery() { return *ZEV::Pool::Get<ZEV::ScreenGalleryV2>(); }
// A row of the detail strip and its parts.
inline std::string StripRow(int row) { return std::string(GALLERY) + "/Detail/Strip/Content/GF " + std::to_string(row); }
inline std::string SlotButton(int row) { return StripRow(row) + "/Slot/BtnAddNewSlot"; }

class GallerySession : public sorrel_test::E2ETest {
protected:
  void SetUp() override {
    E2ETest::SetUp();
    ads = std::make_shared<engine::FakeAdMediationSdk>();
    engine::PlatformSdks::SetAdMediation(ads);
  }
  void TearDown() override {
    s.reset();
    E2ETest::TearDown();
    engine::PlatformSdks::Reset();
  }

  // The first run up to Mia's profile, with `pictures` served pictures, her avatar the first.
  void Boot(int pictures = 1) {
    s = std::make_unique<sorrel_test::GameSession>(server.BaseUrl());
    ASSERT_TRUE(s->RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s->RunUntil([] { return Shown("UI/ScreenNewGF2") || Shown("UI/ScreenNewGirlFriend"); }, 15))
        << "creation screen";
    RunState().isNewUIGallery = true;
    for (int i = 0; i < pictures; ++i)
      urls.push_back(server.Url(server.Control().AddPictureOfSize(12000 + static_cast<size_t>(i) * 1000)));
    ZEV::Pool::Get<ZEV::GamePlayGroup>()->SetPlayerData([this](ZEV::PlayerSecret& player) {
      auto gf = std::make_shared<ZEV::GirlFriend>();
      gf->id = 5001;
      gf->firstName = "Mia";
      gf->style = "anime";
      gf->listImageUrl = urls;
      gf->avatar = urls.empty() ? "" : urls.front();
      player.listGirlFriend.push_back(gf);
    });
    ZEV::EventController::RaiseEvent(ZEV::EventList::GamePlay::START_SCREEN);
    ASSERT_TRUE(s->RunUntil([] { return Shown("UI/ScreenStart"); }, 5)) << "start screen";
    ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard/Btn"));
    ASSERT_TRUE(s->RunUntil([] { return Shown(PROFILE); }, 3)) << "profile";
    mia = Player().curGF;
    ASSERT_TRUE(mia && mia->id == 5001);
  }
  // The gallery from the profile's button, settled (the strip's delayed jump done).
  void OpenGallery() {
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(PROFILE) + "/BtnGallerry"));
    ASSERT_TRUE(s->RunUntil([] { return Shown(GALLERY); }, 3)) << "gallery";
    s->Run(0.3f);
  }
  // Sets the price of gallery slot index (its first price) in the configuration in use.
  void SetGalleryPrice(size_t index, ZEV::PlayerSecret::CurrencyType currency, float value) {
    auto& costs = ZEV::Pool::Get<ZEV::GameConfig>()->economyDataConfig->config.galleryCost;
    ASSERT_LT(index, costs.size());
    costs[index].prices = {{currency, value}};
  }
  bool ClickAndSettle(const std::string& path, float seconds = 0.3f) {
    auto result = engine::ui::Click(nullptr, path);
    EXPECT_TRUE(result) << path << ": " << result.message;
    s->Run(seconds);
    return static_cast<bool>(result);
  }

  std::shared_ptr<engine::FakeAdMediationSdk> ads;
  std::unique_ptr<sorrel_test::GameSession> s;
  std::vector<std::string> urls;
  std::shared_ptr<ZEV::GirlFriend> mia;
};

}  // namespace gallery_test

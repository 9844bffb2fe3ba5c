// The gallery and a new look through the whole headless game against an in-process
// sorrel-server: a companion made on the creation road (tests/e2e/scripts/create_companion.txt),
// the newer gallery with its detail on, her one picture, her empty second slot and the third slot
// for 20 gold; the empty slot asks for a new look of two pictures, which needs the third slot,
// bought from the gallery-full popup; the pair kept on the result screen; one of them made her
// avatar; and a second run that shows the same pictures, slots and avatar from the cache files,
// without downloading them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "companion/ScreenGalleryV2.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTest.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/PlayScript.h"

namespace {

constexpr const char* PROFILE = "UI/ScreenMainMenu";
constexpr const char* GALLERY = "UI/ScreenGalleryV2";
constexpr const char* NEW_LOOK = "UI/Popups/PopupNewLook/MainPanel";
constexpr const char* FULL = "UI/Popups/PopupGalleryFullSlot";
constexpr const char* MULTI = "UI/ScreenResultMulti";
constexpr const char* BUSY = "UI/Popups/PopupLoading";

bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
std::string Row(int row) { return std::string(GALLERY) + "/Detail/Strip/Content/GF " + std::to_string(row); }
ZEV::PlayerSecret& Player() { return *ZEV::Pool::Get<ZEV::PlayerSecret>(); }

// The path part of a picture URL of this server.
std::string PathOf(const std::string& url, const std::string& base) {
  return url.rfind(base, 0) == 0 ? url.substr(base.size()) : url;
}

class GalleryE2E : public sorrel_test::E2ETest {
protected:
  double ServerGold() { return server.Balance(Player().userId, "gold").value_or(-1); }
  void Tap(sorrel_test::GameSession& s, const std::string& path, float settle = 0.5f) {
    auto result = engine::ui::Click(nullptr, path);
    ASSERT_TRUE(result) << path << ": " << result.message;
    s.Run(0.2f);
    ASSERT_TRUE(s.RunUntil([] { return !Shown(BUSY); }, 30)) << "the request after " << path << " settles";
    s.Run(settle);
  }
  void OpenGallery(sorrel_test::GameSession& s) {
    ZEV::Pool::Get<ZEV::Game>()->isNewUIGallery = true;
    Tap(s, std::string(PROFILE) + "/BtnGallerry");
    ASSERT_TRUE(Shown(GALLERY));
  }
  static bool CardsHavePictures(int firstRow, int rows) {
    for (int r = firstRow; r < firstRow + rows; ++r) {
      auto* photo = engine::ui::FindNode(nullptr, Row(r) + "/Card0/Photo");
      if (!photo || !photo->GetComponent<engine::ui::RawImage>()->GetTexture()) return false;
    }
    return true;
  }
};

}  // namespace

TEST_F(GalleryE2E, ANewLookOfTwoPicturesNeedsASlotBoughtOnceAndTheGalleryComesBackFromTheCache) {
  std::vector<std::string> pictures;
  std::string avatar;
  {
    sorrel_test::GameSession s(server.BaseUrl());
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(sorrel_test::PlayScript(s, *renderer, "tests/e2e/scripts/create_companion.txt"));
    ASSERT_TRUE(Shown(PROFILE));
    auto her = Player().curGF;
    ASSERT_TRUE(her);
    ASSERT_EQ(her->CountImages(), 1);
    ASSERT_TRUE(s.RunUntil([&] { return ServerGold() == Player().GetCurrency(ZEV::PlayerSecret::CurrencyType::gold); }, 5));
    const double gold = ServerGold();

    // 1. Profile -> gallery: her picture, an empty slot, a slot for 20.
    OpenGallery(s);
    auto* gallery = ZEV::Pool::Get<ZEV::ScreenGalleryV2>();
    ASSERT_TRUE(gallery->isShowDetail);
    EXPECT_EQ(engine::ui::ShownText(nullptr, std::string(GALLERY) + "/TitleBar/Title"), her->firstName + "'s Gallery");
    EXPECT_TRUE(Shown(Row(2) + "/Card0"));
    EXPECT_TRUE(Shown(Row(3) + "/Slot/BtnAddNewSlot/LockFree"));
    EXPECT_TRUE(Shown(Row(4) + "/Slot/BtnAddNewSlot/LockByCost"));
    EXPECT_EQ(engine::ui::ShownText(nullptr, Row(4) + "/Slot/BtnAddNewSlot/LockByCost/Cost/TxtValue"), "x20");

    // 2. The empty slot -> a new look of two -> the gallery is full -> a slot for 20 -> two again.
    Tap(s, Row(3) + "/Slot/BtnAddNewSlot");
    ASSERT_TRUE(Shown(NEW_LOOK));
    EXPECT_EQ(engine::ui::ShownText(nullptr, std::string(NEW_LOOK) + "/Title"), "Add a New Look for " + her->firstName);
    ASSERT_TRUE(engine::ui::Type(nullptr, std::string(NEW_LOOK) + "/InputPrompt", "in a summer garden"));
    Tap(s, std::string(NEW_LOOK) + "/BtnGenMulti");
    ASSERT_TRUE(Shown(FULL)) << "one picture in two slots has no room for two more";
    EXPECT_EQ(server.Control().CountRequests("/api/girlfriend/{id}/generate-image") +
                  server.Control().CountRequests("/api/girlfriend/" + std::to_string(her->id) + "/generate-image"),
              0u);
    Tap(s, std::string(FULL) + "/MainPanel/BtnAddSlot");
    EXPECT_FALSE(Shown(FULL));
    EXPECT_EQ(her->GetSlotGallery(), 3);
    EXPECT_EQ(ServerGold(), gold - 20);
    ASSERT_TRUE(Shown(NEW_LOOK)) << "the new look waits for the player";
    Tap(s, std::string(NEW_LOOK) + "/BtnGenMulti", 1);
    ASSERT_TRUE(s.RunUntil([] { return Shown(MULTI); }, 30)) << "the two-picture result";
    EXPECT_EQ(ServerGold(), gold - 35);
    EXPECT_FALSE(Shown(NEW_LOOK)) << "the result screen hides the popup";
    Tap(s, std::string(MULTI) + "/BtnOK", 2);
    ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 15)) << "both kept, her profile";

    // 3. Three pictures in the gallery; the new one that is not her avatar becomes it.
    ASSERT_EQ(her->CountImages(), 3);
    pictures = her->listImageUrl;
    OpenGallery(s);
    ASSERT_TRUE(s.RunUntil([] { return CardsHavePictures(2, 3); }, 10)) << "three pictures in the strip";
    EXPECT_TRUE(Shown(Row(5) + "/Slot/BtnAddNewSlot/LockByCost"));
    const int other = her->AvatarIndex() == 1 ? 2 : 1;
    Tap(s, Row(2 + other) + "/Card0");
    EXPECT_EQ(gallery->CurrentPhoto(), pictures[static_cast<size_t>(other)]);

    // 4. The frame is drawn.
    ASSERT_TRUE(s.RunUntil(
        [] {
          auto* big = engine::ui::FindNode(nullptr, std::string(GALLERY) + "/Detail/DetailPicture/Photo");
          return big && big->GetComponent<engine::ui::RawImage>()->GetTexture();
        },
        5));
    s.Step();
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_GE(sorrel_test::DistinctColours(*frame, 6), 20u) << "the gallery is drawn";
    if (const char* shots = std::getenv("SORREL_E2E_SHOTS")) renderer->SaveScreenshot(std::string(shots) + "/gallery.png");
    Tap(s, std::string(GALLERY) + "/Detail/BtnEdit");
    Tap(s, std::string(GALLERY) + "/Edit/BtnSetAvatar");
    EXPECT_TRUE(Shown(PROFILE));
    avatar = pictures[static_cast<size_t>(other)];
    EXPECT_EQ(her->avatar, avatar);
    s.Run(1);  // the record is saved
  }

  // 5. A second run: the same pictures, slots and avatar, from the cache files.
  server.Control().ClearRequests();
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard"); }, 15));
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard/Btn"));
  ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 3));
  auto her = Player().curGF;
  ASSERT_TRUE(her);
  EXPECT_EQ(her->listImageUrl, pictures);
  EXPECT_EQ(her->avatar, avatar);
  EXPECT_EQ(her->GetSlotGallery(), 3);
  OpenGallery(s);
  ASSERT_TRUE(s.RunUntil([] { return CardsHavePictures(2, 3); }, 10));
  for (const std::string& url : pictures)
    EXPECT_EQ(server.Control().CountRequests(PathOf(url, server.BaseUrl())), 0u) << url;
}

// The gallery list's widgets on their own, over the backend client's picture layers (no server:
// pictures come from memory or their cache files): a card shows only the texture of the picture it
// shows now, lets it go when parked, and never divides by a zero size; a long list holds row
// views and textures for the rows in view only.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "backend/PictureFiles.h"
#include "companion/GalleryScroller.h"
#include "companion/GirlFriendPhotoCard.h"
#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/screen_fixture.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/io/Files.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/media/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDataDir.h"

namespace {

std::string UrlOf(int n) { return "http://127.0.0.1:9/static/images/gallery_" + std::to_string(n) + ".png"; }

std::shared_ptr<engine::media::Texture> Picture(int width, int height) {
  auto texture = std::make_shared<engine::media::Texture>(width, height);
  for (size_t i = 0; i < texture->Pixels().size(); ++i) texture->MutablePixels()[i] = static_cast<uint8_t>(i * 7);
  return texture;
}

class GalleryListTest : public core_test::ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ZEV::Pool::Set(network.get());
    config.economyDataConfig = std::make_unique<ZEV::EconomyDataConfig>();
    ZEV::EconomyIAPConfig price;
    price.prices.push_back({ZEV::PlayerSecret::CurrencyType::gold, 20});
    config.economyDataConfig->config.galleryCost = {price};
    ZEV::Pool::Set(&config);
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    network.reset();
  }
  // Runs frames until the picture worker has answered everything asked (a few quiet frames).
  void Settle() {
    int quiet = 0;
    for (int i = 0; i < 400 && quiet < 3; ++i) {
      quiet = engine::Dispatcher::Main().WaitForWork(20) ? 0 : quiet + 1;
      app->Step(FRAME);
    }
  }
  // The URL's cache file, so its texture comes from the picture worker, a few frames later.
  void WriteCacheFile(int n, const engine::media::Texture& picture) {
    const auto png = picture.EncodePng();
    ASSERT_TRUE(engine::Files::WriteAtomic(ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(UrlOf(n))),
                                           std::string(png.begin(), png.end()), 0600));
  }

  sorrel_test::TempDataDir dir{"gallery-list"};
  std::unique_ptr<ZEV::NetworkGroup> network = std::make_unique<ZEV::NetworkGroup>();
  ZEV::GameConfig config;
};

}  // namespace

TEST_F(GalleryListTest, ACardShowsOnlyTheTextureOfThePictureItShowsNow) {
  ZEV::GirlFriendPhotoCard* card = ZEV::GirlFriendPhotoCard::Create(root, "Card0", {360, 540});
  Start();
  auto inMemory = Picture(36, 54);
  network->SaveCacheImage(inMemory, UrlOf(2));
  WriteCacheFile(1, *Picture(20, 30));

  // Picture 1 is still being read when the card is set up for picture 2: 1 never shows.
  card->Setup(UrlOf(1));
  card->Setup(UrlOf(2));
  Settle();
  EXPECT_EQ(card->PhotoData(), UrlOf(2));
  EXPECT_EQ(card->Texture(), inMemory);

  // Parked while picture 1 loads: the card lets picture 2 go and takes nothing late.
  network->MemoryCache().Clear();
  card->Setup(UrlOf(1));
  EXPECT_EQ(card->Texture(), nullptr) << "another picture: the old texture goes at once";
  card->GetNode()->SetActive(false);
  Settle();
  EXPECT_EQ(card->Texture(), nullptr);
  card->GetNode()->SetActive(true);
  card->Setup(UrlOf(1));
  Settle();
  ASSERT_NE(card->Texture(), nullptr);
  EXPECT_EQ(card->Texture()->Width(), 20);
  EXPECT_FLOAT_EQ(card->m_aspectFitter->aspectRatio, 20.0f / 30.0f);
  card->Setup(std::string());
  EXPECT_FALSE(card->GetNode()->ActiveSelf());
  EXPECT_EQ(card->Texture(), nullptr);
}

TEST_F(GalleryListTest, APictureWithoutSizeOrACardOfScaleZeroShowsNothingAndKeepsTheAspect) {
  ZEV::GirlFriendPhotoCard* card = ZEV::GirlFriendPhotoCard::Create(root, "Card0", {360, 540});
  Start();
  card->ShowTexture(Picture(40, 60));
  const float aspect = card->m_aspectFitter->aspectRatio;
  struct Case {
    const char* name;
    std::shared_ptr<engine::media::Texture> texture;
    engine::Vec2 scale;
  };
  const Case cases[] = {
      {"no texture", nullptr, {1, 1}},
      {"no height", Picture(40, 0), {1, 1}},
      {"no width", Picture(0, 40), {1, 1}},
      {"a card of scale 0", Picture(80, 60), {0, 0}},
  };
  for (const Case& c : cases) {
    card->ShowTexture(Picture(40, 60));
    card->GetNode()->GetComponent<engine::ui::RectTransform>()->SetLocalScale(c.scale);
    card->ShowTexture(c.texture);
    EXPECT_EQ(card->Texture(), nullptr) << c.name;
    EXPECT_FLOAT_EQ(card->m_aspectFitter->aspectRatio, aspect) << c.name;
    card->GetNode()->GetComponent<engine::ui::RectTransform>()->SetLocalScale({1, 1});
  }
}

TEST_F(GalleryListTest, ALongGridHoldsRowViewsAndTexturesOnlyForTheRowsInView) {
  auto gf = std::make_shared<ZEV::GirlFriend>();
  gf->firstName = "Mia";
  for (int i = 0; i < 300; ++i) {
    gf->listImageUrl.push_back(UrlOf(i));
    network->SaveCacheImage(Picture(12, 18), UrlOf(i));
  }
  gf->avatar = gf->listImageUrl.front();
  ZEV::Pool::Get<ZEV::PlayerSecret>()->curGF = gf;
  ZEV::GalleryRules::Layout layout;
  layout.photoPerLine = 3;
  ZEV::GalleryScroller* grid =
      ZEV::GalleryScroller::Create(root, "Grid", layout, engine::ui::ListView::Direction::Vertical);
  grid->GetNode()->GetComponent<engine::ui::RectTransform>()->Stretch();
  Start();
  std::vector<std::string> tapped;
  grid->InitData(*gf, [&](ZEV::GirlFriendPhotoCard& card, bool) { tapped.push_back(card.PhotoData()); });
  engine::ui::ListView* list = grid->List();
  ASSERT_EQ(list->NumberOfCells(), 101);  // 100 rows of 3 and the next slot
  EXPECT_FLOAT_EQ(list->CellSize(0), 600) << "a 1080-wide grid has rows of 600";
  for (float position = 0; position < list->ScrollSize(); position += 1190) {
    list->SetScrollPosition(position);
    Settle();
    const int visible = list->EndDataIndex() - list->StartDataIndex() + 1;
    EXPECT_LE(list->MadeCellCount(), visible + 2);
    std::set<const engine::media::Texture*> held;
    for (const auto& weak : grid->Cells)
      if (ZEV::GalleryPhoto* row = weak.Get())
        for (ZEV::GirlFriendPhotoCard* card : row->gfPhotoCard)
          if (card->Texture()) {
            EXPECT_TRUE(row->GetNode()->ActiveSelf()) << "a parked row holds no texture";
            held.insert(card->Texture().get());
          }
    EXPECT_LE(held.size(), static_cast<size_t>((visible + 2) * 3));
  }
  // A tap on a card of a row in view gives the tap action that card.
  list->SetScrollPosition(0);
  Settle();
  auto* row = static_cast<ZEV::GalleryPhoto*>(list->GetCellViewAtDataIndex(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetNode()->Name(), "GF 1");
  row->gfPhotoCard[2]->m_Btns->onClick.Invoke();
  EXPECT_EQ(tapped, (std::vector<std::string>{UrlOf(5)}));
}

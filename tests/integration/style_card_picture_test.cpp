// A style card's sample picture against an in-process sorrel-server: it replaces the placeholder
// when it arrives; one that arrives after the card was given another style, or after the card
// is gone, is dropped.
#include <gtest/gtest.h>

#include "companion/GirlFriendStyle.h"
#include "endpoints_fixture.h"
#include "engine/media/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

class StyleCardPicture : public endpoints_test::EndpointsTest {
protected:
  ZEV::GirlFriendStyle* NewCard() {
    auto* card = ZEV::GirlFriendStyle::Create(engine::ui::CreateNode(app.GetScene().CreateRoot("Cards"), "Row")->GetNode());
    card->SetTexture(engine::media::Texture::Solid(64, 64, engine::Color::White()));
    card->Picture()->GetTexture()->SetName("placeholder");
    return card;
  }
  std::string Shown(ZEV::GirlFriendStyle* card) {
    const auto& texture = card->Picture()->GetTexture();
    return texture ? texture->Name() : "";
  }
};

TEST_F(StyleCardPicture, TheSamplePictureReplacesThePlaceholderUnlessTheCardMovedOn) {
  Build();
  ZEV::GirlFriendStyle* card = NewCard();
  card->Init("anime", "Anime", server.Url("/static/styles/anime.png"));
  EXPECT_EQ(Shown(card), "placeholder");  // not waited for
  ASSERT_TRUE(StepUntil([&] { return Shown(card) != "placeholder"; }));
  EXPECT_TRUE(card->Picture()->GetTexture()->Width() > 0);

  // Addresses not seen yet, so the picture cache cannot answer before the card moves on.
  ZEV::GirlFriendStyle* late = NewCard();
  late->Init("anime", "Anime", server.Url("/static/styles/anime.png?late"));
  late->Init("comic", "Comic", "");  // a new style before the first picture came
  Settle(100);
  EXPECT_EQ(Shown(late), "placeholder");

  ZEV::GirlFriendStyle* gone = NewCard();
  gone->Init("anime", "Anime", server.Url("/static/styles/anime.png?gone"));
  gone->gameObject()->Destroy();
  Settle(100);  // the answer finds no card and is dropped
}

}  // namespace

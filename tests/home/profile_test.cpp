// The companion profile: who is current, the carousel and its dots, the swipe, the badge from the
// local store less the delayed replies, the story badge, the photo album's permission road and
// the album file names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/GetChatResponse.h"
#include "chat/ScreenChat.h"
#include "core/BasePopup.h"
#include "core/DebugGroup.h"
#include "data/ImageInfo.h"
#include "data/StoreFixture.h"
#include "services/ServicesController.h"
#include "engine/ui/InputField.h"
#include "data/GamePlayGroup.h"
#include "data/SqliteHelper.h"
#include "engine/io/Database.h"
#include "engine/media/Texture.h"
#include "engine/platform/FakePhotoGallery.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "home/DragSwipeHandler.h"
#include "home/PanelDotCount.h"
#include "home_screens_fixture.h"
#include "support/TempDataDir.h"

namespace home_test {
namespace {

// Adds nothing to BasePopup. The separate type lets the fixture create and hold this popup as its
// own kind.
class NoGalleryAccess : public ZEV::BasePopup {};

// Fixture for the profile screen. A test usually adds companions, calls Boot(), and then makes one
// current with profile->Init. The fake gallery stands in for the device's photo album, and its
// script decides how a permission request ends.
class ProfileTest : public HomeScreensTest {
protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    noAccess = ZEV::BasePopup::CreatePopup<NoGalleryAccess>(popups->gameObject(), "PopupNoGalleryAccess", "No access");
    gallery = std::make_shared<engine::FakePhotoGallery>();
    engine::PlatformSdks::SetPhotoGallery(gallery);
  }
  void TearDown() override {
    // The gallery and the database are reached through static calls, so they would outlive this
    // fixture. Both are let go before the base class takes the scene down.
    engine::PlatformSdks::SetPhotoGallery(nullptr);
    ZEV::SqliteHelper::Close();
    HomeScreensTest::TearDown();
  }
  const std::string& Avatar() const { return profile->girlFriend->avatar; }
  int SelectedDot() const { return profile->panelDot->Selected(); }

  NoGalleryAccess* noAccess = nullptr;
  std::shared_ptr<engine::FakePhotoGallery> gallery;
};

TEST_F(ProfileTest, InitMakesHerCurrentEverywhereAndShowsHerAvatar) {
  auto mia = AddCompanion(11, "Mia", 3);
  // The avatar is the second picture, so the selected dot must be 1. A dot left at its first
  // position would fail.
  mia->avatar = mia->listImageUrl[1];
  mia->personaKey = 4;
  Boot();
  // Counted after Boot, so only the save raised by Init is measured.
  int saves = events->Count(ZEV::EventList::SAVE_DATA);
  profile->Init(mia);
  EXPECT_EQ(player->curGF, mia);
  EXPECT_EQ(player->lastestHername, "Mia");
  EXPECT_EQ(game->trackingGF, mia);
  EXPECT_EQ(game->tempPersona, 4);
  EXPECT_EQ(profile->CurrentBotID(), 11);
  EXPECT_EQ(profile->nameTxt->GetText(), "Mia");
  EXPECT_EQ(events->Count(ZEV::EventList::SAVE_DATA), saves + 1);
  EXPECT_EQ(profile->panelDot->DotCount(), 3);
  EXPECT_EQ(SelectedDot(), 1);

  // Another picture of hers becomes her avatar and one more dot.
  profile->Init(std::string("http://pictures.invalid/new.png"));
  // The new address joins her three pictures as the last one, which makes four pictures and
  // selects dot 3.
  EXPECT_EQ(mia->CountImages(), 4);
  EXPECT_EQ(Avatar(), "http://pictures.invalid/new.png");
  EXPECT_EQ(SelectedDot(), 3);
  // An empty picture is not added.
  profile->Init(mia, "", false);
  EXPECT_EQ(mia->CountImages(), 4);
}

TEST_F(ProfileTest, TheBadgeIsDueAgainOnlyWhenTheCompanionChanges) {
  auto mia = AddCompanion(1, "Mia");
  auto zoe = AddCompanion(2, "Zoe");
  Boot();
  struct Case {
    std::shared_ptr<ZEV::GirlFriend> gf;
    bool isNewGF, due;
  };
  // The order matters, as each row is judged against the companion before it. Mia is due the first
  // time and not the second, Zoe is due as a change, and due again when flagged new although she
  // is already current. The last row shows that the new flag does not linger.
  const Case cases[] = {{mia, false, true}, {mia, false, false}, {zoe, false, true}, {zoe, true, true}, {zoe, false, false}};
  for (const Case& c : cases) {
    profile->Init(c.gf, c.gf->avatar, c.isNewGF);
    EXPECT_EQ(profile->IsNeedLoadUpdate(), c.due) << c.gf->firstName << (c.isNewGF ? " new" : "");
    uiGroup->ShowScreen(profile);
    EXPECT_FALSE(profile->IsNeedLoadUpdate()) << "every show clears it";
    // Leaves the profile, so the next pass shows it afresh.
    uiGroup->ShowScreen(start);
  }
}

TEST_F(ProfileTest, TheCarouselWrapsAroundHerPictures) {
  struct Case {
    int pictures, avatar;  // -1: an avatar that is not among her pictures
    int next, previous;
  };
  // With three pictures, index 2 steps on to 0 and back to 1. A lone picture steps to itself. An
  // avatar outside the list steps on to the first picture, 0, and back to the last, 2.
  const Case cases[] = {{3, 2, 0, 1}, {3, 0, 1, 2}, {1, 0, 0, 0}, {3, -1, 0, 2}};
  Boot();
  int id = 1;
  for (const Case& c : cases) {
    auto gf = AddCompanion(id++, "Gf", c.pictures);
    gf->avatar = c.avatar < 0 ? "http://pictures.invalid/elsewhere.png" : gf->listImageUrl[static_cast<size_t>(c.avatar)];
    // Set directly, because Init adds a picture she does not have yet, and the -1 case needs an
    // avatar that stays outside her list.
    profile->girlFriend = gf;
    profile->Next();
    EXPECT_EQ(gf->AvatarIndex(), c.next) << c.pictures << " pictures from " << c.avatar;
    // Next has moved the avatar, so the starting point is put back before Previous is tried.
    gf->avatar = c.avatar < 0 ? "http://pictures.invalid/elsewhere.png" : gf->listImageUrl[static_cast<size_t>(c.avatar)];
    profile->Previous();
    EXPECT_EQ(gf->AvatarIndex(), c.previous) << c.pictures << " pictures from " << c.avatar;
  }
  // With no pictures both steps must do nothing: there is no index to wrap to, and the avatar
  // stays empty.
  auto none = AddCompanion(id, "None", 0);
  profile->Init(none);
  profile->Next();
  profile->Previous();
  EXPECT_EQ(none->avatar, "");
  EXPECT_EQ(profile->panelDot->DotCount(), 0);
}

TEST_F(ProfileTest, TheDotsFollowTheCarouselAndOneDotShowsForOnePicture) {
  auto mia = AddCompanion(1, "Mia", 4);
  auto solo = AddCompanion(2, "Solo", 1);
  Boot();
  profile->Init(mia);
  EXPECT_EQ(SelectedDot(), 0);
  // Stepping back from the first of four pictures wraps to index 3, and the dot must follow
  // without another Init.
  profile->Previous();
  EXPECT_EQ(SelectedDot(), 3);
  EXPECT_EQ(profile->panelDot->Dot(3)->GetColor(), profile->panelDot->m_colorSelect);
  EXPECT_EQ(profile->panelDot->Dot(0)->GetColor(), profile->panelDot->m_colorDisSelect);
  // Going from four pictures to one checks that the count shrinks and that the old selection, 3,
  // does not survive.
  profile->Init(solo);
  EXPECT_EQ(profile->panelDot->DotCount(), 1);
  EXPECT_EQ(SelectedDot(), 0);
  EXPECT_EQ(profile->panelDot->Dot(1), nullptr) << "the other dots are kept, hidden";
}

TEST_F(ProfileTest, SwipesCompareTheNormalisedDragWithTheThreshold) {
  Boot();
  ZEV::DragSwipeHandler* swipe = profile->swipePhoto.Get();
  // The listeners append in the order they fire, so a drag that counts as two swipes also has its
  // order checked.
  std::vector<std::string> seen;
  swipe->OnSwipeLeft.SetListener([&] { seen.push_back("left"); });
  swipe->OnSwipeRight.SetListener([&] { seen.push_back("right"); });
  swipe->OnSwipeUp.SetListener([&] { seen.push_back("up"); });
  swipe->OnSwipeDown.SetListener([&] { seen.push_back("down"); });
  struct Case {
    engine::Vec2 press, release;  // window pixels, y down
    std::vector<std::string> swipes;
  };
  // The drag is scaled to length 1 and each axis is compared by itself. A diagonal gives 0.707 on
  // both axes and fires two swipes. The drag by 50 across and 86.65 up has length 100.04, so its x
  // part is 0.4998, which is too little for a right swipe. A press without movement has no
  // direction and fires nothing.
  const Case cases[] = {
      {{300, 400}, {100, 400}, {"left"}},          {{100, 400}, {300, 420}, {"right"}},
      {{200, 500}, {200, 300}, {"up"}},            {{200, 300}, {210, 600}, {"down"}},
      {{100, 100}, {200, 200}, {"right", "down"}}, {{100, 100}, {150, 100 - 50 * 1.733f}, {"up"}},
      {{100, 100}, {100, 100}, {}},
  };
  for (const Case& c : cases) {
    seen.clear();
    swipe->Swipe(c.press, c.release);
    EXPECT_EQ(seen, c.swipes) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
  }
}

TEST_F(ProfileTest, ADragOverThePictureBrowsesIt) {
  auto mia = AddCompanion(1, "Mia", 3);
  Boot();
  profile->Init(mia);
  uiGroup->ShowScreen(profile);
  Run(0.1f);
  engine::ui::EventSystem& input = ui->Events();
  // Unlike the direct Swipe calls above, this goes through the input system as press, moves and
  // release. The drag runs 250 pixels left with only 10 of vertical drift, so it counts as a left
  // swipe alone.
  input.PointerDown(400, 300);
  input.PointerMove(300, 305);
  input.PointerMove(150, 310);
  input.PointerUp(150, 310);
  EXPECT_EQ(mia->AvatarIndex(), 1) << "a swipe left shows the next picture";
  input.PointerDown(150, 300);
  input.PointerMove(300, 300);
  input.PointerUp(400, 300);
  EXPECT_EQ(mia->AvatarIndex(), 0);
}

TEST_F(ProfileTest, MessagesCountOnlyForTheCompanionShownAndReadingClearsThem) {
  auto mia = AddCompanion(1, "Mia");
  Boot();
  profile->Init(mia);
  // Companion 2 is not the one shown, so her message must leave both the count and the badge
  // untouched.
  profile->HasMessage(2, 1);
  EXPECT_EQ(profile->CountMes(), 0);
  EXPECT_FALSE(profile->notiObj->ActiveSelf());
  profile->HasMessage(1, 1);
  profile->HasMessage(1, 1);
  EXPECT_EQ(profile->CountMes(), 2);
  EXPECT_EQ(profile->notiTxt->GetText(), "2");
  EXPECT_TRUE(profile->notiObj->ActiveSelf());
  // Reading empties the text instead of showing "0", and hides the badge as well.
  profile->Readed();
  EXPECT_EQ(profile->CountMes(), 0);
  EXPECT_EQ(profile->notiTxt->GetText(), "");
  EXPECT_FALSE(profile->notiObj->ActiveSelf());
}

TEST_F(ProfileTest, TheStoryBadgeStartsTrueForEachCompanion) {
  auto mia = AddCompanion(1, "Mia");
  game->storyModeVer = 1;
  Boot();
  profile->Init(mia);
  uiGroup->ShowScreen(profile);
  // at() throws when the key is absent, so this also checks that an entry was made for her id.
  EXPECT_TRUE(player->dictNotiStory.at(1));
  EXPECT_TRUE(profile->notiStoryObj->ActiveSelf());
  EXPECT_TRUE(profile->btnStory->gameObject()->ActiveSelf());
  // The flag is changed behind the screen's back. CheckShowNotiStory reads it again and hides the
  // badge.
  player->dictNotiStory[1] = false;
  profile->CheckShowNotiStory();
  EXPECT_FALSE(profile->notiStoryObj->ActiveSelf());
}

TEST_F(ProfileTest, TheNameStaysWhileThereIsNoPersonaPanel) {
  auto mia = AddCompanion(1, "Mia");
  // The personality switch is on and she has a persona key, so only the absent panel keeps the
  // name visible.
  game->isHaveChatPersonalities = true;
  mia->personaKey = 2;
  Boot();
  profile->Init(mia);
  uiGroup->ShowScreen(profile);
  EXPECT_TRUE(profile->nameTxt->gameObject()->ActiveSelf());
}

TEST_F(ProfileTest, ThePermissionRoadIsSilentAtTheFirstRefusalOnly) {
  Boot();
  struct Case {
    engine::FakePhotoGallery::Script script;
    bool ran, popup;
  };
  using S = engine::FakePhotoGallery::Script;
  // The two Denied rows must stay in this order. The first refusal is remembered on the player and
  // shows nothing, and the second finds that mark and opens the popup.
  const Case cases[] = {{S::Granted, true, false},
                        {S::GrantedOnRequest, true, false},
                        {S::Denied, false, false},
                        {S::Denied, false, true}};
  int requests = 0;
  for (const Case& c : cases) {
    // A new gallery for each case starts its request count afresh, while the player's memory of
    // the refusal carries over.
    gallery = std::make_shared<engine::FakePhotoGallery>();
    gallery->script = c.script;
    engine::PlatformSdks::SetPhotoGallery(gallery);
    bool ran = false;
    // The callback writes to a local by reference, so the frames run below must let it finish
    // within this pass of the loop.
    profile->RequestPermission([&] { ran = true; });
    Run(0.1f);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(noAccess->IsShow(), c.popup);
    requests += gallery->requests;
  }
  EXPECT_TRUE(player->isFirstDeniedNotAllow);
  EXPECT_TRUE(Logged(ZEV::ScreenMainMenu::PERMISSION_GRANT));
  EXPECT_TRUE(Logged(ZEV::ScreenMainMenu::PERMISSION_DENIED));
  // The four cases add 0, 1, 1 and 1 requests.
  EXPECT_EQ(requests, 3) << "a granted permission is not asked for";
}

TEST_F(ProfileTest, WithoutAPictureShownNothingIsAskedOrSaved) {
  auto mia = AddCompanion(1, "Mia");
  Boot();
  profile->Init(mia);  // no backend client: the picture never loads
  // With this script a request would be counted and refused, so zero requests shows that the
  // picture is checked before the permission.
  gallery->script = engine::FakePhotoGallery::Script::Denied;
  profile->DownloadImage();
  Run(0.1f);
  EXPECT_EQ(gallery->requests, 0);
  EXPECT_TRUE(gallery->saves.empty());
  EXPECT_TRUE(Logged("ScreenMainMenu: no picture shown to save"));
}

// Needs no fixture, since PictureFileName is static and works on the address alone.
TEST(ProfilePictureNames, AreBareSafeNamesOfTheUrl) {
  struct Case {
    const char* url;
    const char* name;  // null: a hash of the URL
  };
  // The name is what follows the last slash, without the query or fragment. A leading dot, spaces
  // and brackets are dropped, so "my pic(1).png" becomes "mypic1.png". An empty name or one with
  // two dots in a row is replaced by a hash.
  const Case cases[] = {
      {"a/b.png?x=1", "b.png"},
      {"http://pictures.invalid/static/pic_1-2.jpg#top", "pic_1-2.jpg"},
      {"../../x", "x"},
      {".hidden", "hidden"},
      {"http://h/p/my pic(1).png", "mypic1.png"},
      {"http://h/dir/", nullptr},
      {"http://h/a..b", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::string name = ZEV::ScreenMainMenu::PictureFileName(c.url);
    if (c.name) {
      EXPECT_EQ(name, c.name) << c.url;
    } else {
      // The hash form is 32 lowercase hexadecimal digits.
      EXPECT_EQ(name.size(), 32u) << c.url;
      EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << c.url;
    }
  }
  // The hash comes from the address itself, so two addresses without a usable name do not share a
  // file name.
  EXPECT_NE(ZEV::ScreenMainMenu::PictureFileName(""), ZEV::ScreenMainMenu::PictureFileName("http://h/dir/"));
  // The input name has 304 characters and is cut to 100.
  EXPECT_EQ(ZEV::ScreenMainMenu::PictureFileName(std::string(300, 'a') + ".png").size(), 100u);
}

// The badge from the local store: the history is merged in, her unread rows counted, the replies
// still waiting out their delay taken off.
class ProfileBadgeTest : public ProfileTest {
protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The store and the chat screen are created before the test calls Boot(), since the badge
    // draws on both: stored rows from one, delayed replies from the other.
    store = Scene().Find("Bus")->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    chat = ZEV::ScreenLayout::CreateScreen<ZEV::ScreenChat>(root, "ScreenChat", "Chat");
  }
  // Builds a reply with the given number of messages from her. Keep the count between 1 and 9,
  // because the number is appended to "10:00:0" as the last digit of the seconds.
  ZEV::GetChatResponse History(int botMessages, int64_t botId) {
    ZEV::GetChatResponse res;
    // The data member is optional and must be created before rows can be added to it.
    res.data.emplace();
    for (int i = botMessages; i > 0; --i) {  // newest first, as the backend sends them
      ZEV::GetChatData::M_DataRows row;
      row.id = i;
      row.botId = botId;
      row.from = "bot";
      row.content = "hello " + std::to_string(i);
      row.createdAt = "2024-03-05T10:00:0" + std::to_string(i) + ".000Z";
      res.data->rows.push_back(row);
    }
    return res;
  }
  // Alternates between draining the database and stepping a frame, because a finished query may
  // need a frame to deliver its result, and that frame may start another query.
  void Settle() {
    for (int frame = 0; frame < 100; ++frame) {
      ZEV::SqliteHelper::DB().Drain();
      app->Step(FRAME);
    }
  }
  // Puts waiting replies straight into the chat screen's list, without going through a
  // conversation.
  void Delay(int64_t botId, int count) {
    for (int i = 0; i < count; ++i) {
      ZEV::ChatResponse reply;
      reply.data.emplace();
      reply.data->botId = botId;
      chat->listDelayChatResponse.push_back(reply);
    }
  }

  ZEV::GamePlayGroup* store = nullptr;
  ZEV::ScreenChat* chat = nullptr;
};

TEST_F(ProfileBadgeTest, ShowsUnreadLessDelayedAndHidesAtZeroOrBelow) {
  struct Case {
    int botMessages, delayed;
    std::string text;
    bool shown;
  };
  // Three unread less one delayed shows "2". Two less two gives 0 and one less three gives -2, and
  // both hide the badge with an empty text.
  const Case cases[] = {{3, 1, "2", true}, {2, 2, "", false}, {1, 3, "", false}};
  Boot();
  store->InitSqliteDatabase();
  Settle();
  int64_t id = 100;
  for (const Case& c : cases) {
    // A new id for each case keeps the rows stored by earlier cases out of the count.
    auto gf = AddCompanion(++id, "Gf");
    profile->Init(gf);
    // The chat screen is shared by all cases, so the replies left from the one before are removed
    // first.
    chat->listDelayChatResponse.clear();
    Delay(id, c.delayed);
    Delay(id + 1000, 2);  // another companion's replies do not count
    profile->UpdateChatContent(History(c.botMessages, id), false);
    // The history passes through the database, so the badge can be read only after settling.
    Settle();
    EXPECT_EQ(profile->notiTxt->GetText(), c.text) << c.botMessages << " unread, " << c.delayed << " delayed";
    EXPECT_EQ(profile->notiObj->ActiveSelf(), c.shown);
    // The count itself is not clamped: in the last case it is -2 although nothing is shown.
    EXPECT_EQ(profile->CountMes(), c.botMessages - c.delayed);
  }
}

}  // namespace
}  // namespace home_test

namespace home_test {
namespace {

TEST_F(ProfileBadgeTest, DevelopersSeeTheStoredRecordOfHerAvatar) {
  ZEV::DebugGroup* debug = ZEV::DebugGroup::Create(Scene());
  auto backend = std::make_shared<sorrel_test::FakeStoreBackend>();
  store->SetStoreBackend(backend);
  bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();  // its JSON writer
  auto mia = AddCompanion(1, "Mia");
  Boot();
  debug->LocateGroup();
  store->InitSqliteDatabase();
  Settle();
  auto record = std::make_shared<ZEV::ImageInfo>();
  // The record is stored under the address of her avatar, which is what links it to the picture on
  // the profile.
  record->imageUrl = mia->avatar;
  record->prompt = "a walk by the sea";
  store->AddImageInfo(record);
  // The record must be in the database before the profile looks for it.
  Settle();
  profile->Init(mia);
  EXPECT_FALSE(profile->btnImageInfo->gameObject()->ActiveSelf());
  // The button is already hidden, so this direct call checks that the method looks at the
  // developer switch as well.
  profile->ShowImageInfo();
  Settle();
  EXPECT_FALSE(debug->IsShown()) << "only with the developer switch";
  game->isCheatImageInfo = true;
  // Init is called again after the switch is turned on, and the button is then expected to be
  // visible.
  profile->Init(mia);
  EXPECT_TRUE(profile->btnImageInfo->gameObject()->ActiveSelf());
  profile->ShowImageInfo();
  Settle();
  ASSERT_TRUE(debug->IsShown());
  const std::string shown = debug->fieldDebugText->GetText();
  EXPECT_NE(shown.find("a walk by the sea"), std::string::npos);
  // rfind with position 0 tests only the start of the text, so the record must open with the code
  // quote.
  EXPECT_EQ(shown.rfind(ZEV::DebugGroup::CODE_QUOTE, 0), 0u);
}

}  // namespace
}  // namespace home_test

// Gallery slots, the edit panel and the gallery popups through the whole headless game against
// an in-process sorrel-server with the scripted advert SDK: a slot bought with gold only when the
// backend answers with a result and charged once however often it is asked for, a slot priced
// in energy or a rewarded advert, the edit panel with one picture and with three, the picture
// being edited, the older tap road, the gallery-full popup and the no-access popup.
#include <gtest/gtest.h>

#include <string>

#include "companion/GalleryScroller.h"
#include "companion/PopupGalleryFullSlot.h"
#include "companion/PopupNewLook.h"
#include "companion/PopupNoGalleryAccess.h"
#include "core/Controllers.h"
#include "core/GroupPopup.h"
#include "engine/platform/DesktopPhotoGallery.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "gallery_session.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/UnlockSlotGallery.h"

namespace {

using namespace gallery_test;
using Currency = ZEV::PlayerSecret::CurrencyType;

class GallerySlotsE2E : public GallerySession {};

sorrel::server::RouteFault Fault(int status) {
  sorrel::server::RouteFault fault;
  fault.status = status;
  fault.times = 1;
  return fault;
}

ZEV::ServicesController& Hub() { return *::Controllers::Get<ZEV::ServicesController>(); }

}  // namespace

TEST_F(GallerySlotsE2E, AGoldSlotIsBoughtOnlyOnAnAnswerWithAResultAndChargedOnce) {
  Boot(1);
  OpenGallery();
  const int64_t user = Player().userId;
  // Spacer, spacer, her picture, her empty second slot, the third slot for 20, spacer, spacer.
  EXPECT_TRUE(Shown(StripRow(2) + "/Card0"));
  EXPECT_TRUE(Shown(SlotButton(3) + "/LockFree"));
  EXPECT_TRUE(Shown(SlotButton(4) + "/LockByCost"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, SlotButton(4) + "/LockByCost/Cost/TxtValue").value_or("").find("20") !=
                std::string::npos,
            true);

  // 500 (no result) and 402 (rejected): no slot, no charge.
  for (int status : {500, 402}) {
    server.Control().SetFault(UNLOCK, Fault(status));
    ASSERT_TRUE(ClickAndSettle(SlotButton(4), 1));
    EXPECT_EQ(mia->GetSlotGallery(), 2) << status;
    EXPECT_EQ(server.Balance(user, "gold"), 200) << status;
    EXPECT_FALSE(Shown("UI/Popups/PopupLoading")) << "the busy popup is released: " << status;
  }
  EXPECT_EQ(Hub().GetEventCount("add_slot_galery"), 0);

  // The answer is lost after the charge: the repeat carries the same key and is not charged again.
  sorrel::server::RouteFault lost;
  lost.dropAnswer = true;
  lost.times = 1;
  server.Control().SetFault(UNLOCK, lost);
  server.Control().ClearRequests();
  ASSERT_TRUE(ClickAndSettle(SlotButton(4), 2));
  EXPECT_EQ(mia->GetSlotGallery(), 2);
  s->RunUntil([] { return !Shown("Gates/PopupNoInternet"); }, 1);
  ASSERT_TRUE(ClickAndSettle(SlotButton(4), 1));
  auto second = engine::ui::Click(nullptr, SlotButton(4));  // while the busy popup is up: swallowed
  s->Run(1);
  EXPECT_EQ(mia->GetSlotGallery(), 3);
  EXPECT_EQ(server.Balance(user, "gold"), 180) << "one charge for the slot";
  const auto requests = server.Control().RequestsTo(UNLOCK);
  ASSERT_GE(requests.size(), 2u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.Header("Idempotency-Key"), "gallery-5001-3");
    EXPECT_NE(request.body.find("\"currencyCode\":\"gold\""), std::string::npos) << request.body;
    EXPECT_NE(request.body.find("\"galleryNumber\":3"), std::string::npos) << request.body;
  }
  EXPECT_EQ(Hub().GetEventCount("add_slot_galery"), 1);
  ZEV::TrackingEvent::UnlockSlotGallery event;
  event.SetFromCompanion(*mia);
  EXPECT_EQ(event.count_slot, 3);
  EXPECT_EQ(event.spend, 20) << "the price of the slot just bought";

  // The strip at once: her picture, two empty slots, the fourth slot for 30.
  s->Run(0.5f);
  EXPECT_TRUE(Shown(SlotButton(4) + "/LockFree"));
  EXPECT_TRUE(Shown(SlotButton(5) + "/LockByCost"));
  EXPECT_NE(engine::ui::ShownText(nullptr, SlotButton(5) + "/LockByCost/Cost/TxtValue").value_or("").find("30"),
            std::string::npos);
  EXPECT_EQ(RunState().currentPhotoEditing(), "") << "a slot tap clears the picture being edited";
  (void)second;
}

TEST_F(GallerySlotsE2E, AnAdvertSlotIsGrantedOnTheDeviceAndAnEnergySlotAsksForEnergy) {
  Boot(1);
  ASSERT_TRUE(s->RunUntil([] { return Hub().IsRewardLoaded(); }, 10)) << "a rewarded advert is ready";
  SetGalleryPrice(2, Currency::rewardAds, 1);
  OpenGallery();
  server.Control().ClearRequests();

  // Skipped: nothing.
  ASSERT_TRUE(ClickAndSettle(SlotButton(4)));
  ASSERT_TRUE(ads->showing);
  ads->Skip();
  s->Run(0.5f);
  EXPECT_EQ(mia->GetSlotGallery(), 2);
  // Watched: the slot is hers, with no request.
  ASSERT_TRUE(s->RunUntil([] { return Hub().IsRewardLoaded(); }, 10));
  ASSERT_TRUE(ClickAndSettle(SlotButton(4)));
  ASSERT_TRUE(ads->showing);
  ads->Complete();
  s->Run(0.5f);
  EXPECT_EQ(mia->GetSlotGallery(), 3);
  EXPECT_EQ(server.Control().CountRequests(UNLOCK), 0u);
  EXPECT_EQ(Hub().GetEventCount("add_slot_galery"), 1);

  // The next slot in energy: the request names energy (this server sells gallery slots for gold
  // only and refuses it; nothing is granted).
  SetGalleryPrice(3, Currency::energy, 1);
  Player().SetCurrency(Currency::energy, 5);
  Gallery().ReloadDatas();
  s->Run(0.5f);
  ASSERT_TRUE(ClickAndSettle(SlotButton(5), 1));
  const auto requests = server.Control().RequestsTo(UNLOCK);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests.front().body.find("\"currencyCode\":\"energy\""), std::string::npos) << requests.front().body;
  EXPECT_EQ(mia->GetSlotGallery(), 3);
}

TEST_F(GallerySlotsE2E, TheEditPanelWithOnePictureAndWithThree) {
  Boot(1);
  OpenGallery();
  EXPECT_EQ(engine::ui::ShownText(nullptr, std::string(GALLERY) + "/TitleBar/Title"), "Mia's Gallery");
  EXPECT_EQ(Gallery().CurrentPhoto(), urls[0]) << "the screen opens on her avatar's detail";
  EXPECT_EQ(RunState().currentPhotoEditing(), urls[0]);
  // One picture: replace and cancel only.
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Detail/BtnEdit"));
  EXPECT_TRUE(Shown(std::string(GALLERY) + "/Edit/BtnReplace"));
  EXPECT_TRUE(Shown(std::string(GALLERY) + "/Edit/BtnCancel"));
  EXPECT_FALSE(Shown(std::string(GALLERY) + "/Edit/BtnSetAvatar"));
  EXPECT_FALSE(Shown(std::string(GALLERY) + "/Edit/BtnDel"));
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Edit/BtnCancel"));
  EXPECT_FALSE(Shown(std::string(GALLERY) + "/Edit"));
  EXPECT_EQ(RunState().currentPhotoEditing(), "");
  // Replace: the new-look popup over the edit panel, for the picture being edited.
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Detail/BtnEdit"));
  EXPECT_EQ(RunState().currentPhotoEditing(), urls[0]);
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Edit/BtnReplace", 0.6f));
  EXPECT_TRUE(Shown("UI/Popups/PopupNewLook"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, "UI/Popups/PopupNewLook/MainPanel/Title"), "Add a New Look for Mia");
  EXPECT_TRUE(Shown(std::string(GALLERY) + "/Edit")) << "the edit panel stays under the popup";
  ZEV::PopupNewLook* newLook = ZEV::Pool::Get<ZEV::GroupPopup>()->PopupNewLook();
  newLook->Prompt()->SetText("a red scarf");
  EXPECT_TRUE(newLook->CheckFillData(1)) << "replacing her one picture needs no slot";
  EXPECT_FALSE(newLook->CheckFillData(3)) << "two more than fit";
  s->Run(0.6f);
  EXPECT_TRUE(Shown("UI/Popups/PopupGalleryFullSlot"));
  // The background closes the edit panel; back leaves the gallery with nothing being edited.
  ZEV::Pool::Get<ZEV::GroupPopup>()->PopupGalleryFullSlot()->Hide();
  newLook->Hide();
  s->Run(0.6f);
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Edit/BtnBGCancel"));
  EXPECT_FALSE(Shown(std::string(GALLERY) + "/Edit"));
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/BtnBack"));
  EXPECT_TRUE(Shown(PROFILE));
  EXPECT_EQ(RunState().currentPhotoEditing(), "");
}

TEST_F(GallerySlotsE2E, DeletingHerAvatarPromotesHerFirstPictureAndKeepsTheSlots) {
  Boot(3);
  mia->avatar = urls[1];
  mia->SetSlotGallery(4);
  ZEV::Pool::Get<ZEV::ScreenMainMenu>()->Init(mia);
  OpenGallery();
  EXPECT_EQ(Gallery().CurrentPhoto(), urls[1]);
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Detail/BtnEdit"));
  EXPECT_TRUE(Shown(std::string(GALLERY) + "/Edit/BtnSetAvatar"));
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Edit/BtnDel", 0.5f));
  EXPECT_EQ(mia->listImageUrl, (std::vector<std::string>{urls[0], urls[2]}));
  EXPECT_EQ(mia->avatar, urls[0]);
  EXPECT_EQ(ZEV::Pool::Get<ZEV::ScreenMainMenu>()->girlFriend->avatar, urls[0]);
  EXPECT_EQ(mia->GetSlotGallery(), 4) << "deleting keeps her slots";
  EXPECT_EQ(Gallery().CurrentPhoto(), urls[0]) << "the detail opens again on her new avatar";
  EXPECT_EQ(Hub().GetEventCount("click_delete"), 1);
  // Selecting by scrolling: never a spacer row, never past her last picture.
  struct Pick {
    int row, selected;
    std::string photo;
  };
  for (const Pick& pick : {Pick{0, 2, urls[0]}, Pick{3, 3, urls[2]}, Pick{9, 9, urls[2]}, Pick{2, 2, urls[0]}}) {
    Gallery().ScrollToPicIndex(pick.row);
    EXPECT_EQ(Gallery().DetailScroller()->cellSelectIndex, pick.selected) << pick.row;
    EXPECT_EQ(Gallery().CurrentPhoto(), pick.photo) << pick.row;
  }
  s->Run(0.3f);
  // Set the other picture as her avatar: the profile shows it.
  ASSERT_TRUE(ClickAndSettle(StripRow(3) + "/Card0", 0.5f));
  EXPECT_EQ(Gallery().CurrentPhoto(), urls[2]);
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Detail/BtnEdit"));
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Edit/BtnSetAvatar"));
  EXPECT_EQ(mia->avatar, urls[2]);
  EXPECT_TRUE(Shown(PROFILE));
  EXPECT_EQ(RunState().currentPhotoEditing(), "");
}

TEST_F(GallerySlotsE2E, WithoutTheDetailATapMakesThePictureHerAvatarOnTheProfile) {
  Boot(2);
  Gallery().isShowDetail = false;
  OpenGallery();
  EXPECT_TRUE(Shown(GALLERY)) << "the gallery stays open on its overview";
  EXPECT_TRUE(Shown(std::string(GALLERY) + "/Overview/Grid/Content/GF 0/Card1"));
  ASSERT_TRUE(ClickAndSettle(std::string(GALLERY) + "/Overview/Grid/Content/GF 0/Card1"));
  EXPECT_TRUE(Shown(PROFILE));
  EXPECT_EQ(mia->avatar, urls[1]);
  // With no picture at all, selecting by scrolling changes nothing.
  mia->listImageUrl.clear();
  const int selected = Gallery().DetailScroller()->cellSelectIndex;
  Gallery().ScrollToPicIndex(4);
  EXPECT_EQ(Gallery().DetailScroller()->cellSelectIndex, selected);
}

TEST_F(GallerySlotsE2E, TheFullSlotPopupClosesOnASlotBoughtAndStaysWhenThePlayerIsShort) {
  Boot(1);
  OpenGallery();
  ASSERT_TRUE(ClickAndSettle(SlotButton(3), 0.6f));  // her empty slot: a new look
  ASSERT_TRUE(Shown("UI/Popups/PopupNewLook"));
  EXPECT_EQ(RunState().currentPhotoEditing(), "");
  ASSERT_TRUE(engine::ui::Type(nullptr, "UI/Popups/PopupNewLook/MainPanel/InputPrompt", "in a garden"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, "UI/Popups/PopupNewLook/MainPanel/CountTxt"), "11/1000");
  server.Control().ClearRequests();
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNewLook/MainPanel/BtnGenMulti", 0.6f));
  ASSERT_TRUE(Shown("UI/Popups/PopupGalleryFullSlot")) << "one picture in two slots cannot take two more";
  EXPECT_NE(engine::ui::ShownText(nullptr, "UI/Popups/PopupGalleryFullSlot/MainPanel/CostAddSlot/TxtValue")
                .value_or("")
                .find("20"),
            std::string::npos);
  const float gold = Player().GetCurrency(Currency::gold);
  Player().SetCurrency(Currency::gold, 10);
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupGalleryFullSlot/MainPanel/BtnAddSlot", 0.6f));
  EXPECT_TRUE(Shown("UI/Popups/PopupGalleryFullSlot")) << "short: the popup stays";
  EXPECT_EQ(server.Control().CountRequests(UNLOCK), 0u);
  Player().SetCurrency(Currency::gold, gold);
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupGalleryFullSlot/MainPanel/BtnAddSlot", 1.5f));
  EXPECT_FALSE(Shown("UI/Popups/PopupGalleryFullSlot"));
  EXPECT_EQ(mia->GetSlotGallery(), 3);
  EXPECT_TRUE(Shown("UI/Popups/PopupNewLook")) << "the new look waits for the player";
  EXPECT_EQ(server.Control().CountRequests("/api/girlfriend/{id}/generate-image"), 0u);
  EXPECT_EQ(server.Control().CountRequests("/api/girlfriend/5001/generate-image"), 0u);
}

TEST_F(GallerySlotsE2E, TheNoAccessPopupOpensTheSettingsAndStays) {
  Boot(1);
  auto* popups = ZEV::Pool::Get<ZEV::GroupPopup>();
  auto* popup = popups->PopupNoGalleryAccess();
  ASSERT_TRUE(popup);
  popups->ShowPopup(popup);
  s->Run(0.5f);
  auto* album = dynamic_cast<engine::DesktopPhotoGallery*>(&engine::PlatformSdks::PhotoGallery());
  ASSERT_TRUE(album);
  const int before = album->SettingsOpenCount();
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNoGalleryAccess/MainPanel/BtnGoSetting"));
  EXPECT_EQ(album->SettingsOpenCount(), before + 1);
  EXPECT_TRUE(Shown("UI/Popups/PopupNoGalleryAccess"));
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNoGalleryAccess/MainPanel/BtnNotNow", 0.6f));
  EXPECT_FALSE(Shown("UI/Popups/PopupNoGalleryAccess"));
}

TEST_F(GallerySlotsE2E, ANewLookOfOnePictureRemembersItsInputsAndAFailedOneLeavesThePopupOpen) {
  ads->answerLoads = false;  // no interstitial is ever ready
  Boot(1);
  ASSERT_TRUE(ClickAndSettle(std::string(PROFILE) + "/BtnNewLook", 0.6f));
  ASSERT_TRUE(Shown("UI/Popups/PopupNewLook"));
  ZEV::PopupNewLook* popup = ZEV::Pool::Get<ZEV::GroupPopup>()->PopupNewLook();
  popup->Prompt()->SetText("   ");
  server.Control().ClearRequests();
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNewLook/MainPanel/BtnGenOne"));
  EXPECT_EQ(RunState().positionGenImage, "") << "a blank prompt asks for nothing";
  EXPECT_EQ(Hub().GetEventCount("count_no_inter_generate"), 0);

  // Her picture has no stored record here, so the pipeline refuses it: nothing shows, the busy
  // popup goes, and the popup stays with its prompt.
  ASSERT_TRUE(engine::ui::Type(nullptr, "UI/Popups/PopupNewLook/MainPanel/InputPrompt", "at the sea"));
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNewLook/MainPanel/BtnGenOne", 1));
  EXPECT_EQ(RunState().positionGenImage, "click_gen1_new_gf");
  EXPECT_EQ(Player().lastestPrompt, popup->Prompt()->GetText());
  EXPECT_EQ(Player().lastestStyle, "anime");
  EXPECT_EQ(Player().lastestHername, "Mia");
  EXPECT_EQ(Hub().GetEventCount("count_no_inter_generate"), 1) << "no interstitial was loaded";
  EXPECT_FALSE(Shown("UI/Popups/PopupLoading"));
  EXPECT_FALSE(Shown("UI/ScreenResultOne"));
  EXPECT_TRUE(Shown("UI/Popups/PopupNewLook"));
  EXPECT_EQ(Hub().GetEventCount("new_look"), 0);
  // Two pictures never ask for the interstitial.
  ASSERT_TRUE(ClickAndSettle("UI/Popups/PopupNewLook/MainPanel/BtnGenMulti", 0.6f));
  EXPECT_EQ(Hub().GetEventCount("count_no_inter_generate"), 1);
}

// The settings popups and the information popup: their web pages through the safe opener, the
// break-up that hides the popup before the confirmation shows, and the back buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Application.h"
#include "engine/ui/UiTest.h"
#include "home/PopupInformation.h"
#include "home/PopupSetting.h"
#include "home/PopupSettingInside.h"
#include "home_fixture.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace home_test {
namespace {

class ConfirmBreakUp : public ZEV::BasePopup {};

class SettingsPopupsTest : public HomeFixture {
protected:
  void SetUp() override {
    HomeFixture::SetUp();
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    setting = ZEV::PopupSetting::Create(popupsNode);
    inside = ZEV::PopupSettingInside::Create(popupsNode);
    information = ZEV::PopupInformation::Create(popupsNode);
    hubConfig = std::make_shared<ZEV::ServicesConfig>();
    hubConfig->privacyPolicy = "https://example.org/privacy-of-the-services";
    hub = Scene().CreateRoot("Hub")->AddComponent<ZEV::ServicesController>();
    hub->config = hubConfig;
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    HomeFixture::TearDown();
  }
  void BuildAll() {
    Build();
    ::Controllers::Add<ZEV::ServicesController>(hub);
  }
  void Open(ZEV::BasePopup* popup) {
    popups->ShowPopup(popup);
    Run(0.4f);
  }
  bool Click(const std::string& path) { return engine::ui::Click(root, "Popups/" + path).ok; }

  std::vector<std::string> opened;
  ZEV::PopupSetting* setting = nullptr;
  ZEV::PopupSettingInside* inside = nullptr;
  ZEV::PopupInformation* information = nullptr;
  std::shared_ptr<ZEV::ServicesConfig> hubConfig;
  ZEV::ServicesController* hub = nullptr;
};

TEST_F(SettingsPopupsTest, EachPopupIsRegisteredUnderItsOwnType) {
  BuildAll();
  EXPECT_EQ(popups->PopupSetting(), setting);
  EXPECT_EQ(popups->PopupSettingInside(), inside);
  EXPECT_EQ(popups->PopupInformation(), information);
}

TEST_F(SettingsPopupsTest, TheLegalPagesOpenThroughTheSafeOpener) {
  BuildAll();
  for (const char* name : {"PopupSetting", "PopupSettingInside"}) {
    SCOPED_TRACE(name);
    opened.clear();
    Open(std::string(name) == "PopupSetting" ? static_cast<ZEV::BasePopup*>(setting) : inside);
    ASSERT_TRUE(Click(std::string(name) + "/MainPanel/BtnTerm"));
    ASSERT_TRUE(Click(std::string(name) + "/MainPanel/BtnPolicy"));
    EXPECT_EQ(opened, (std::vector<std::string>{ZEV::GameConfig::TERM_URL, ZEV::GameConfig::POLICY_URL}));
    ASSERT_TRUE(Click(std::string(name) + "/MainPanel/BtnBack"));
    Run(0.4f);
    EXPECT_FALSE(engine::ui::IsShown(root, std::string("Popups/") + name));
  }
  opened.clear();
  Open(information);
  ASSERT_TRUE(Click("PopupInformation/MainPanel/BtnTerm"));
  ASSERT_TRUE(Click("PopupInformation/MainPanel/BtnPolicy"));
  EXPECT_EQ(opened, (std::vector<std::string>{ZEV::PopupInformation::TERM_URL, hubConfig->privacyPolicy}))
      << "the information popup has its own terms page and the services' privacy address";
}

TEST_F(SettingsPopupsTest, ABlankPrivacyAddressOpensNothingAndIsLogged) {
  hubConfig->privacyPolicy = "  ";
  BuildAll();
  Open(information);
  ASSERT_TRUE(Click("PopupInformation/MainPanel/BtnPolicy"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(Logged("Privacy policy: no address to open"));
}

TEST_F(SettingsPopupsTest, BreakingUpHidesTheSettingsBeforeTheConfirmationShows) {
  auto* confirm = ZEV::BasePopup::CreatePopup<ConfirmBreakUp>(popupsNode, "PopupConfirmBreakUp", "Break up?");
  std::vector<bool> settingsShownThen;
  BuildAll();
  confirm->onShow.AddListener([&] { settingsShownThen.push_back(setting->IsShow() || inside->IsShow()); });
  for (ZEV::PopupSetting* popup : {setting, static_cast<ZEV::PopupSetting*>(inside)}) {
    Open(popup);
    popup->OnBreakUpClick();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(confirm->IsShow());
    confirm->Hide();
    Run(0.4f);
  }
  EXPECT_EQ(settingsShownThen, (std::vector<bool>{false, false}));
}

TEST_F(SettingsPopupsTest, WithoutAConfirmationTheBreakUpOnlyHidesAndLogs) {
  BuildAll();
  Open(setting);
  ASSERT_TRUE(Click("PopupSetting/MainPanel/BtnBreakUp"));
  EXPECT_FALSE(setting->IsShow());
  EXPECT_TRUE(Logged("PopupSetting: no break-up confirmation to show"));
}

}  // namespace
}  // namespace home_test

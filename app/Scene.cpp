#include "app/Scene.h"

#include <memory>

#include "app/CommandLine.h"
#include "backend/API.h"
#include "backend/GameNetworkData.h"
#include "backend/ZarvoGirlFriendController.h"
#include "chat/PopupMessageReport.h"
#include "chat/ScreenChat.h"
#include "companion/PopupGalleryFullSlot.h"
#include "companion/PopupNewLook.h"
#include "companion/PopupNoGalleryAccess.h"
#include "companion/ScreenGallery.h"
#include "companion/PopupListStyle.h"
#include "companion/ScreenGalleryV2.h"
#include "companion/PopupCharacteristicInfo.h"
#include "companion/ScreenCharacteristicList.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGFCharacteristic.h"
#include "companion/ScreenNewGirlFriend.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/CheatCode.h"
#include "core/LogViewer.h"
#include "core/ShowFPS.h"
#include "devtools/CheatCodeController.h"
#include "devtools/GoogleSheetToCSV.h"
#include "core/ConfigLoader.h"
#include "core/DataController.h"
#include "core/DebugGroup.h"
#include "core/EventController.h"
#include "core/GameController.h"
#include "core/GirlFriendController.h"
#include "core/GroupPopup.h"
#include "core/ModuleController.h"
#include "core/NoInternetGroup.h"
#include "core/PopupLoading.h"
#include "core/StaticObjectsContainer.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIController.h"
#include "core/UIGroup.h"
#include "core/UpdateGroup.h"
#include "data/GamePlayGroup.h"
#include "data/SqliteHelper.h"
#include "engine/async/Worker.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Scene.h"
#include "engine/platform/DesktopAdMediationSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "home/LoadingGroup.h"
#include "home/PopupInformation.h"
#include "home/PopupConfirmBreakUp.h"
#include "home/PopupMaintenance.h"
#include "home/PopupMoreEnergy.h"
#include "home/PopupNoInternet.h"
#include "home/PopupSetting.h"
#include "home/PopupSettingInside.h"
#include "home/PopupUpdate.h"
#include "home/ScreenInGame.h"
#include "home/ScreenLevelLose.h"
#include "home/ScreenLevelWin.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenShop.h"
#include "home/ScreenStart.h"
#include "home/StartupNetworkScreens.h"
#include "home/StartupNetworkUi.h"
#include "home/TutorialController.h"
#include "home/UIFlyEffect.h"
#include "services/ABTestController.h"
#include "services/ABTestControllerOther.h"
#include "services/AdsController.h"
#include "services/ConsentController.h"
#include "services/HubStoreAnalytics.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

constexpr int TOAST_SORTING_ORDER = LoadingGroup::SORTING_ORDER + 20;
constexpr int ADS_SORTING_ORDER = TOAST_SORTING_ORDER + 10;

// Which backend this run talks to: --server, else the settings file's "server", else the local
// backend (the shipped live hosts are placeholders); host values come from the shipped table,
// then the settings file. The start-up controller may still apply a developer's stored override.
void ChooseServer(const CommandLine& cl, ServicesController* hub) {
  API::ApplySettingsFile((engine::Paths::DataDir() / "settings.json").string());
  std::string choice = !cl.server.empty() ? cl.server : API::SETTINGS_SERVER();
  // Only the command line's choice beats a developer's stored override.
  if (!choice.empty() && !API::UseServer(choice, !cl.server.empty())) {
    engine::Log::Error("\"server\" in settings.json is no known server and no http(s) address; LOCAL is used");
    choice.clear();
  }
  if (choice.empty()) {
    API::UseServer("LOCAL", false);
    engine::Log::Info("Backend: LOCAL at " + API::BASE() +
                      " (the default; --server NAME|URL or \"server\" in settings.json choose another)");
  } else {
    engine::Log::Info("Backend: " + choice + " at " + API::BASE());
  }
  // The developer panel's stored server choice; the command line wins over it.
  CheatCodeController::serverFromCommandLine = !cl.server.empty();
  if (cl.server.empty()) {
    const std::string chosen = API::BASE();
    API::ApplyStoredOverride();
    if (API::BASE() != chosen) engine::Log::Info("Backend: the developer panel's stored choice at " + API::BASE());
  }
  if (std::string timeHost = API::SideService(API::SERVICE_SERVER_TIME); !timeHost.empty()) hub->serviceHost = timeHost;
}

// The region lookup's host: the setting, or our own backend when it runs on this machine.
void ChooseRegionLookup(ServicesController* hub) { hub->regionLookupHost = API::BASE_REGION_LOOKUP(); }

// Listeners and controllers sit at most two levels under the bus. Their order here is the order
// of every lifecycle list: the hub and the data controller first (they serve everyone's awake),
// the start-up controller before anything that must see a profile it raises later.
void BuildControllers(engine::Scene& scene, const CommandLine& cl) {
  engine::Node* statics = scene.CreateRoot("StaticObjects");
  auto* container = statics->AddComponent<StaticObjectsContainer>();
  container->staticControllersParent = statics->AddChild("Controllers");

  engine::Node* bus = scene.CreateRoot("Bus");
  bus->AddComponent<EventController>()->SetIsDontDestroy(true);
  // Before the hub, so the A/B application (their start) precedes the hub's queued events; the
  // hub has drawn the variants in its awake. Only the first controller's handler set is in use.
  bus->AddChild("ABTestController")->AddComponent<ABTestController>();
  engine::Node* otherAbTests = bus->AddChild("ABTestControllerOther");
  otherAbTests->AddComponent<ABTestControllerOther>();
  otherAbTests->SetActive(false);
  auto* hub = bus->AddChild("Services")->AddComponent<ServicesController>();
  hub->config = ServicesConfig::LoadFromFile(ConfigLoader::ConfigFile("services.json"));
  hub->config->ApplySettingsFile(engine::Paths::DataDir() / "settings.json");
  bus->AddChild("DataController")->AddComponent<DataController>();
  bus->AddChild("GameController")->AddComponent<GameController>();
  bus->AddChild("UIController")->AddComponent<UIController>();
  bus->AddChild("GirlFriendController")->AddComponent<GirlFriendController>();
  // After the start-up controller: a profile opened from a notification ends on top.
  bus->AddChild("NotificationController")->AddComponent<NotificationController>();
  auto* net = bus->AddChild("Network")->AddComponent<ZarvoGirlFriendController>();
  net->SetData(std::make_shared<GameNetworkData>());
  net->SetUi(std::make_shared<StartupNetworkUi>());
  net->SetScreens(std::make_shared<StartupNetworkScreens>());
  // The store reports pictures through the hub, and builds picture records and loads their
  // textures through the backend client.
  auto* gamePlay = bus->AddChild("GamePlay")->AddComponent<GamePlayGroup>();
  gamePlay->SetStoreAnalytics(std::make_shared<HubStoreAnalytics>());
  gamePlay->SetStoreBackend(net->StoreBackend());
  bus->AddChild("Ads")->AddComponent<AdsController>();
  bus->AddChild("CheatCodeController")->AddComponent<CheatCodeController>();
  hub->bannerPos = AdsEnum::BANNER_BOTTOM;
  bus->AddChild("Tutorial")->AddComponent<TutorialController>();
  ChooseServer(cl, hub);
  ChooseRegionLookup(hub);
  // After the bus, so the bus's own start-up line is written before the device log filter. The
  // holder finds its modules among its children when it wakes, so they come first.
  engine::Node* modules = scene.CreateRoot("Modules");
  engine::Node* cheat = modules->AddChild("CheatCode");
  cheat->AddComponent<CheatCode>();
  cheat->AddChild("LogViewer")->AddComponent<LogViewer>();
  engine::Node* fps = cheat->AddChild("ShowFPS");
  fps->AddComponent<ShowFPS>();
  fps->SetActive(false);
  modules->AddChild("GoogleSheetToCSV")->AddComponent<GoogleSheetToCSV>();
  modules->AddChild("Notification")->AddComponent<NotificationBehaviour>();
  modules->AddComponent<_ZEVModules::ModuleController>();
}

void BuildScreens(engine::Scene& scene) {
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "UI");
  engine::Node* root = canvas->GetNode();
  auto* group = root->AddComponent<UIGroup>();
  group->canvas = canvas;
  group->canvasScaler = root->GetComponent<engine::ui::CanvasScaler>();
  group->eventSystem = engine::ui::UiSystem::Current() ? &engine::ui::UiSystem::Current()->Events() : nullptr;
  ScreenStart::Create(root);
  ScreenMainMenu::Create(root);
  ScreenNewGF2::Create(root);
  ScreenNewGirlFriend::Create(root);
  ScreenNewGFCharacteristic::Create(root);
  ScreenCharacteristicList::Create(root);
  ScreenResultOne::Create(root);
  ScreenResultMulti::Create(root);
  ScreenGallery::Create(root);
  ScreenGalleryV2::Create(root);
  ScreenShop::Create(root);
  ScreenChat::Create(root);
  ScreenInGame::Create(root);
  ScreenLevelWin::Create(root);
  ScreenLevelLose::Create(root);
  engine::Node* popups = engine::ui::CreateStretchedNode(root, "Popups")->GetNode();
  popups->AddComponent<GroupPopup>();
  PopupMoreEnergy::Create(popups);
  PopupSetting::Create(popups);
  PopupSettingInside::Create(popups);
  PopupInformation::Create(popups);
  PopupConfirmBreakUp::Create(popups);
  PopupListStyle::Create(popups);
  PopupCharacteristicInfo::Create(popups);
  PopupNewLook::Create(popups);
  PopupGalleryFullSlot::Create(popups);  // over the new-look popup it is opened from
  PopupNoGalleryAccess::Create(popups);
  PopupMessageReport::Create(popups);
  PopupLoading::Create(popups);  // last: the busy popup covers every other one
  UIFlyEffect::Create(root);     // over every screen and popup
}

void BuildGates(engine::Scene& scene) {
  LoadingGroup::Create(scene);
  engine::ui::Canvas* gates = engine::ui::CreateCanvas(scene, "Gates", LoadingGroup::SORTING_ORDER + 10);
  auto* noInternet = gates->GetNode()->AddComponent<NoInternetGroup>();
  noInternet->PopupNoInternet = PopupNoInternet::Create(gates->GetNode());
  auto* update = gates->GetNode()->AddComponent<UpdateGroup>();
  update->PopupUpdate = PopupUpdate::Create(gates->GetNode());
  update->PopupMaintenance = PopupMaintenance::Create(gates->GetNode());

  engine::ui::Canvas* toasts = engine::ui::CreateCanvas(scene, "Toasts", TOAST_SORTING_ORDER);
  toasts->GetNode()->AddComponent<ToastGroup>();
  ToastNotify::Create(toasts->GetNode());
  DebugGroup::Create(scene);
}

// The desktop advert SDK of this run, fresh (a run starts with no SDK state, as an app does),
// set from assets/config/adverts.json and then the data folder's settings.json "adverts", drawn
// on the root canvas "Ads" above everything but its own adverts. A test's installed SDK stays.
void BuildAdverts(engine::Scene& scene) {
  ConsentController::Create(scene);
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "Ads", ADS_SORTING_ORDER);
  if (!dynamic_cast<engine::DesktopAdMediationSdk*>(&engine::PlatformSdks::AdMediation())) return;
  engine::DesktopAdSettings settings;
  if (auto node = ConfigLoader::ReadConfig("adverts.json")) settings.Apply(*node);
  if (auto text = engine::Files::ReadAll(engine::Paths::DataDir() / "settings.json"))
    if (auto node = engine::Json::Parse(*text); node && node->is_object() && node->contains("adverts"))
      settings.Apply((*node)["adverts"]);
  auto sdk = std::make_shared<engine::DesktopAdMediationSdk>(settings);
  engine::PlatformSdks::SetAdMediation(sdk);
  sdk->AttachOverlay(canvas->GetNode());
}

}  // namespace

void BuildScene(engine::Scene& scene, const CommandLine& commandLine) {
  engine::Application::SetName("Sorrel");
  BuildControllers(scene, commandLine);
  BuildScreens(scene);
  BuildGates(scene);
  BuildAdverts(scene);
}

void TearDownScene(engine::Scene& scene) {
  scene.Clear();
  // Results that arrived for the scene still settle: whatever awaits one (a start-up chain
  // suspended on the database) then finds its object gone and ends, instead of staying suspended
  // and holding what it awaits. A follow-up may post again, so a few rounds; the rest is dropped.
  constexpr int SETTLE_ROUNDS = 8;
  for (int round = 0; round < SETTLE_ROUNDS; ++round) {
    SqliteHelper::Close();
    if (engine::Dispatcher::Main().Drain() == 0) break;
  }
  SqliteHelper::Close();
  engine::Dispatcher::Main().Discard();
  if (const int left = engine::Worker::LiveCount(); left > 0)
    engine::Log::Error(std::to_string(left) + " worker thread(s) still running at the end of the run");
}

}  // namespace ZEV

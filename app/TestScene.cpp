#include "app/TestScene.h"

#ifdef SORREL_DEV_TOOLS

#include <algorithm>

#include "backend/API.h"
#include "chat/ChatListArt.h"
#include "chat/ChatUI.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "devtools/EmojiListBox.h"
#include "devtools/OpenAIReply.h"
#include "devtools/TestController.h"
#include "devtools/testAutoReply.h"
#include "devtools/testGUI.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/kernel/Behaviour.h"

namespace ZEV {

namespace {

constexpr const char* MESSAGES = "messages";
constexpr const char* COMPLETIONS = "completions";
constexpr float BAR_HEIGHT = 170;
constexpr float STRIP_HEIGHT = 120;
// Canvas units (twice the window pixels at the default size) that the developer GUI's test
// buttons cover: the left column, and the top band of the two right-hand buttons.
constexpr float LEFT_COLUMN = 310;
constexpr float TOP_BUTTONS = 170;
// The hello label bobs 200 units down from just under the top band.
constexpr float HELLO_BOTTOM = TOP_BUTTONS + 80 + 200 + 20;

// Sizes the list's bubbles from its laid-out width once the scene has started, as the chat screen
// does when it shows.
class ListStart : public engine::Behaviour {
public:
  engine::Weak<ChatUI> list;
  void Start() override {
    if (auto* ui = engine::ui::UiSystem::Current()) ui->RebuildLayoutNow();
    if (ChatUI* l = list.Get()) l->Init();
  }
};

void Place(engine::ui::RectTransform* rect, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin,
           engine::Vec2 offsetMax) {
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
}

// The player's side: a text field and a send button along the bottom; Enter sends too.
void AddInputBar(engine::Node* root, ChatUI* list) {
  engine::ui::RectTransform* bar = engine::ui::CreateNode(root, "InputBar");
  Place(bar, {0, 0}, {1, 0}, {0, 0}, {0, BAR_HEIGHT});
  ScreenLayout::AddBackground(bar->GetNode(), ScreenLayout::PANEL);
  engine::ui::InputField* field = ScreenLayout::AddInputField(bar->GetNode(), "InputField", "Type a message", {-80, 0}, {860, 120});
  engine::ui::Button* send = ScreenLayout::AddIconButton(bar->GetNode(), "BtnSend", ScreenLayout::Icon::Send, {450, 0}, {120, 120},
                                                         ScreenLayout::ACCENT, ScreenLayout::PANEL);
  list->inputField = field;
  engine::Weak<ChatUI> weak(list);
  send->onClick.SetListener([weak] {
    if (ChatUI* l = weak.Get()) l->SendInputChatMessage("", false);
  });
  field->onSubmit.AddListener([weak](const std::string&) {
    if (ChatUI* l = weak.Get()) l->SendInputChatMessage("", false);
  });
}

// A strip of picture buttons over the input bar.
void AddPictureStrip(engine::Node* root, ChatUI* list) {
  engine::ui::RectTransform* strip = engine::ui::CreateNode(root, "EmojiListBox");
  Place(strip, {0, 0}, {1, 0}, {0, BAR_HEIGHT}, {0, BAR_HEIGHT + STRIP_HEIGHT});
  auto* box = strip->GetNode()->AddComponent<EmojiListBox>();
  box->chatUI = list;
  box->sprites = {ScreenLayout::IconSprite(ScreenLayout::Icon::Coin), ScreenLayout::IconSprite(ScreenLayout::Icon::Energy)};
  box->spriteButton = [](engine::Node* parent) {
    engine::ui::Button* button = engine::ui::CreateButton(parent, "SpriteButton", "");
    if (!button->GetNode()->GetComponent<engine::ui::Image>()) button->GetNode()->AddComponent<engine::ui::Image>();
    return button;
  };
}

void BuildUi(engine::Scene& scene, const std::string& name) {
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "UI");
  engine::Node* root = canvas->GetNode();
  auto* group = root->AddComponent<UIGroup>();
  group->canvas = canvas;
  ScreenLayout::AddBackground(root);
  const bool messages = name == MESSAGES;
  const float bottom = BAR_HEIGHT + (messages ? STRIP_HEIGHT : 0);

  // The list keeps clear of the test buttons: their column on the left, their pair top right and,
  // in the messages scene, the hello label's path below them.
  engine::ui::RectTransform* holder = engine::ui::CreateNode(root, "List");
  Place(holder, {0, 0}, {1, 1}, {LEFT_COLUMN, bottom}, {0, messages ? -HELLO_BOTTOM : -TOP_BUTTONS});
  ChatUI* list = ChatListArt::CreateList(holder->GetNode(), "ChatUI");
  list->rootTransform()->Stretch();
  holder->GetNode()->AddComponent<ListStart>()->list = list;

  if (messages) {
    engine::ui::Text* hello = ScreenLayout::AddLabel(root, "TextHello", "Hello, messages!", {0, 0}, {700, 80});
    Place(hello->GetRectTransform(), {0, 1}, {1, 1}, {LEFT_COLUMN, -TOP_BUTTONS - 80}, {0, -TOP_BUTTONS});
    group->textHello = hello;
  }

  AddInputBar(root, list);
  engine::Node* tests = root->AddChild("Tests");
  auto* gui = tests->AddComponent<testGUI>();
  gui->ui = list;
  gui->leftPhotoSprite = ScreenLayout::IconSprite(ScreenLayout::Icon::Coin);
  gui->rightPhotoSprite = ScreenLayout::IconSprite(ScreenLayout::Icon::Energy);
  if (messages) {
    tests->AddComponent<testAutoReply>()->ui = list;
    AddPictureStrip(root, list);
  } else {
    tests->AddComponent<OpenAIReply>()->ui = list;
  }
}

}  // namespace

std::vector<std::string> TestScene::Names() { return {MESSAGES, COMPLETIONS}; }

bool TestScene::IsName(const std::string& name) {
  const auto names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool TestScene::Build(engine::Scene& scene, const std::string& name, const std::string& server) {
  if (!IsName(name)) return false;
  // The side services follow the backend as in the game (a local backend answers them itself).
  API::ApplySettingsFile((engine::Paths::DataDir() / "settings.json").string());
  const std::string choice = !server.empty() ? server : API::SETTINGS_SERVER();
  if (choice.empty() || !API::UseServer(choice)) API::UseServer("LOCAL");
  engine::Node* bus = scene.CreateRoot("Bus");
  bus->AddComponent<EventController>();
  if (name == MESSAGES) {
    auto* controller = bus->AddChild("TestController")->AddComponent<TestController>();
    engine::Scene* where = &scene;
    controller->loadFirstScene = [where, name, server] { Reload(*where, name, server); };
  }
  BuildUi(scene, name);
  engine::Log::Info("Test scene " + name);
  return true;
}

void TestScene::Reload(engine::Scene& scene, const std::string& name, const std::string& server) {
  engine::Dispatcher::Main().Post([&scene, name, server] {
    scene.Clear();
    EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    Pool::ClearAll();
    Build(scene, name, server);
    scene.Activate();
  });
}

}  // namespace ZEV

#else

namespace ZEV {
std::vector<std::string> TestScene::Names() { return {}; }
bool TestScene::IsName(const std::string&) { return false; }
bool TestScene::Build(engine::Scene&, const std::string&, const std::string&) { return false; }
void TestScene::Reload(engine::Scene&, const std::string&, const std::string&) {}
}  // namespace ZEV

#endif

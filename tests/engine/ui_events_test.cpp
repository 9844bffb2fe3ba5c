/*
 * Sends pointer and key input through the UI event system and checks which node receives it and
 * what its widgets do. The fixture builds a screen with one centred button and counts its clicks;
 * tests then add layers, groups, recorders or a toggle and call Start before sending input. Click
 * and Hold address nodes by path and report whether the target was hit, while direct EventSystem
 * calls use window pixels, half the size of canvas units here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

// Records the pointer events its node receives.
class Recorder : public engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public ILongPressHandler {
public:
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnLongPress(PointerEventData&) override { events.push_back("long"); }
  // Lies between the two holds used below, so 0.5 s stays a click and 1.0 s becomes a long press.
  float LongPressSeconds() const override { return 0.8f; }
  std::vector<std::string> events;
};

}  // namespace

class UiEventsTest : public UiFixture {
protected:
  void SetUp() override {
    // Must run first: it creates the root that the screen and button are attached to.
    UiFixture::SetUp();
    screen = CreateStretchedNode(root, "Screen")->GetNode();
    send = CreateButton(screen, "BtnSend", "Send");
    send->GetRectTransform()->SetSizeDelta({300, 120});
    send->onClick.AddListener([this] { ++clicks; });
  }
  // A full-screen layer over the screen, like a popup's backdrop.
  engine::Node* AddLayer(bool blocksRaycasts, bool interactable) {
    // Created after the screen under the same root, so it comes later in tree order and lies above
    // the button. The image inside it is what raycasts hit.
    engine::Node* layer = CreateStretchedNode(root, "Layer")->GetNode();
    auto* group = layer->AddComponent<CanvasGroup>();
    group->blocksRaycasts = blocksRaycasts;
    group->interactable = interactable;
    Image* backdrop = CreateImage(layer, "Backdrop", {0, 0, 0, 0.5f});
    backdrop->GetRectTransform()->Stretch();
    return layer;
  }

  engine::Node* screen = nullptr;
  Button* send = nullptr;
  int clicks = 0;
};

TEST_F(UiEventsTest, ClickByPathReachesTheButton) {
  Start();
  UiResult r = Click(root, "Screen/BtnSend");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Click(nullptr, "Root/Screen/BtnSend").ok);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ShownText(root, "Screen/BtnSend"), "Send");
}

TEST_F(UiEventsTest, RaycastAllListsEveryTargetTopFirstOnTheUiLayer) {
  engine::Node* layer = AddLayer(true, true);
  Start();
  const engine::Vec2 middle{270, 480};
  // Starts with a stale entry to show that RaycastAll replaces the list's contents: the result
  // must hold two nodes, not three.
  std::vector<engine::Node*> hits{nullptr};
  ui->Events().RaycastAll(middle, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], layer->Find("Backdrop"));
  EXPECT_EQ(hits[1], send->gameObject());
  EXPECT_EQ(ui->Events().Raycast(middle), hits[0]);
  for (engine::Node* n : hits) EXPECT_EQ(n->Layer(), engine::ui::UI_LAYER);
  // The screen node has no graphic of its own and the button is far from the corner, so without
  // the backdrop nothing is hit there.
  ui->Events().RaycastAll({5, 5}, hits);
  EXPECT_EQ(hits, std::vector<engine::Node*>{layer->Find("Backdrop")}) << "the backdrop alone covers the corner";
  layer->SetActive(false);
  ui->Events().RaycastAll({5, 5}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(UiEventsTest, LayersAboveTheButtonDecideWhetherTheClickPassesThrough) {
  struct Case {
    bool blocksRaycasts, interactable;
    bool reaches;
  };
  // Blocking alone decides: a layer that blocks stops the click even when it is not interactable,
  // and one that does not block lets it through even when it is.
  const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, true}};
  for (const Case& c : cases) {
    engine::Node* layer = AddLayer(c.blocksRaycasts, c.interactable);
    if (!app.GetScene().IsActivated()) Start();
    int before = clicks;
    UiResult r = Click(root, "Screen/BtnSend");
    EXPECT_EQ(r.ok, c.reaches) << r.message;
    EXPECT_EQ(clicks - before, c.reaches ? 1 : 0) << "blocks " << c.blocksRaycasts;
    if (!c.reaches) {
      EXPECT_NE(r.message.find("covered by Root/Layer/Backdrop"), std::string::npos) << r.message;
    }
    // Takes this layer out of the way, since it would otherwise still cover the button in the next
    // case.
    layer->SetActive(false);
  }
}

TEST_F(UiEventsTest, NonInteractableGroupDisablesButtonsInside) {
  auto* group = screen->AddComponent<CanvasGroup>();
  group->interactable = false;
  Start();
  // The result's ok flag tells whether the pointer reached the target, not whether the button
  // acted, so the click counter has to be checked separately.
  EXPECT_TRUE(Click(root, "Screen/BtnSend").ok);  // it is hit...
  EXPECT_EQ(clicks, 0);                           // ...but does not act
  group->interactable = true;
  // Now the group allows input and the button itself refuses it; both must agree before a click
  // counts.
  send->SetInteractable(false);
  Click(root, "Screen/BtnSend");
  EXPECT_EQ(clicks, 0);
  send->SetInteractable(true);
  Click(root, "Screen/BtnSend");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, PointerSequenceAndLongPress) {
  auto* recorder = send->GetNode()->AddComponent<Recorder>();
  Start();
  Click(root, "Screen/BtnSend");
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
  recorder->events.clear();
  // No "enter" this time, because the earlier click left the pointer over the button.
  Hold(root, "Screen/BtnSend", 0.5f);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"})) << "too short for a long press";
  recorder->events.clear();
  Hold(root, "Screen/BtnSend", 1.0f);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "long", "up"})) << "a long press is not a click";
  ui->Events().PointerMove(2, 2);
  EXPECT_EQ(recorder->events.back(), "exit");
}

TEST_F(UiEventsTest, DragAwayCancelsTheClick) {
  Start();
  EventSystem& events = ui->Events();
  engine::Vec2 c = send->GetRectTransform()->LocalToScreen({0, 0});
  // The button is 300 units wide, 150 pixels on screen, so a point 200 pixels to the right of its
  // origin is outside it. The second press is released 3 pixels away, still on the button, and
  // counts as a click.
  events.PointerDown(c.x, c.y);
  events.PointerMove(c.x + 200, c.y);
  events.PointerUp(c.x + 200, c.y);
  EXPECT_EQ(clicks, 0);
  events.PointerDown(c.x, c.y);
  events.PointerUp(c.x + 3, c.y);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ReplacingListenersNeverDoublesAClick) {
  int replaced = 0;
  // SetListener drops whatever was registered before, including the counting listener added in
  // SetUp, which is why clicks stays 0.
  send->onClick.SetListener([&] { ++replaced; });
  send->onClick.SetListener([&] { ++replaced; });
  Start();
  Click(root, "Screen/BtnSend");
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventsTest, ToggleFlipsAndShowsItsCheckMark) {
  Image* box = CreateImage(screen, "Toggle");
  box->GetRectTransform()->SetAnchoredPosition({0, 400});
  auto* toggle = box->GetNode()->AddComponent<Toggle>();
  Image* check = CreateImage(box->GetNode(), "Check", {0, 0, 0, 1});
  // The check mark lies over the box, so it is left out of raycasts and the click lands on the box
  // that carries the toggle.
  check->raycastTarget = false;
  toggle->SetCheckGraphic(check);
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  Start();
  EXPECT_FALSE(IsShown(root, "Screen/Toggle/Check"));
  Click(root, "Screen/Toggle");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(IsShown(root, "Screen/Toggle/Check"));
  Click(root, "Screen/Toggle");
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(UiEventsTest, ShownFollowsActivityAndAlpha) {
  Start();
  EXPECT_TRUE(IsShown(root, "Screen/BtnSend"));
  auto* group = screen->AddComponent<CanvasGroup>();
  // Alpha 0 on a parent group hides the button although its node is still active.
  group->SetAlpha(0);
  EXPECT_FALSE(IsShown(root, "Screen/BtnSend"));
  group->SetAlpha(1);
  send->GetNode()->SetActive(false);
  EXPECT_FALSE(IsShown(root, "Screen/BtnSend"));
  // Inactive and missing nodes are reported through the result, so callers must look at ok.
  EXPECT_FALSE(Click(root, "Screen/BtnSend").ok);
  EXPECT_FALSE(Click(root, "Screen/Missing").ok);
}

TEST_F(UiEventsTest, UnusedKeysReachTheUnhandledKeyEvent) {
  Start();
  std::vector<Key> keys;
  ui->Events().onUnhandledKey.AddListener([&](Key k) { keys.push_back(k); });
  ui->Events().Key(Key::Escape);
  EXPECT_EQ(keys, (std::vector<Key>{Key::Escape}));
}

TEST_F(UiEventsTest, DrawListFollowsTreeOrderWithGroupAlpha) {
  auto* group = screen->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  Start();
  DrawList list;
  ui->BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 2u);  // the button's image, then its label
  EXPECT_EQ(list.items[0].kind, DrawKind::Fill);
  EXPECT_EQ(list.items[1].kind, DrawKind::Text);
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
  // 300x120 canvas units at the centre of a 540x960 window at scale 0.5.
  EXPECT_FLOAT_EQ(list.items[0].rect.x, 270 - 75);
  EXPECT_FLOAT_EQ(list.items[0].rect.y, 480 - 30);
  EXPECT_FLOAT_EQ(list.items[0].rect.width, 150);
  // Text items hold no string themselves: firstRun and runCount select a range in the list's
  // shared runs, so the count is asserted before indexing.
  ASSERT_EQ(list.items[1].runCount, 1u);
  EXPECT_EQ(list.runs[list.items[1].firstRun].text, "Send");
  EXPECT_FLOAT_EQ(list.runs[list.items[1].firstRun].pixelSize, 20);
}

/*
 * Drives the UI from code as a user would and reads back what it shows. The input helpers first go
 * through Locate, which finds the node, brings layout up to date and computes the screen centre,
 * then send events to the current UiSystem's EventSystem. Failures come back as a UiResult with a
 * message. The reading helpers need only FindNode and send no events.
 */
#include "engine/ui/UiTest.h"

#include <cmath>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// The step Hold uses to advance the App, in seconds.
constexpr float FRAME = 1.0f / 60.0f;

UiResult Fail(std::string message) { return {false, std::move(message)}; }

// A null node means the look-up failed and problem says why; callers test node, so each failure
// path after the look-up clears it.
struct Target {
  Node* node = nullptr;
  Vec2 center;
  UiResult problem;
};

// Finds the node, checks it can take the pointer and where its centre is on screen.
Target Locate(Node* root, std::string_view path) {
  Target t;
  UiSystem* ui = UiSystem::Current();
  if (!ui) {
    t.problem = Fail("no UiSystem");
    return t;
  }
  t.node = FindNode(root, path);
  if (!t.node) {
    t.problem = Fail("no node at " + std::string(path));
    return t;
  }
  if (!t.node->ActiveInHierarchy()) {
    t.problem = Fail(std::string(path) + " is not active");
    t.node = nullptr;
    return t;
  }
  auto* rect = t.node->GetComponent<RectTransform>();
  if (!rect) {
    t.problem = Fail(std::string(path) + " is not a UI node");
    t.node = nullptr;
    return t;
  }
  // Pending layout changes would otherwise give a stale centre.
  ui->RebuildLayoutNow();
  t.center = rect->LocalToScreen(rect->GetRect().Center());
  t.problem.ok = true;
  return t;
}

// Whether the pointer at the target's centre lands on the target (or inside it).
UiResult Reaches(const Target& t, const std::string& path) {
  Node* hit = UiSystem::Current()->Events().Raycast(t.center);
  if (!hit) return Fail("nothing at " + path + " takes the pointer");
  // A hit on a descendant counts, such as a label inside a button.
  if (hit != t.node && !hit->IsDescendantOf(t.node)) return Fail(path + " is covered by " + hit->Path());
  return {true, {}};
}

}  // namespace

// With no root, the search covers the current App's scene.
Node* FindNode(Node* root, std::string_view path) {
  if (!root) {
    App* app = App::Current();
    return app ? app->GetScene().Find(path) : nullptr;
  }
  if (path.empty() || path == root->Name()) return root;
  if (Node* n = root->Find(path)) return n;
  // Lets a path start with the root's own name: from a root called Panel, Panel/Ok looks up Ok.
  // The path is tried as given first, so a matching child wins.
  const std::string& name = root->Name();
  if (path.size() > name.size() && path.starts_with(name) && path[name.size()] == '/')
    return root->Find(path.substr(name.size() + 1));
  return nullptr;
}

UiResult Click(Node* root, std::string_view path) {
  Target t = Locate(root, path);
  if (!t.node) return t.problem;
  // Checked before the events, since handlers may change the tree. The click is sent even when the
  // target is covered, and the result then reports what was in the way.
  UiResult reach = Reaches(t, std::string(path));
  EventSystem& events = UiSystem::Current()->Events();
  events.PointerMove(t.center.x, t.center.y);
  events.PointerDown(t.center.x, t.center.y);
  events.PointerUp(t.center.x, t.center.y);
  return reach;
}

UiResult Hold(Node* root, std::string_view path, float seconds) {
  Target t = Locate(root, path);
  if (!t.node) return t.problem;
  App* app = App::Current();
  if (!app) return Fail("no App to step");
  UiResult reach = Reaches(t, std::string(path));
  EventSystem& events = UiSystem::Current()->Events();
  events.PointerMove(t.center.x, t.center.y);
  events.PointerDown(t.center.x, t.center.y);
  // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31 steps. The small subtraction keeps
  // float error from turning an exact 30 into 31; zero seconds gives no steps.
  int frames = static_cast<int>(std::ceil(seconds / FRAME - 1e-4f));
  for (int i = 0; i < frames; ++i) app->Step(FRAME);
  events.PointerUp(t.center.x, t.center.y);
  return reach;
}

// Looks on the node itself first, then below it, so a path may name a wrapper around the field.
static InputField* FieldAt(Node* node) {
  if (auto* f = node->GetComponent<InputField>()) return f;
  return node->GetComponentInChildren<InputField>();
}

UiResult Type(Node* root, std::string_view path, std::string_view text) {
  Target t = Locate(root, path);
  if (!t.node) return t.problem;
  InputField* field = FieldAt(t.node);
  if (!field) return Fail(std::string(path) + " has no input field");
  EventSystem& events = UiSystem::Current()->Events();
  // Focus comes from selection, not a click, so a covered field can still be typed into. A field
  // that refuses focus is caught by the next check.
  events.SetSelectedNode(field->GetNode());
  if (!field->IsFocused()) return Fail(std::string(path) + " does not take text");
  events.TextInput(text);
  return {true, {}};
}

UiResult Submit(Node* root, std::string_view path) {
  Target t = Locate(root, path);
  if (!t.node) return t.problem;
  InputField* field = FieldAt(t.node);
  if (!field) return Fail(std::string(path) + " has no input field");
  EventSystem& events = UiSystem::Current()->Events();
  // A field already focused, for instance after Type, is not selected again.
  if (!field->IsFocused()) events.SetSelectedNode(field->GetNode());
  events.Key(Key::Enter);
  return {true, {}};
}

UiResult Scroll(Node* root, std::string_view path, float dy) {
  Target t = Locate(root, path);
  if (!t.node) return t.problem;
  UiResult reach = Reaches(t, std::string(path));
  EventSystem& events = UiSystem::Current()->Events();
  // Wheel takes no position, so the pointer has to be moved over the target first.
  events.PointerMove(t.center.x, t.center.y);
  events.Wheel(dy);
  return reach;
}

std::optional<std::string> ShownText(Node* root, std::string_view path) {
  Node* node = FindNode(root, path);
  if (!node) return std::nullopt;
  if (auto* field = node->GetComponent<InputField>()) {
    // Typed text wins over the placeholder. An empty field without an enabled hint gives an empty
    // string, whereas nullopt means there was no node or no text on it.
    if (!field->GetText().empty()) return field->GetText();
    if (auto* hint = dynamic_cast<Text*>(field->Placeholder()); hint && hint->Enabled()) return hint->ShownText();
    return std::string();
  }
  if (auto* text = node->GetComponent<Text>()) return text->ShownText();
  if (auto* text = node->GetComponentInChildren<Text>()) return text->ShownText();
  return std::nullopt;
}

bool IsShown(Node* root, std::string_view path) {
  Node* node = FindNode(root, path);
  if (!node || !node->ActiveInHierarchy()) return false;
  if (CanvasGroup::EffectOn(node).alpha <= 0) return false;
  std::vector<Graphic*> graphics;
  node->GetComponents<Graphic>(graphics);
  // A plain container counts as shown. With graphics, one that is enabled and not fully
  // transparent is enough; clipping and covering nodes are not considered.
  if (graphics.empty()) return true;
  for (Graphic* g : graphics)
    if (g->Enabled() && g->Alpha() > 0) return true;
  return false;
}

std::optional<std::string> ShownImage(Node* root, std::string_view path) {
  Node* node = FindNode(root, path);
  if (!node) return std::nullopt;
  if (auto* image = node->GetComponent<Image>()) {
    const auto& sprite = image->GetSprite();
    // An image without a sprite gives an empty string, distinct from nullopt for a node with no
    // image. An unnamed sprite falls back to its texture's name.
    if (!sprite) return std::string();
    if (!sprite->name.empty()) return sprite->name;
    return sprite->texture ? sprite->texture->Name() : std::string();
  }
  if (auto* raw = node->GetComponent<RawImage>()) return raw->GetTexture() ? raw->GetTexture()->Name() : std::string();
  return std::nullopt;
}

}  // namespace engine::ui

#pragma once
// Driving the UI the way a person would, for tests and the script runner. Paths are "/"-separated
// node names below root (root's own name may lead the path); a null root searches the scene.
// Clicks and holds go through the real hit test at the node's centre, so whatever covers the
// node (a popup backdrop) gets the pointer instead, and the result says so.
//
// Needs a current App and UiSystem; Hold steps the App in frames of 1/60 s.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

struct UiResult {
  bool ok = false;
  std::string message;  // why not, when !ok
  explicit operator bool() const { return ok; }
};

Node* FindNode(Node* root, std::string_view path);
UiResult Click(Node* root, std::string_view path);
UiResult Hold(Node* root, std::string_view path, float seconds);
// Focuses the field at path (an InputField on it or below), then types the text.
UiResult Type(Node* root, std::string_view path, std::string_view text);
// Sends Enter to the focused field (submit).
UiResult Submit(Node* root, std::string_view path);
// Turns the wheel over the node: dy > 0 towards the top of the content.
UiResult Scroll(Node* root, std::string_view path, float dy);
// What the node shows: its Text's (or InputField's, or first Text below) visible characters.
std::optional<std::string> ShownText(Node* root, std::string_view path);
// Active in the hierarchy and not faded out (group alpha and graphic alpha above zero).
bool IsShown(Node* root, std::string_view path);
// The sprite or texture name an Image/RawImage on the node shows; empty when none.
std::optional<std::string> ShownImage(Node* root, std::string_view path);

}  // namespace engine::ui

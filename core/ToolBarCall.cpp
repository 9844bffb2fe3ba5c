/*
 * Shows one box by setting all three nodes on each switch, passing over handles that have no node.
 */
#include "core/ToolBarCall.h"

#include "engine/kernel/Node.h"

namespace ZEV {

// The box is matched by address, so it must be one of the three members; a copied handle would
// hide them all.
void ToolBarCall::ShowOnly(const engine::Weak<engine::Node>& box) {
  for (const engine::Weak<engine::Node>* each : {&TextInputBox, &EmojiListBox, &PhotoListBox})
    if (engine::Node* node = each->Get()) node->SetActive(each == &box);
}

void ToolBarCall::ShowTextInputBox() { ShowOnly(TextInputBox); }
void ToolBarCall::ShowEmojiListBox() { ShowOnly(EmojiListBox); }
void ToolBarCall::ShowPhotoListBox() { ShowOnly(PhotoListBox); }

}  // namespace ZEV

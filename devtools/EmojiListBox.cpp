/*
 * Builds the strip when the component starts: Start finds the node's own rectangle, then
 * InstallList makes and places the buttons, using the summed widths as its cursor.
 */
#include "devtools/EmojiListBox.h"

#ifdef SORREL_DEV_TOOLS

#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void EmojiListBox::Start() {
  rootTransform = GetNode()->GetComponent<engine::ui::RectTransform>();
  InstallList();
}

void EmojiListBox::InstallList() {
  engine::ui::RectTransform* root = rootTransform.Get();
  if (sprites.empty() || !root || !spriteButton) return;
  const engine::Rect r = root->GetRect();
  float s = 0;
  for (const auto& sprite : sprites) {
    engine::ui::Button* button = spriteButton(root->GetNode());
    if (!button) continue;
    auto* rect = button->GetNode()->GetComponent<engine::ui::RectTransform>();
    // A 200 by 100 picture in a strip 50 high gets 50 * 200 / 100 = 100; a missing or zero-height
    // one gets a square.
    const float w = sprite && sprite->Height() > 0 ? r.height * sprite->Width() / sprite->Height() : r.height;
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetOffsetMin({5, 5});
    rect->SetOffsetMax({w, -5});
    s += w;
    // s already includes this button. In a strip 300 wide, the second of two 100-wide buttons
    // lands at 200 - 150 - 50 = 0.
    rect->SetLocalPosition({s - r.width / 2 - w / 2, 0});
    if (auto* image = button->GetNode()->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
    engine::Weak<ChatUI> list = chatUI;
    button->onClick.AddListener([list, sprite] {
      if (ChatUI* ui = list.Get()) ui->AddChatImage(sprite, ChatUI::enumChatMessageType::MessageRight);
    });
  }
  root->SetOffsetMax({s - r.width, root->OffsetMax().y});
}

#endif

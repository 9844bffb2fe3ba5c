/*
 * Fetches the tag's button and label through the base class's typed lookup helpers.
 */
#include "home/ButtonTag.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ZEV {

engine::ui::Button* ButtonTag::btn() { return SingleGet<engine::ui::Button>(); }

engine::ui::Text* ButtonTag::title() { return SingleGetChild<engine::ui::Text>(true); }

}  // namespace ZEV

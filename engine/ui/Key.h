#pragma once
// Keys the toolkit reacts to, independent of any windowing library (the input pump maps them).
namespace engine::ui {

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Paste, Copy, Space };

}  // namespace engine::ui

#pragma once
// Starting point for a new enumeration; takes no part in the application's behaviour.
namespace ZEV {

enum class _EmptyEnum { ENUM_1, ENUM_2 };

}  // namespace ZEV

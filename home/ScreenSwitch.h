#pragma once
// How the home screens replace each other: showing one hides every other screen of the UI group
// at once, but never a popup (the busy popup counts its callers, and hiding it from outside
// would leave its count wrong).
namespace ZEV {

class ScreenUI;

class ScreenSwitch {
public:
  // Fills screen's list of screens hidden without transition from the UI group's screens.
  static void HideOtherScreensOnShow(ScreenUI& screen);
};

}  // namespace ZEV

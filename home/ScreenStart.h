#pragma once
// The start screen with the companion cards. Its cards come with the home screens; for now it
// shows its name and loads the companions' avatar pictures, which the loading screen waits for.
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenStart : public ScreenUI {
public:
  static ScreenStart* Create(engine::Node* parent);

  // Fetches every companion's avatar picture; isDoneLoadAvatar once all have settled (at once
  // when there is no companion or no backend client). A failed picture does not hold it up.
  void LoadAllAvatar();
  int PendingAvatars() const { return m_PendingAvatars; }

  // All companions' avatar pictures are loaded.
  bool isDoneLoadAvatar = false;

private:
  void OnAvatarSettled();

  int m_PendingAvatars = 0;
  int m_LoadGeneration = 0;  // a later load replaces an earlier one still running
};

}  // namespace ZEV

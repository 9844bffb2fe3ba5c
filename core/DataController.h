#pragma once
// Loads the player record at awake, registers it and the main configuration in Pool, and writes
// it back: once late in any frame in which "SAVE_DATA" was raised (however many times), at once
// on pause and on quit. Nothing is written while the run state's isDebugReset is set. A stored
// record that does not decode is kept as "PlayerData.corrupt" and a fresh record is used.
//
// The record lives in the enciphered store as JSON: the services hub's DataSecure, and each
// write ends with the hub's SaveData (which flushes every store). Without a hub (tests, tools)
// the controller uses an enciphered store of its own; SetStore replaces either.
#include <functional>
#include <memory>
#include <string_view>

#include "core/EventParam.h"
#include "core/GameConfig.h"
#include "core/IController.h"
#include "core/IDataService.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "data/PlayerSecret.h"

namespace ZEV {

class DataController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
  static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

  // Before awake. saveAll runs after each write of the record; null flushes store.
  void SetStore(std::shared_ptr<IDataService> store, std::function<void()> saveAll = nullptr);
  // Before awake; without one the configuration is loaded from the assets folder.
  void SetGameConfig(std::unique_ptr<GameConfig> config) { m_GameConfig = std::move(config); }

  void LocateController() override;
  bool IsActive() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  void BehaviourAwake() override;
  void BehaviourStart() override;
  void BehaviourPauseApp(bool isPause) override;
  void BehaviourQuitApp() override;
  void LateUpdate() override;

  void LoadData();
  void SaveData();

  bool IsNeedSaveData() const { return m_IsNeedSaveData; }

private:
  IDataService& Store();
  void SaveAll();

  std::unique_ptr<GameConfig> m_GameConfig;
  std::shared_ptr<PlayerSecret> m_PlayerSecret;
  bool m_IsNeedSaveData = false;
  std::shared_ptr<IDataService> m_Store;
  std::function<void()> m_SaveAll;
};

}  // namespace ZEV

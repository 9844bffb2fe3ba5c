/*
 * Awake loads the record and shares it through Pool, and later saves take it from there. A raised
 * event only sets a flag, which LateUpdate turns into one save, while pause and quit call SaveData
 * directly. Store and SaveAll must agree on which store is in use, and m_Store decides that for
 * both.
 */
#include "core/DataController.h"

#include "core/ConfigLoader.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/SecurePlayerPrefsModule.h"
#include "data/Game.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "services/ServicesController.h"

namespace ZEV {

void DataController::SetStore(std::shared_ptr<IDataService> store, std::function<void()> saveAll) {
  m_Store = std::move(store);
  m_SaveAll = std::move(saveAll);
}

IDataService& DataController::Store() {
  if (m_Store) return *m_Store;
  if (auto* hub = Services(); hub && hub->DataSecure()) return *hub->DataSecure();
  // The fallback is kept in m_Store, so it stays in use even if a hub appears later.
  m_Store = std::make_shared<SecurePlayerPrefsModule>();
  return *m_Store;
}

void DataController::SaveAll() {
  if (m_SaveAll) {
    // The hub saves only while m_Store is empty; otherwise the record went to m_Store, and that is
    // what must be flushed.
    m_SaveAll();
  } else if (auto* hub = Services(); hub && !m_Store) {
    hub->SaveData();
  } else {
    Store().Save();
  }
}

void DataController::LocateController() { ::Controllers::Add<DataController>(this); }

bool DataController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::SAVE_DATA) m_IsNeedSaveData = true;
}

void DataController::BehaviourAwake() {
  if (!m_GameConfig) m_GameConfig = ConfigLoader::LoadGameConfig();
  // Pool gets a raw pointer while this controller keeps ownership.
  Pool::Set<GameConfig>(m_GameConfig.get());
  LoadData();
}

void DataController::BehaviourStart() { EventController::RaiseEvent(EventList::NONE); }

void DataController::BehaviourPauseApp(bool isPause) {
  if (isPause) SaveData();
}

void DataController::BehaviourQuitApp() { SaveData(); }

void DataController::LateUpdate() {
  if (m_IsNeedSaveData) SaveData();
}

void DataController::LoadData() {
  auto current = Pool::GetShared<PlayerSecret>();
  auto loaded = Store().GetObjectOrBackup<PlayerSecret>(PLAYER_DATA_KEY, current);
  Pool::Set<PlayerSecret>(loaded);
  m_PlayerSecret = loaded;
  engine::Log::AddSecret(m_PlayerSecret->accessToken);
  // Counts one session per load, so a second LoadData call would add another. The new values reach
  // the store with the next save.
  m_PlayerSecret->session += 1;
  m_PlayerSecret->lastVersion = engine::Application::version();
  engine::Log::Info("Application.version " + engine::Application::version());
}

void DataController::SaveData() {
  // Cleared before the reset check, so a request made during a reset is dropped instead of being
  // retried each frame.
  m_IsNeedSaveData = false;
  if (Pool::Get<ZEV::Game>()->isDebugReset) return;
  // Saves the record Pool holds now, which need not be m_PlayerSecret if another was set since
  // loading.
  auto record = Pool::GetShared<PlayerSecret>();
  record->SaveLastPlayTime();
  Store().SetObject(PLAYER_DATA_KEY, record);
  SaveAll();
}

}  // namespace ZEV

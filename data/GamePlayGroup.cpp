#include "data/GamePlayGroup.h"

#include "core/Controllers.h"
#include "core/DataController.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "data/StoreOutcome.h"

namespace ZEV {

namespace {
// Paging reads a companion's newest rows by (botId, id); without it a page read scans the table.
constexpr const char* MESSAGE_INDEX = "ChatMessageInfo_botId_id";
}  // namespace

GamePlayGroup::GamePlayGroup() = default;

GamePlayGroup::~GamePlayGroup() = default;

void GamePlayGroup::LocateGroup() { Pool::Set<GamePlayGroup>(this); }

void GamePlayGroup::SetStoreAnalytics(std::shared_ptr<IStoreAnalytics> analytics) { m_Analytics = std::move(analytics); }

PlayerSecret* GamePlayGroup::Player() const { return PlayerData(); }

int32_t GamePlayGroup::PageStep() const {
  const ZEV::Game* game = Game();
  return game ? std::max(0, game->maxChatLoaded) : 10;
}

void GamePlayGroup::SavePlayerRecord() {
  if (m_SavePlayerRecord) return m_SavePlayerRecord();
  // Written now rather than late in the frame: the migrated rows are already committed.
  if (auto* data = ::Controllers::Get<DataController>()) return data->SaveData();
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

engine::Promise<void> GamePlayGroup::InitSqliteDatabase() {
  engine::Promise<void> result;
  SqliteHelper::DB()
      .Run([](engine::DbSession& session) {
        ImageInfo::Table().Ensure(session);
        ChatMessageInfo::Table().Ensure(session);
        ChatMessageInfo::Table().EnsureIndex(session, MESSAGE_INDEX, {"botId", "id"});
      })
      .Done([result](const engine::Outcome<void>& o) { store::Forward(o, result, "Local database unavailable"); });
  return result;
}

}  // namespace ZEV

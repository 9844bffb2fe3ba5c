// The two start-up migrations of older player records into the local database. Both run at
// every start and on every retry of the start-up chain, so both must change nothing once done:
// the first layout's dictionary is removed after its pictures are stored (and already stored
// URLs are never stored again); the legacy chat rows are stored in one transaction that also
// marks the file as migrated, so an app that ends before the record is saved does not store
// them a second time on the next start. A record changed by a migration is saved at once.
#include <algorithm>
#include <set>

#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "data/StoreOutcome.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

constexpr const char* V1_FAILED = "Data migration of companions and pictures failed";
constexpr const char* V2_FAILED = "Data migration of chat history failed";

// Companions of the oldest layout join the current list by id: a companion already in the
// list keeps its current record.
std::vector<PlayerSecret::GirlFriendPtr> MergeCompanions(const PlayerSecret& player) {
  std::vector<PlayerSecret::GirlFriendPtr> merged = player.listGirlFriend;
  for (const auto& [id, gf] : *player.listGFs) {
    if (!gf) continue;
    const bool present = std::any_of(merged.begin(), merged.end(),
                                     [&](const PlayerSecret::GirlFriendPtr& m) { return m && m->id == gf->id; });
    if (!present) merged.push_back(gf);
  }
  return merged;
}

}  // namespace

engine::Promise<void> GamePlayGroup::RefactorDataV1() {
  PlayerSecret* player = Player();
  if (!player) return engine::Promise<void>::FromRejection(std::string(V1_FAILED) + ": no player record");
  if (!player->listGFs) return engine::Promise<void>::Empty();
  player->listGirlFriend = MergeCompanions(*player);

  std::vector<ImageDataResponse> oldPictures;
  for (const auto& gf : player->listGirlFriend)
    if (gf && gf->listImages) oldPictures.insert(oldPictures.end(), gf->listImages->begin(), gf->listImages->end());
  if (!oldPictures.empty() && !m_Backend)
    return engine::Promise<void>::FromRejection(std::string(V1_FAILED) + ": no backend client to build picture records");
  std::vector<engine::DbParams> rows;
  std::vector<std::string> urls;
  for (const ImageDataResponse& picture : oldPictures) {
    const ImageInfo info = m_Backend->GetNewImageInfo(picture);
    rows.push_back(info.ToValues());
    urls.push_back(info.imageUrl.value_or(""));
  }

  engine::Promise<void> result;
  engine::Weak<GamePlayGroup> self(this);
  SqliteHelper::DB()
      .Run([rows = std::move(rows), urls = std::move(urls)](engine::DbSession& session) {
        if (rows.empty()) return 0;
        return session.Transaction([&] {
          // Judged against the table as it was: two new pictures with one URL both get a row.
          std::set<std::string> stored;
          for (const engine::DbRow& r : session.Query("SELECT \"imageUrl\" FROM \"ImageInfo\""))
            if (auto url = r.Get("imageUrl").AsText()) stored.insert(*url);
          int inserted = 0;
          for (size_t i = 0; i < rows.size(); ++i) {
            if (stored.count(urls[i])) continue;
            ImageInfo::Table().Insert(session, rows[i]);
            ++inserted;
          }
          return inserted;
        });
      })
      .Done([self, result](const engine::Outcome<int>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, V1_FAILED));
        GamePlayGroup* group = self.Get();
        PlayerSecret* p = group ? group->Player() : nullptr;
        if (!p) return result.Reject(std::string(V1_FAILED) + ": the player record is gone");
        p->listGFs.reset();
        p->listStoryGF.reset();
        for (const auto& gf : p->listGirlFriend)
          if (gf) gf->RefactorDataV1();
        engine::Log::Info("RefactorDataV1: " + std::to_string(p->listGirlFriend.size()) + " companions, " +
                          std::to_string(*o.value) + " picture records");
        group->SavePlayerRecord();
        result.Resolve();
      });
  return result;
}

engine::Promise<void> GamePlayGroup::RefactorDataV2() {
  PlayerSecret* player = Player();
  if (!player) return engine::Promise<void>::FromRejection(std::string(V2_FAILED) + ": no player record");
  if (!player->HasFullChatContents()) return engine::Promise<void>::Empty();

  std::vector<engine::DbParams> rows;
  const bool hadEntries = !player->fullChatContents().empty();
  for (const auto& [key, entry] : player->fullChatContents()) {
    auto gf = player->GetGirlFriend(entry.botId);
    if (!gf) continue;  // her companion is gone: her messages go with her
    for (const ChatMessage& message : entry.data) rows.push_back(ChatMessageInfo::GetNew(entry.botId, message).ToValues());
    gf->countSent = entry.countSent;
    gf->countChat = static_cast<int32_t>(entry.data.size());
  }

  engine::Promise<void> result;
  engine::Weak<GamePlayGroup> self(this);
  auto done = [self, result, hadEntries](int inserted) {
    GamePlayGroup* group = self.Get();
    PlayerSecret* p = group ? group->Player() : nullptr;
    if (!p) return result.Reject(std::string(V2_FAILED) + ": the player record is gone");
    p->SetFullChatContents(std::nullopt);
    if (inserted < 0) engine::Log::Warning("RefactorDataV2: chat history was stored by an earlier run");
    if (hadEntries) group->SavePlayerRecord();
    result.Resolve();
  };
  if (rows.empty()) {
    done(0);
    return result;
  }
  SqliteHelper::DB()
      .Run([rows = std::move(rows)](engine::DbSession& session) {
        return session.Transaction([&] {
          const int64_t version = session.UserVersion();
          if (version & MIGRATED_CHAT_V2) return -1;
          for (const engine::DbParams& row : rows) ChatMessageInfo::Table().Insert(session, row);
          session.SetUserVersion(version | MIGRATED_CHAT_V2);
          return static_cast<int>(rows.size());
        });
      })
      .Done([done, result](const engine::Outcome<int>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, V2_FAILED));
        done(*o.value);
      });
  return result;
}

}  // namespace ZEV

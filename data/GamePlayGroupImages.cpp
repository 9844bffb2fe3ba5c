// Picture records and the support data built from them.
#include "backend/UserDeviceInfo.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "data/StoreOutcome.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

// Replaces the value in place if the key exists and appends it otherwise. Keys therefore stay
// unique and keep the position of their first entry.
void SetEntry(GamePlayGroup::FeedbackData& data, const std::string& key, std::string value) {
  for (auto& [k, v] : data)
    if (k == key) {
      v = std::move(value);
      return;
    }
  data.emplace_back(key, std::move(value));
}

}  // namespace

// The values are copied when the job is queued, so later changes to the record do not reach this
// insert. The shared record gets its id only after success; until then, and after a failure, its
// id is left as it was.
engine::Promise<void> GamePlayGroup::AddImageInfo(std::shared_ptr<ImageInfo> imageInfo) {
  if (!imageInfo) return engine::Promise<void>::FromRejection("AddImageInfo: no record");
  // Reported before the insert, as the event describes the picture, not its row.
  if (m_Analytics) m_Analytics->PushNewImgGenerate(*imageInfo);
  engine::Promise<void> result;
  SqliteHelper::DB()
      .Run([values = imageInfo->ToValues()](engine::DbSession& session) { return ImageInfo::Table().Insert(session, values); })
      .Done([imageInfo, result](const engine::Outcome<int64_t>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "AddImageInfo"));
        imageInfo->id = *o.value;
        result.Resolve();
      });
  return result;
}

// Several records may share one URL, and the one with the lowest id is returned. A missing record
// resolves empty, while a failed read rejects, so callers can tell the two apart.
engine::Promise<ImageInfo> GamePlayGroup::FindImageInfo(const std::string& imageUrl) {
  static const std::string sql = ImageInfo::Table().SelectSql() + "WHERE \"imageUrl\" = ? ORDER BY \"id\" LIMIT 1";
  engine::Promise<ImageInfo> result;
  SqliteHelper::DB()
      .Run([imageUrl](engine::DbSession& session) -> std::optional<ImageInfo> {
        auto row = session.QueryFirst(sql, {imageUrl});
        if (!row) return std::nullopt;
        return ImageInfo::FromRow(*row);
      })
      .Done([result](const engine::Outcome<std::optional<ImageInfo>>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "GetImageInfo"));
        if (!*o.value) return result.ResolveEmpty();
        result.Resolve(**o.value);
      });
  return result;
}

engine::Promise<ImageInfo> GamePlayGroup::GetImageInfo(const std::string& imageUrl) {
  engine::Promise<ImageInfo> result;
  // The callback holds the backend itself and needs nothing from the group, so the lookup can
  // finish even if the group is gone by then.
  std::shared_ptr<IStoreBackend> backend = m_Backend;
  FindImageInfo(imageUrl).Done([backend, result](const engine::Outcome<ImageInfo>& o) {
    if (o.Rejected() || o.Cancelled()) return result.Reject(store::ReasonOf(o));
    // An unknown URL ends here with an empty result, before the backend is needed. A missing
    // backend is thus an error only once a record has been found.
    if (!o.HasValue()) return result.ResolveEmpty();
    if (!backend) return result.Reject("GetImageInfo: no backend client to load the picture");
    backend->GetImageTextureAsync(*o.value).Done([result](const engine::Outcome<ImageInfo>& t) {
      if (t.HasValue())
        result.Resolve(*t.value);
      else
        result.Reject(store::ReasonOf(t, "GetImageTextureAsync"));
    });
  });
  return result;
}

// The job just collects the records; they are logged after it has returned, one JSON text per
// record, in order of id.
engine::Promise<void> GamePlayGroup::LogAllImageInfo() {
  static const std::string sql = ImageInfo::Table().SelectSql() + "WHERE \"id\" >= 0 ORDER BY \"id\"";
  engine::Promise<void> result;
  SqliteHelper::DB()
      .Run([](engine::DbSession& session) {
        std::vector<ImageInfo> all;
        for (const engine::DbRow& row : session.Query(sql)) all.push_back(ImageInfo::FromRow(row));
        return all;
      })
      .Done([result](const engine::Outcome<std::vector<ImageInfo>>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "LogAllImageInfo"));
        for (const ImageInfo& info : *o.value) engine::Log::Warning(engine::Json::ToJson(info));
        result.Resolve();
      });
  return result;
}

std::string GamePlayGroup::GetUserDeviceInfo() {
  UserDeviceInfo info;
  return engine::Json::ToJson(info);
}

engine::Promise<GamePlayGroup::FeedbackData> GamePlayGroup::GetDicAdditionalFeedbackData(std::optional<FeedbackData> addData) {
  PlayerSecret* player = Player();
  const std::string avatar = player && player->curGF ? player->curGF->avatar : std::string();
  engine::Promise<FeedbackData> result;
  // Shared by both paths below, so the result is built the same way with or without a picture
  // record. It owns addData, which must outlive this call while the lookup runs.
  auto finish = [addData = std::move(addData), result](const std::optional<ImageInfo>& image) {
    FeedbackData data;
    if (image) SetEntry(data, "Image Data", engine::Json::ToJson(*image));
    SetEntry(data, "Device Info", GetUserDeviceInfo());
    if (addData)
      for (const auto& [key, value] : *addData) SetEntry(data, key, value);
    result.Resolve(std::move(data));
  };
  // Without a current companion or an avatar there is no record to look for, and the promise
  // returned is already resolved.
  if (avatar.empty()) {
    finish(std::nullopt);
    return result;
  }
  // The support mail needs the record, not the picture: no texture is loaded, and a failed
  // table read still lets the player write to support with the device description.
  FindImageInfo(avatar).Done([finish](const engine::Outcome<ImageInfo>& o) {
    if (o.Rejected()) engine::Log::Warning("support data without the picture record: " + o.reason);
    finish(o.HasValue() ? o.value : std::nullopt);
  });
  return result;
}

}  // namespace ZEV

/*
 * Carries a saved picture between the object, its database row and JSON. Table names the columns,
 * ToValues lists the values to write in that same order, and FromRow rebuilds the object by column
 * name. A new stored member therefore has to be added to all three, and to the JSON table if it
 * should appear there too.
 */
#include "data/ImageInfo.h"

namespace ZEV {

const engine::DbTable& ImageInfo::Table() {
  // The key column "id" is named apart from the 13 others, which is why it is missing from the
  // list. Similarity and eCPM are text here as they are in the object, so no number formatting
  // happens on the way.
  static const engine::DbTable table("ImageInfo", "id",
                                     {
                                         {"imageId", "bigint"},
                                         {"source", "varchar"},
                                         {"imageUrl", "varchar"},
                                         {"ecpm", "varchar"},
                                         {"style", "varchar"},
                                         {"seed", "varchar"},
                                         {"similarity", "varchar"},
                                         {"isNudeTrigger", "integer"},
                                         {"isDuplicateTrigger", "integer"},
                                         {"prompt", "varchar"},
                                         {"originPrompt", "varchar"},
                                         {"requestPrompt", "varchar"},
                                         {"negativePrompt", "varchar"},
                                     });
  return table;
}

// The values carry no names, so their order has to match the column list in Table(): 13 columns,
// 13 values, from imageId to negativePrompt. Swapping two text members here would still compile
// but put each text under the other's column. The id is not among them.
engine::DbParams ImageInfo::ToValues() const {
  return {imageId, source,         imageUrl, ecpm,         style,         seed,          similarity,
          isNudeTrigger, isDuplicateTrigger, prompt, originPrompt, requestPrompt, negativePrompt};
}

// Looks columns up by name, so their order in the row does not matter here. Members without a
// column keep their defaults: renderId is 0 and texture is null.
ImageInfo ImageInfo::FromRow(const engine::DbRow& row) {
  ImageInfo info;
  info.id = row.Get("id").AsInt64();
  info.imageId = row.Get("imageId").AsInt64();
  info.source = row.Get("source").AsText();
  info.imageUrl = row.Get("imageUrl").AsText();
  info.ecpm = row.Get("ecpm").AsText();
  info.style = row.Get("style").AsText();
  info.seed = row.Get("seed").AsText();
  info.similarity = row.Get("similarity").AsText();
  info.isNudeTrigger = row.Get("isNudeTrigger").AsBool();
  info.isDuplicateTrigger = row.Get("isDuplicateTrigger").AsBool();
  info.prompt = row.Get("prompt").AsText();
  info.originPrompt = row.Get("originPrompt").AsText();
  info.requestPrompt = row.Get("requestPrompt").AsText();
  info.negativePrompt = row.Get("negativePrompt").AsText();
  return info;
}

const engine::JsonTable<ImageInfo>& ImageInfo::JsonTable() {
  // Unlike the database columns, the JSON holds renderId and id. IsSourceSeaArt is worked out from
  // source and has no setter; a record without a source gives false, as an empty optional never
  // equals a string.
  static const auto table = engine::JsonTable<ImageInfo>()
                                .Field("renderId", &ImageInfo::renderId)
                                .Field("id", &ImageInfo::id)
                                .Field("imageId", &ImageInfo::imageId)
                                .Field("source", &ImageInfo::source)
                                .Field("imageUrl", &ImageInfo::imageUrl)
                                .Field("ecpm", &ImageInfo::ecpm)
                                .Field("style", &ImageInfo::style)
                                .Field("seed", &ImageInfo::seed)
                                .Field("similarity", &ImageInfo::similarity)
                                .Field("isNudeTrigger", &ImageInfo::isNudeTrigger)
                                .Field("isDuplicateTrigger", &ImageInfo::isDuplicateTrigger)
                                .Field("prompt", &ImageInfo::prompt)
                                .Field("originPrompt", &ImageInfo::originPrompt)
                                .Field("requestPrompt", &ImageInfo::requestPrompt)
                                .Field("negativePrompt", &ImageInfo::negativePrompt)
                                .Getter("IsSourceSeaArt", &ImageInfo::IsSourceSeaArt);
  return table;
}

}  // namespace ZEV

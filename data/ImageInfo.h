#pragma once
// One row of table ImageInfo: a picture saved for the player and how it was made. renderId and
// the loaded texture travel with the record but are not columns; the texture is not in its JSON.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/DbRow.h"
#include "engine/io/DbTable.h"
#include "engine/io/Json.h"

namespace engine::media {
class Texture;
}

namespace ZEV {

class ImageInfo {
public:
  static inline const std::string SERVER_GENERATE = "SERVER_GENERATE";
  static inline const std::string SERVER_SEARCH = "SERVER_SEARCH";
  static inline const std::string SEAART_SEARCH = "SEAART_SEARCH";

  int64_t renderId = 0;
  std::shared_ptr<engine::media::Texture> texture;

  int64_t id = 0;
  int64_t imageId = -1;  // -1 while the backend has not given one
  std::optional<std::string> source;
  std::optional<std::string> imageUrl;
  std::optional<std::string> ecpm;
  std::optional<std::string> style;
  std::optional<std::string> seed;
  std::optional<std::string> similarity;
  bool isNudeTrigger = false;
  bool isDuplicateTrigger = false;
  std::optional<std::string> prompt;
  std::optional<std::string> originPrompt;
  std::optional<std::string> requestPrompt;
  std::optional<std::string> negativePrompt;

  bool IsSourceSeaArt() const { return source == SEAART_SEARCH; }

  // Copies the three prompt texts a generation response reports.
  template <typename Response>
  void AddPromptInfo(const Response& response) {
    originPrompt = response.originPrompt;
    requestPrompt = response.requestPrompt;
    negativePrompt = response.negativePrompt;
  }

  static const engine::DbTable& Table();
  engine::DbParams ToValues() const;
  static ImageInfo FromRow(const engine::DbRow& row);
  static const engine::JsonTable<ImageInfo>& JsonTable();
};

}  // namespace ZEV

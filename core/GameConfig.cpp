/*
 * Sets up the main configuration with default sub-configurations, names the members that take part
 * in JSON, and answers lookups on its lists. Pictures are found through a name index derived from
 * listStyleImage, with the first picture as the fallback. The anti-spam lookup joins the list held
 * here with the version number in the run state, so it needs a Game registered in Pool.
 */
#include "core/GameConfig.h"

#include <algorithm>

#include "core/Pool.h"
#include "core/ReactMessageConfig.h"
#include "data/Game.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"

namespace ZEV {

GameConfig::GameConfig()
    : listNameConfig(std::make_unique<ListNameConfig>()),
      morvoPromptConfig(std::make_unique<ListPromptConfig>()),
      morvoStyleConfig(std::make_unique<ListStyleConfig>()),
      economyDataConfig(std::make_unique<EconomyDataConfig>()),
      reactMessageConfig(std::make_shared<ReactMessageConfig>()) {}

GameConfig::~GameConfig() = default;

const std::map<std::string, std::shared_ptr<engine::media::Texture>>& GameConfig::DictStyleImage() {
  using Dict = std::map<std::string, std::shared_ptr<engine::media::Texture>>;
  // The index is a snapshot of listStyleImage. The list must be filled before the first call,
  // because a picture added later is not found by name.
  return *SingleCreateIfNotExist<Dict>(
      [this] {
        Dict dict;
        for (const auto& texture : listStyleImage)
          if (texture) dict.emplace(texture->Name(), texture);
        return dict;
      },
      "DictStyleImage");
}

std::shared_ptr<engine::media::Texture> GameConfig::GetDefaultStyleImage(const std::string& style) {
  const auto& dict = DictStyleImage();
  if (auto it = dict.find(style); it != dict.end()) return it->second;
  // The first entry is returned as it stands, so a null one comes back as null even when later
  // entries hold pictures.
  return listStyleImage.empty() ? nullptr : listStyleImage.front();
}

bool GameConfig::IsStyleAdsLock(const std::string& style) const {
  return std::find(listStyleAdsLock.begin(), listStyleAdsLock.end(), style) != listStyleAdsLock.end();
}

std::shared_ptr<SpamHindrance> GameConfig::spamHindrance() const {
  const int32_t version = Pool::Get<Game>()->spamHindranceVersion;
  engine::Log::Info(std::to_string(listSpamHindrances.size()));
  engine::Log::Info(std::to_string(version));
  // With three sets, versions 0 to 2 pick one, while -1 and 3 give null.
  if (version < 0 || static_cast<size_t>(version) >= listSpamHindrances.size()) return nullptr;
  return listSpamHindrances[static_cast<size_t>(version)];
}

void GameConfig::ShowJson() const {
  if (economyDataConfig) engine::Log::Info(engine::Json::Dump(engine::Json::ToNode(*economyDataConfig)));
}

const engine::JsonTable<GameConfig>& GameConfig::JsonTable() {
  // Built once, on the first call. listStyleImage, listSpamHindrances and reactMessageConfig have
  // no field here, so their content has to come from somewhere other than this table.
  static const auto table = engine::JsonTable<GameConfig>()
                                .Field("listStyleAdsLock", &GameConfig::listStyleAdsLock)
                                .Field("listNameConfig", &GameConfig::listNameConfig)
                                .Field("defaultStoryGF", &GameConfig::defaultStoryGF)
                                .Field("morvoPromptConfig", &GameConfig::morvoPromptConfig)
                                .Field("morvoStyleConfig", &GameConfig::morvoStyleConfig)
                                .Field("economyDataConfig", &GameConfig::economyDataConfig)
                                .Field("pictureCacheMiB", &GameConfig::pictureCacheMiB);
  return table;
}

}  // namespace ZEV

#pragma once
// The main configuration asset: what a designer set (style lists, names, anti-spam sets, the
// default story, the offline-mode data, the economy). Loaded from assets/config at start
// (ConfigLoader) and registered in Pool by the data controller; read through the Config shortcut.
// The code never writes it, except that the backend replaces economyDataConfig->config.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/EconomyDataConfig.h"
#include "core/ListNameConfig.h"
#include "core/ListPromptConfig.h"
#include "core/ListStyleConfig.h"
#include "data/StoryGF.h"
#include "engine/io/Json.h"

namespace engine::media {
class Texture;
}

namespace ZEV {

class SpamHindrance;
class ReactMessageConfig;

class GameConfig : public BaseConfig {
public:
  static constexpr const char* TERM_URL = "https://sorrel.example.com/terms";
  static constexpr const char* POLICY_URL = "https://sorrel.example.com/privacy";

  GameConfig();
  ~GameConfig() override;

  std::vector<std::string> listStyleAdsLock;  // style names (a row's value), as the cards show them
  std::vector<std::shared_ptr<engine::media::Texture>> listStyleImage;  // each named by its style name
  std::unique_ptr<ListNameConfig> listNameConfig;
  std::vector<std::shared_ptr<SpamHindrance>> listSpamHindrances;
  StoryGF defaultStoryGF;
  std::unique_ptr<ListPromptConfig> morvoPromptConfig;
  std::unique_ptr<ListStyleConfig> morvoStyleConfig;
  std::unique_ptr<EconomyDataConfig> economyDataConfig;
  std::shared_ptr<ReactMessageConfig> reactMessageConfig;
  // The most decoded picture memory (width x height x 4 bytes) the picture cache keeps, in MiB.
  int32_t pictureCacheMiB = 128;

  // Style name to picture, built on first use (the first picture of a name wins).
  const std::map<std::string, std::shared_ptr<engine::media::Texture>>& DictStyleImage();
  // The picture of style; the first picture when it has none; null when there are no pictures.
  std::shared_ptr<engine::media::Texture> GetDefaultStyleImage(const std::string& style);
  // Exact, case-sensitive.
  bool IsStyleAdsLock(const std::string& style) const;
  // The set at the run state's spamHindranceVersion; null when that is out of range.
  std::shared_ptr<SpamHindrance> spamHindrance() const;
  // Logs the economy configuration as JSON.
  void ShowJson() const;

  static const engine::JsonTable<GameConfig>& JsonTable();
};

}  // namespace ZEV

#pragma once
// Reads the designer's values from assets/config/*.json through the record codec. The assets
// folder is $SORREL_ASSETS_DIR, else the first assets/ at or above the executable's folder (the
// source tree's, for a build tree inside it), unless the app or a test points elsewhere.
//   game.json      GameConfig: style lists, the default story, the style pictures
//   names.json     ListNameConfig        economy.json   EconomyDataConfig
//   prompts.json   ListPromptConfig      styles.json    ListStyleConfig
//   react_message.json   ReactMessageConfig (the reaction emoji and the report reasons)
//   spam_hindrance.json  GameConfig::listSpamHindrances (the spam-reply sets, in version order)
// A missing or damaged file is logged and leaves that part at its defaults.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/GameConfig.h"
#include "engine/io/Json.h"

namespace ZEV {

class ConfigLoader {
public:
  static std::filesystem::path AssetsDir();
  static void SetAssetsDir(std::filesystem::path dir);  // empty: back to the default
  static std::filesystem::path ConfigFile(std::string_view name) { return AssetsDir() / "config" / name; }

  // The parsed file, or nullopt (logged) when it is missing or does not parse.
  static std::optional<engine::JsonNode> ReadConfig(std::string_view name);
  // Reads the file into target in place; false (logged) when it could not be read.
  template <typename T>
  static bool LoadInto(std::string_view name, T& target) {
    auto node = ReadConfig(name);
    if (!node) return false;
    engine::Json::FromNode(*node, target, name);
    return true;
  }

  static std::unique_ptr<GameConfig> LoadGameConfig();
};

}  // namespace ZEV

/*
 * Finds the assets folder, parses the JSON files under it and assembles a GameConfig from them.
 * LoadGameConfig drives the work, and its files pass through ReadConfig, which asks AssetsDir for
 * the folder on each call. A SetAssetsDir call therefore affects only reads made after it. The
 * files are read independently, so one that is missing does not stop the rest.
 */
#include "core/ConfigLoader.h"

#include <cstdlib>

#include "core/ReactMessageConfig.h"
#include "core/SpamHindrance.h"
#include "core/ScreenLayout.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"
#include "engine/media/Color.h"
#include "engine/media/Texture.h"

namespace ZEV {

namespace {

// A static inside a function is built on first use, so the override exists however early it is
// asked for.
std::filesystem::path& AssetsOverride() {
  static std::filesystem::path s_Dir;
  return s_Dir;
}

// One style picture as game.json names it: a file under the assets folder, or a plain colour
// when the file is absent.
struct StyleImageSource {
  std::string name;
  std::string file;
  std::string color = "#808080";
  static const engine::JsonTable<StyleImageSource>& JsonTable() {
    static const auto table = engine::JsonTable<StyleImageSource>()
                                  .Field("name", &StyleImageSource::name)
                                  .Field("file", &StyleImageSource::file)
                                  .Field("color", &StyleImageSource::color);
    return table;
  }
};

std::shared_ptr<engine::media::Texture> MakeStyleImage(const StyleImageSource& source) {
  std::shared_ptr<engine::media::Texture> texture;
  if (!source.file.empty()) {
    const auto path = ConfigLoader::AssetsDir() / source.file;
    if (engine::Files::Exists(path)) texture = engine::media::Texture::Load(path.string());
  }
  // Reached with no file named, with a file that does not exist and with a load that gave null. A
  // colour text that does not parse becomes white.
  if (!texture) {
    const auto color = engine::Color::Parse(source.color).value_or(engine::Color::White());
    texture = engine::media::Texture::Solid(64, 64, color);
  }
  texture->SetName(source.name);
  return texture;
}

}  // namespace

// The override wins over the environment variable, and both are looked up on every call. The
// search result is kept for the life of the process.
std::filesystem::path ConfigLoader::AssetsDir() {
  if (!AssetsOverride().empty()) return AssetsOverride();
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("SORREL_ASSETS_DIR"); env && *env) return env;
  // Found once: the shipped assets sit beside (or above) the build tree's executables.
  static const std::filesystem::path s_Found = [] {
    auto found = engine::Paths::FindAboveExecutable("assets/config/servers.json");
    // The search returns the path of servers.json, so two steps up give the folder: from
    // x/assets/config/servers.json to x/assets. When nothing is found, the relative path "assets"
    // depends on the working directory.
    return found.empty() ? std::filesystem::path("assets") : found.parent_path().parent_path();
  }();
  return s_Found;
}

void ConfigLoader::SetAssetsDir(std::filesystem::path dir) { AssetsOverride() = std::move(dir); }

std::optional<engine::JsonNode> ConfigLoader::ReadConfig(std::string_view name) {
  const auto path = ConfigFile(name);
  auto text = engine::Files::ReadAll(path);
  if (!text) {
    engine::Log::Error("configuration file missing: " + path.string());
    return std::nullopt;
  }
  std::string error;
  auto node = engine::Json::Parse(*text, &error);
  // A failed parse is logged and the empty node is returned, so callers test one result for both
  // kinds of failure.
  if (!node) engine::Log::Error("configuration file " + path.string() + ": " + error);
  return node;
}

std::unique_ptr<GameConfig> ConfigLoader::LoadGameConfig() {
  auto config = std::make_unique<GameConfig>();
  if (auto game = ReadConfig("game.json")) {
    engine::Json::FromNode(*game, *config, "game.json");
    std::vector<StyleImageSource> images;
    // The pictures are read into plain records first, because a texture has to be made from each.
    // Without the key the list stays empty and no picture is added.
    if (game->contains("listStyleImage")) engine::Json::FromNode((*game)["listStyleImage"], images, "game.json");
    for (const auto& source : images) config->listStyleImage.push_back(MakeStyleImage(source));
  }
  LoadInto("names.json", *config->listNameConfig);
  LoadInto("economy.json", *config->economyDataConfig);
  // The currency pictures a designer would have set are drawn in code.
  config->economyDataConfig->spr_currencyCoin = ScreenLayout::IconSprite(ScreenLayout::Icon::Coin);
  config->economyDataConfig->spr_currencyEnergy = ScreenLayout::IconSprite(ScreenLayout::Icon::Energy);
  LoadInto("prompts.json", *config->morvoPromptConfig);
  LoadInto("react_message.json", *config->reactMessageConfig);
  LoadInto("spam_hindrance.json", config->listSpamHindrances);
  // The styles are kept as JSON text rather than decoded. Parsing before dumping means that only
  // well-formed JSON is stored.
  if (auto styles = ReadConfig("styles.json")) config->morvoStyleConfig->jsonStyleResponse = engine::Json::Dump(*styles);
  return config;
}

}  // namespace ZEV

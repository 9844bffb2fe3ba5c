/*
 * Keeps the addresses of the backend and its side services in one process-wide state and builds
 * the request links from it. Addresses come in layers: built-in defaults, then servers.json on
 * first use, then whatever ApplySettings is given, each replacing only the valid entries it holds.
 * UseServer or ApplyStoredOverride then picks the current base and image base, which the link
 * functions read on each call, so a link reflects the choice in force when it is asked for.
 * Settings should be applied before a server is named, because names resolve through the tables
 * the settings rebuild.
 */
#include "backend/API.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ConfigLoader.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"

namespace ZEV {

namespace {

// A picture the local backend always draws (its art route takes any 16 hex digits).
constexpr const char* TEST_PICTURE_PATH = "/static/art/5eed5eed5eed5eed.png";

// Defaults that hold until a settings layer gives a valid replacement. An entry can be replaced
// but not blanked by settings, since SetIfValid refuses empty text.
struct Hosts {
  std::string product = "https://api.companion-backend.invalid";
  std::string productFallBack = "https://api.companion-backend-alt.invalid";
  std::string preLive = "https://prelive.companion-backend.invalid";
  std::string test = "https://test.companion-backend.invalid";
  std::string testFallBack = "https://test.companion-backend-alt.invalid";
  std::string local = "http://127.0.0.1:3000";
  std::string productImage = "https://images.companion-backend.invalid";
  std::string artSearch = "https://art-search.invalid";
  std::string probe = "http://connectivitycheck.gstatic.com/generate_204";
  std::string regionLookup = "https://ip-lookup.invalid";
  std::string serverTime;  // none shipped: the services hub keeps its own default
  std::string testPicture;  // none shipped: on a loopback backend, the backend's own
  std::string chatCompletions = "https://chat-completions.invalid/v1/chat/completions";
};

// Each side service: its settings field and, on a loopback backend, its path there ("" for the
// services whose setting is a base address: their callers add the path).
struct SideServiceEntry {
  // A pointer to the service's name, not a copy, so the table reads the text only at lookup and
  // does not depend on when that string is constructed.
  const std::string* name;
  // A member pointer rather than a value, so SideService reads the setting as it is now, after any
  // settings layer.
  std::string Hosts::*field;
  const char* localPath;
};

const SideServiceEntry SIDE_SERVICES[] = {
    {&API::SERVICE_PROBE, &Hosts::probe, "/generate_204"},
    {&API::SERVICE_SERVER_TIME, &Hosts::serverTime, ""},
    {&API::SERVICE_ART_SEARCH, &Hosts::artSearch, ""},
    {&API::SERVICE_REGION_LOOKUP, &Hosts::regionLookup, ""},
    {&API::SERVICE_TEST_PICTURE, &Hosts::testPicture, TEST_PICTURE_PATH},
    {&API::SERVICE_CHAT_COMPLETIONS, &Hosts::chatCompletions, "/v1/chat/completions"},
};

struct State {
  Hosts hosts;
  API::ServerTable servers;
  API::ServerTable imageServers;
  // Holds a copy of the chosen address, not its name, so Apply has to compare addresses to find
  // out which entry it came from.
  std::string base;
  std::string baseImage;
  std::string settingsServer;  // the settings file's "server" choice
  bool chosenForRun = false;  // UseServer (the command line) picked the server for this run
};

// An address that does not parse, such as an empty setting, counts as not loopback.
bool IsLoopback(const std::string& address) {
  auto url = engine::Url::Parse(address);
  return url && engine::Url::IsLoopbackHost(url->host);
}

// Changes ASCII letters only, whatever the locale; that is enough because the table names are
// plain upper-case ASCII.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

// An http(s) URL with a readable host, without trailing slashes; "" when it is not one.
std::string CleanUrl(const std::string& text, bool isBase) {
  std::string value = Trim(text);
  auto url = engine::Url::Parse(value);
  if (!url || (url->scheme != "http" && url->scheme != "https")) return {};
  // Callers append paths that start with '/', so a base must not end in one. A full address is
  // only trimmed, since its last slash may belong to the path.
  if (isBase)
    while (!value.empty() && value.back() == '/') value.pop_back();
  return value;
}

// The tables hold copies of the host addresses, so this must run after every change to them. The
// order of the servers matters too: ApplyStoredOverride picks by position, 1 being LOCAL, 2 TEST
// and 3 PRE-LIVE, so moving an entry changes what an already stored index means. Names stay upper
// case because lookups convert the request to upper case.
void RebuildTables(State& s) {
  s.servers = {{"PRODUCT", s.hosts.product}, {"LOCAL", s.hosts.local}, {"TEST", s.hosts.test}, {"PRE-LIVE", s.hosts.preLive}};
  s.imageServers.clear();
  // The local backend draws and serves its own pictures.
  for (const auto& entry : s.servers)
    s.imageServers.emplace_back(entry.first, entry.first == "LOCAL" ? s.hosts.local : s.hosts.productImage);
}

// A missing key leaves the field alone without a word; a key with a bad value leaves it alone with
// a warning. The type is checked before the value is read because get<std::string>() throws on
// anything but a string.
void SetIfValid(std::string& field, const nlohmann::json& object, const char* key, bool isBase) {
  if (!object.is_object() || !object.contains(key)) return;
  const auto& value = object[key];
  std::string clean = value.is_string() ? CleanUrl(value.get<std::string>(), isBase) : std::string{};
  if (clean.empty()) {
    engine::Log::Warning(std::string("Server setting \"") + key + "\" is not an http(s) address; ignored");
    return;
  }
  field = clean;
}

// Merges one settings layer into the state. A "server" choice is only recorded here for
// SETTINGS_SERVER; the base does not switch until a caller passes that choice to UseServer.
void Apply(State& s, const nlohmann::json& settings) {
  // The old addresses are needed further down to recognise which entry the current base was copied
  // from.
  Hosts before = s.hosts;
  if (settings.is_object() && settings.contains("servers")) {
    const auto& servers = settings["servers"];
    SetIfValid(s.hosts.product, servers, "PRODUCT", true);
    SetIfValid(s.hosts.productFallBack, servers, "PRODUCT_FALL_BACK", true);
    SetIfValid(s.hosts.preLive, servers, "PRE-LIVE", true);
    SetIfValid(s.hosts.test, servers, "TEST", true);
    SetIfValid(s.hosts.testFallBack, servers, "TEST_FALL_BACK", true);
    SetIfValid(s.hosts.local, servers, "LOCAL", true);
  }
  SetIfValid(s.hosts.productImage, settings, "imageServer", true);
  SetIfValid(s.hosts.artSearch, settings, "artSearch", true);
  SetIfValid(s.hosts.probe, settings, "connectivityProbe", false);
  SetIfValid(s.hosts.serverTime, settings, "serverTime", true);
  SetIfValid(s.hosts.regionLookup, settings, "regionLookup", true);
  SetIfValid(s.hosts.testPicture, settings, "testPicture", false);
  SetIfValid(s.hosts.chatCompletions, settings, "chatCompletions", false);
  if (settings.is_object() && settings.contains("server")) {
    const auto& server = settings["server"];
    s.settingsServer = server.is_string() ? Trim(server.get<std::string>()) : std::string{};
    if (s.settingsServer.empty()) engine::Log::Warning("Setting \"server\" is not a server name or address; ignored");
  }
  RebuildTables(s);
  // Bases that pointed at a changed entry follow it.
  for (auto [old, now] : {std::pair{before.product, s.hosts.product}, {before.productFallBack, s.hosts.productFallBack},
                          {before.preLive, s.hosts.preLive}, {before.test, s.hosts.test},
                          {before.testFallBack, s.hosts.testFallBack}, {before.local, s.hosts.local}})
    if (s.base == old) {
      // Stops at the first match so that the base moves once. If PRODUCT went from A to B and TEST
      // from B to C, a base of A becomes B; without the break it would then match TEST's old
      // address and end at C.
      s.base = now;
      break;
    }
  if (s.baseImage == before.productImage) s.baseImage = s.hosts.productImage;
  if (s.baseImage == before.local) s.baseImage = s.hosts.local;
}

// Works on the state it is given and must not call S(), directly or through another API function:
// S() runs it while its static is still being initialised, and re-entering that is undefined
// behaviour.
void LoadShipped(State& s) {
  s = State{};
  // The tables and bases are filled before the file is opened, so a missing or unreadable file
  // still leaves a usable state. If the file changes PRODUCT, Apply moves the base along with it.
  RebuildTables(s);
  s.base = s.hosts.product;
  s.baseImage = s.hosts.productImage;
  const std::string path = ConfigLoader::ConfigFile("servers.json").string();
  std::ifstream in(path);
  if (!in) {
    engine::Log::Error("Server table missing: " + path);
    return;
  }
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::Error("Server table unreadable: " + path);
    return;
  }
  Apply(s, json);
}

State& S() {
  static State s_State = [] {
    State s;
    LoadShipped(s);
    return s;
  }();
  return s_State;
}

}  // namespace

const std::string& API::BASE_PRODUCT() { return S().hosts.product; }
const std::string& API::BASE_PRODUCT_FALL_BACK() { return S().hosts.productFallBack; }
const std::string& API::BASE_PRE_LIVE() { return S().hosts.preLive; }
const std::string& API::BASE_TEST() { return S().hosts.test; }
const std::string& API::BASE_TEST_FALL_BACK() { return S().hosts.testFallBack; }
const std::string& API::BASE_LOCAL() { return S().hosts.local; }
const std::string& API::BASE_PRODUCT_IMAGE() { return S().hosts.productImage; }
std::string API::BASE_ART_SEARCH() { return SideService(SERVICE_ART_SEARCH); }
std::string API::PROBE_URL() { return SideService(SERVICE_PROBE); }
std::string API::BASE_REGION_LOOKUP() { return SideService(SERVICE_REGION_LOOKUP); }

// Gives the setting as it stands unless the backend is on loopback and the setting is not; then
// the backend itself stands in. With LOCAL as base and a remote completions setting, the result is
// the base plus "/v1/chat/completions". A service with an empty local path gets the bare base, and
// an unknown service gives "".
std::string API::SideService(const std::string& service) {
  State& s = S();
  for (const SideServiceEntry& entry : SIDE_SERVICES) {
    if (*entry.name != service) continue;
    const std::string& setting = s.hosts.*entry.field;
    if (!IsLoopback(s.base) || IsLoopback(setting)) return setting;
    return s.base + entry.localPath;
  }
  return {};
}
std::string API::TEST_PICTURE() { return SideService(SERVICE_TEST_PICTURE); }
std::string API::CHAT_COMPLETIONS() { return SideService(SERVICE_CHAT_COMPLETIONS); }

// Refers to the live table, which Apply rebuilds, so references to its entries should not be kept
// across a settings change.
const API::ServerTable& API::DICT_SERVER() { return S().servers; }
const API::ServerTable& API::DICT_IMAGE_SERVER() { return S().imageServers; }

std::vector<std::string> API::LIST_SERVER_NAME() {
  std::vector<std::string> names;
  for (const auto& entry : DICT_SERVER()) names.push_back(entry.first);
  return names;
}

std::vector<std::string> API::LIST_IMAGE_SERVER_NAME() {
  std::vector<std::string> names;
  for (const auto& entry : DICT_IMAGE_SERVER()) names.push_back(entry.first);
  return names;
}

// Writable: a caller that assigns here skips UseServer's cleaning and does not touch the image
// base, so the value must already be free of a trailing slash.
std::string& API::BASE() { return S().base; }
std::string& API::BASE_IMAGE() { return S().baseImage; }

// Matches the name exactly, case included; "" means it is not in the table.
std::string API::Find(const ServerTable& table, const std::string& name) {
  for (const auto& [n, address] : table)
    if (n == name) return address;
  return {};
}

// Table names are tried first, in any case and with outer spaces, so " test " gives the TEST
// address. Other text must be a full http(s) URL; a bare host gives "".
std::string API::ServerAddress(const std::string& nameOrUrl) {
  const std::string value = Trim(nameOrUrl);
  for (const auto& [name, address] : S().servers)
    if (name == Upper(value)) return address;
  return CleanUrl(value, true);
}

const std::string& API::SETTINGS_SERVER() { return S().settingsServer; }

void API::ApplySettings(const nlohmann::json& settings) { Apply(S(), settings); }

// False for a missing file, without a log line, and for an unreadable one, with a warning; both
// leave the state as it was. Single bad entries do not make it fail.
bool API::ApplySettingsFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::Warning("Settings file unreadable: " + path);
    return false;
  }
  ApplySettings(json);
  return true;
}

// A failed lookup returns before anything is written, so the previous server stays in use. Each
// success overwrites the run flag, so a later call with holdsForRun false lets a stored override
// apply again.
bool API::UseServer(const std::string& nameOrUrl, bool holdsForRun) {
  State& s = S();
  const std::string base = ServerAddress(nameOrUrl);
  if (base.empty()) {
    engine::Log::Warning("Unknown server: not a server name or an http(s) address");
    return false;
  }
  // A server given by name has an image server paired with it; one given by URL is not in the
  // table and serves its own images.
  const std::string image = Find(s.imageServers, Upper(Trim(nameOrUrl)));
  s.base = base;
  s.baseImage = image.empty() ? base : image;
  s.chosenForRun = holdsForRun;
  return true;
}

void API::ApplyStoredOverride() {
  State& s = S();
  // Settings come in layers (assets, settings file, command line): a server named for this run
  // wins over one a developer stored in an earlier run.
  if (s.chosenForRun) {
    // Logs only when a stored choice is really being passed over.
    if (engine::Prefs::GetInt(KEY_CHEAT_SERVER, 0) != 0 || !Trim(engine::Prefs::GetString(KEY_CHEAT_SERVER_ADDRESS, "")).empty())
      engine::Log::Info("the stored developer server is not used: the command line chose the server");
    return;
  }
  int index = engine::Prefs::GetInt(KEY_CHEAT_SERVER, 0);
  // Index 0 means nothing is stored, so the current base stays, whichever server that is.
  if (index != 0) {
    auto names = LIST_SERVER_NAME();
    if (index < 0 || index >= static_cast<int>(names.size())) {
      engine::Log::Warning(KEY_CHEAT_SERVER + " " + std::to_string(index) + " is outside the server list; ignored");
    } else {
      s.base = Find(s.servers, names[static_cast<size_t>(index)]);
      s.baseImage = Find(s.imageServers, names[static_cast<size_t>(index)]);
    }
  }
  // Read after the index so that a stored address wins over it. An empty or invalid address leaves
  // the index's choice standing.
  std::string address = Trim(engine::Prefs::GetString(KEY_CHEAT_SERVER_ADDRESS, ""));
  if (address.empty()) return;
  if (!engine::Url::IsValidHost(address)) {
    engine::Log::Warning(KEY_CHEAT_SERVER_ADDRESS + " is not a host name or IP address; ignored");
    return;
  }
  // The stored value is a host alone; scheme and port are added here, and images come from the
  // same server.
  s.base = "http://" + address + ":3000";
  s.baseImage = s.base;
}

// Also drops applied settings, the recorded server choice and the run flag.
void API::Reset() { LoadShipped(S()); }

std::string API::LINK::LOGIN() { return BASE() + "/api/auth/login-anonymous"; }
std::string API::LINK::CHAT() { return BASE() + "/api/chat"; }
std::string API::LINK::GIRL_FRIEND() { return BASE() + "/api/girlfriend"; }
std::string API::LINK::GENERATE_IMAGE() { return BASE() + "/api/girlfriend/generate-image"; }
std::string API::LINK::RE_GENERATE_IMAGE() { return BASE() + "/api/girlfriend/{id}/generate-image"; }
std::string API::LINK::SAVE_IMAGE() { return BASE() + "/api/girlfriend/{id}/save-image"; }
std::string API::LINK::PROMT_ALL() { return BASE() + "/api/system/girlfriend-prompts"; }
std::string API::LINK::PROMT() { return BASE() + "/api/system/girlfriend-prompt"; }
std::string API::LINK::STYLE() { return BASE() + "/api/system/girlfriend-style"; }
std::string API::LINK::SEAARTV1() { return BASE_ART_SEARCH() + "/api/v1/artwork/list"; }
std::string API::LINK::FILTER_PROMT() { return BASE() + "/api/girlfriend/filter-prompt"; }
std::string API::LINK::STORY_GF() { return BASE() + "/api/chat/story-template"; }
std::string API::LINK::LIST_PERSONA() { return BASE() + "/api/persona"; }
std::string API::LINK::RANDOM_PERSONA() { return BASE() + "/api/persona/random-persona"; }
std::string API::LINK::SEARCH_IMAGE() { return BASE_IMAGE() + "/api/image/random-pick"; }
std::string API::LINK::VERIFY_IMAGE() { return BASE_IMAGE() + "/api/image/verify-image"; }
std::string API::LINK::USER_BALANCE() { return BASE() + "/api/user/balance"; }
std::string API::LINK::PAYMENT_CONFIG() { return BASE() + "/api/system/payment-config"; }
std::string API::LINK::GALLERY_UNLOCK() { return BASE() + "/api/user/post-gallery"; }
std::string API::LINK::GF_UNLOCK() { return BASE() + "/api/user/unlock-slot"; }
std::string API::LINK::REFILL_CHECK_REQUIRED() { return BASE() + "/api/user/required-refill"; }
std::string API::LINK::REFILL_BY_CURRENCY() { return BASE() + "/api/user/refill-exchange"; }
std::string API::LINK::REFILL_BY_ADS() { return BASE() + "/api/user/reward-ads"; }

// Fills the first "{id}" only: with id 42, ".../girlfriend/{id}/save-image" becomes
// ".../girlfriend/42/save-image". A link without the marker comes back unchanged.
std::string API::LINK::WithId(std::string link, const std::string& id) {
  const std::string marker = "{id}";
  size_t at = link.find(marker);
  if (at != std::string::npos) link.replace(at, marker.size(), id);
  return link;
}

}  // namespace ZEV

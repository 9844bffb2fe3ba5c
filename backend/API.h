#pragma once
// The backend's server table and endpoint paths. Process-wide state, built on first use from
// assets/config/servers.json; BASE and BASE_IMAGE are what every request reads at the moment it
// is built, so changing them redirects the next request. Main thread only.
//
// Host values are settings, layered: the shipped servers.json, then the settings file in the
// data folder (same keys, ApplySettings), then the command line (UseServer). The side services
// (connectivity probe, server time, art search) stay on loopback while the backend is there, so
// a run against the local backend never reaches an outside host.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ZEV {

class API {
public:
  using ServerTable = std::vector<std::pair<std::string, std::string>>;  // name -> base, in order

  static inline const std::string KEY_CHEAT_SERVER = "CheatServer";
  static inline const std::string KEY_CHEAT_SERVER_ADDRESS = "CheatServerAddress";

  // The named hosts (settings).
  static const std::string& BASE_PRODUCT();
  static const std::string& BASE_PRODUCT_FALL_BACK();
  static const std::string& BASE_PRE_LIVE();
  static const std::string& BASE_TEST();
  static const std::string& BASE_TEST_FALL_BACK();
  static const std::string& BASE_LOCAL();
  static const std::string& BASE_PRODUCT_IMAGE();
  // The outside art search's base and the connectivity probe's full address, for the current
  // backend (SideService).
  static std::string BASE_ART_SEARCH();
  static std::string PROBE_URL();
  // The region lookup's base ("/json/" is appended), for the current backend.
  static std::string BASE_REGION_LOOKUP();
  // The fixed picture every download fetches while the developer's fake-picture switch is on.
  static std::string TEST_PICTURE();
  // The chat-completions service the developer test scenes use, for the current backend.
  static std::string CHAT_COMPLETIONS();

  // The side services, by their settings key.
  static inline const std::string SERVICE_PROBE = "connectivityProbe";      // a full address
  static inline const std::string SERVICE_SERVER_TIME = "serverTime";       // a base
  static inline const std::string SERVICE_ART_SEARCH = "artSearch";         // a base
  static inline const std::string SERVICE_REGION_LOOKUP = "regionLookup";   // a base
  static inline const std::string SERVICE_TEST_PICTURE = "testPicture";     // a full address
  static inline const std::string SERVICE_CHAT_COMPLETIONS = "chatCompletions";  // a full address
  // Where the side service of that name is reached: its setting, unless the current backend is on
  // a loopback address and the setting is not; then the backend itself (BASE(), plus the
  // service's own path for full addresses). "" for a name that is not a side service, or for one
  // with no setting while the backend is elsewhere.
  static std::string SideService(const std::string& service);

  // "PRODUCT", "LOCAL", "TEST", "PRE-LIVE" with their addresses.
  static const ServerTable& DICT_SERVER();
  static const ServerTable& DICT_IMAGE_SERVER();
  static std::vector<std::string> LIST_SERVER_NAME();
  static std::vector<std::string> LIST_IMAGE_SERVER_NAME();

  // The current bases (writable).
  static std::string& BASE();
  static std::string& BASE_IMAGE();

  // The address of a named server, or "" when the table has no such name.
  static std::string Find(const ServerTable& table, const std::string& name);
  // The backend a --server value names: a name of DICT_SERVER in any case, or an http(s) URL
  // (without trailing slashes); "" for anything else.
  static std::string ServerAddress(const std::string& nameOrUrl);
  // The server the settings file chose with its "server" key ("" when it chose none).
  static const std::string& SETTINGS_SERVER();

  // Overrides host values from a settings object with the keys of servers.json; keys it lacks
  // keep their values, and values that are not http(s) URLs are ignored with a warning. The
  // current bases follow when they still pointed at the entry that changed.
  static void ApplySettings(const nlohmann::json& settings);
  // Reads the settings file and applies it; false when the file is missing or unreadable.
  static bool ApplySettingsFile(const std::string& path);
  // --server NAME|URL: a name of DICT_SERVER (any case) selects it (backend and picture service);
  // an http(s) URL becomes both bases. False (nothing changes) for anything else.
  // The command line's choice holds for the run (holdsForRun): ApplyStoredOverride leaves it in
  // place. The settings file's choice and the default do not.
  static bool UseServer(const std::string& nameOrUrl, bool holdsForRun = true);
  // The stored developer override ("CheatServer", then "CheatServerAddress"), applied at start
  // unless UseServer chose the server for this run.
  static void ApplyStoredOverride();

  // Back to the shipped servers.json (tests).
  static void Reset();

  class LINK {
  public:
    static std::string LOGIN();
    static std::string CHAT();
    static std::string GIRL_FRIEND();
    static std::string GENERATE_IMAGE();
    static std::string RE_GENERATE_IMAGE();  // holds "{id}"
    static std::string SAVE_IMAGE();         // holds "{id}"
    static std::string PROMT_ALL();
    static std::string PROMT();
    static std::string STYLE();
    static std::string SEAARTV1();
    static std::string FILTER_PROMT();
    static std::string STORY_GF();
    static std::string LIST_PERSONA();
    static std::string RANDOM_PERSONA();
    static std::string SEARCH_IMAGE();
    static std::string VERIFY_IMAGE();
    static std::string USER_BALANCE();
    static std::string PAYMENT_CONFIG();
    static std::string GALLERY_UNLOCK();
    static std::string GF_UNLOCK();
    static std::string REFILL_CHECK_REQUIRED();
    static std::string REFILL_BY_CURRENCY();
    static std::string REFILL_BY_ADS();

    // The link with "{id}" replaced by the companion id.
    static std::string WithId(std::string link, const std::string& id);
  };
};

}  // namespace ZEV

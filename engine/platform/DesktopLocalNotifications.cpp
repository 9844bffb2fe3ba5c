/*
 * Keeps channels and scheduled notifications in memory, backed by one JSON store. Calls that read
 * or change the schedule load the store on first use, and changes end in Save, which rewrites the
 * whole file. Tick gathers frame time and passes control to FireDue, which marks one-off entries
 * delivered and moves repeating ones ahead. The Node and From helpers are mirror images, so a new
 * stored field has to be added to both halves of its pair.
 */
#include "engine/platform/DesktopLocalNotifications.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {

// EntryFrom searches this list to turn a stored name back into a status. A status left out here
// would load as Scheduled.
constexpr LocalNotificationStatus ALL_STATUSES[] = {LocalNotificationStatus::Unavailable, LocalNotificationStatus::Unknown,
                                                    LocalNotificationStatus::Scheduled, LocalNotificationStatus::Delivered};

// A missing key and a value of the wrong type both give an empty string, so an edited store cannot
// make the conversion throw.
std::string Text(const JsonNode& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only whole-number JSON values count: 5 is taken, while 5.0 and "5" give the fallback.
int Int(const JsonNode& object, const char* key, int fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Bool(const JsonNode& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

JsonNode ChannelNode(const LocalNotificationChannel& c) {
  return JsonNode{{"id", c.id},
                  {"name", c.name},
                  {"description", c.description},
                  {"group", c.group},
                  {"importance", c.importance},
                  {"canBypassDnd", c.canBypassDnd},
                  {"canShowBadge", c.canShowBadge},
                  {"enableLights", c.enableLights},
                  {"enableVibration", c.enableVibration},
                  {"vibrationPattern", c.vibrationPattern},
                  {"lockScreenVisibility", c.lockScreenVisibility}};
}

// Tolerant of gaps: a missing importance keeps the struct's default, missing flags read as false,
// and vibration steps that are not whole numbers are left out.
LocalNotificationChannel ChannelFrom(const JsonNode& n) {
  LocalNotificationChannel c;
  c.id = Text(n, "id");
  c.name = Text(n, "name");
  c.description = Text(n, "description");
  c.group = Text(n, "group");
  c.importance = Int(n, "importance", c.importance);
  c.canBypassDnd = Bool(n, "canBypassDnd");
  c.canShowBadge = Bool(n, "canShowBadge");
  c.enableLights = Bool(n, "enableLights");
  c.enableVibration = Bool(n, "enableVibration");
  if (auto it = n.find("vibrationPattern"); it != n.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_number_integer()) c.vibrationPattern.push_back(v.get<int64_t>());
  c.lockScreenVisibility = Int(n, "lockScreenVisibility", 0);
  return c;
}

// The repeat interval starts as null and is replaced only for a repeating entry, so the key is
// there either way.
JsonNode EntryNode(const DesktopLocalNotifications::Entry& e) {
  const LocalNotification& n = e.notification;
  JsonNode node{{"id", e.id},
                {"channel", e.channel},
                {"title", n.title},
                {"text", n.text},
                {"smallIcon", n.smallIcon},
                {"largeIcon", n.largeIcon},
                {"fireTime", n.fireTime.ToIsoString()},
                {"repeatInterval", nullptr},
                {"intentData", n.intentData},
                {"status", LocalNotificationStatusName(e.status)}};
  if (n.repeatIntervalSeconds) node["repeatInterval"] = *n.repeatIntervalSeconds;
  return node;
}

// An entry needs an id of 0 or more and a fire time that parses; without either it is rejected,
// and Load counts it as skipped. Other missing fields fall back to empty values.
std::optional<DesktopLocalNotifications::Entry> EntryFrom(const JsonNode& node) {
  if (!node.is_object() || Int(node, "id", -1) < 0) return std::nullopt;
  auto fire = DateTime::ParseIso(Text(node, "fireTime"));
  if (!fire) return std::nullopt;
  DesktopLocalNotifications::Entry e;
  e.id = Int(node, "id", -1);
  e.channel = Text(node, "channel");
  e.notification.title = Text(node, "title");
  e.notification.text = Text(node, "text");
  e.notification.smallIcon = Text(node, "smallIcon");
  e.notification.largeIcon = Text(node, "largeIcon");
  e.notification.fireTime = fire->ToUniversalTime();
  // The interval must be above zero because FireDue divides by it; anything else loads as a
  // one-off notification.
  if (auto it = node.find("repeatInterval"); it != node.end() && it->is_number() && it->get<double>() > 0)
    e.notification.repeatIntervalSeconds = it->get<double>();
  e.notification.intentData = Text(node, "intentData");
  const std::string status = Text(node, "status");
  // An unknown or missing status name leaves the entry Scheduled, so it can still fire.
  e.status = LocalNotificationStatus::Scheduled;
  for (auto s : ALL_STATUSES)
    if (status == LocalNotificationStatusName(s)) e.status = s;
  return e;
}

}  // namespace

const char* LocalNotificationStatusName(LocalNotificationStatus status) {
  switch (status) {
    case LocalNotificationStatus::Unavailable: return "Unavailable";
    case LocalNotificationStatus::Unknown: return "Unknown";
    case LocalNotificationStatus::Scheduled: return "Scheduled";
    case LocalNotificationStatus::Delivered: return "Delivered";
  }
  return "Unknown";
}

DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path file) : m_File(std::move(file)) {}

std::filesystem::path DesktopLocalNotifications::Path() const {
  return m_File.empty() ? Paths::DataFile(FILE_NAME) : m_File;
}

// The flag is set before Load, so a failed read is not tried again in this run. ResolveLaunch
// comes last because it searches the entries that Load fills.
void DesktopLocalNotifications::EnsureLoaded() {
  if (m_Loaded) return;
  m_Loaded = true;
  Load();
  ResolveLaunch();
}

// Before the store is loaded this only notes the id; afterwards it looks at once, among the
// entries still present. Calling it ahead of the first cancel is what lets the entry be found.
void DesktopLocalNotifications::SetLaunchNotificationId(int id) {
  m_LaunchId = id;
  m_Launch.reset();
  if (m_Loaded) ResolveLaunch();
}

// Copies the id and intent data out of the entry, so GetLastNotificationIntent still answers after
// CancelAllNotifications has emptied the list.
void DesktopLocalNotifications::ResolveLaunch() {
  if (!m_LaunchId) return;
  for (const Entry& e : m_Entries)
    if (e.id == *m_LaunchId) m_Launch = LaunchNotification{e.id, e.notification.intentData};
  if (!m_Launch) Log::Warning("The launching notification " + std::to_string(*m_LaunchId) + " is not in the store");
}

// Three ways to start empty: no file is the normal first run, an unreadable file blocks saving,
// and a damaged one is copied aside while saving stays possible.
void DesktopLocalNotifications::Load() {
  const auto path = Path();
  if (!Files::Exists(path)) return;
  auto text = Files::ReadAll(path);
  if (!text) {
    // With this set, Save does nothing, so the schedule lives in memory only and the file on disk
    // keeps its content.
    m_SaveBlocked = true;
    Log::Error("The notification store exists but cannot be read; it is left as it is and nothing is stored this run");
    return;
  }
  auto root = Json::Parse(*text);
  if (!root || !root->is_object()) {
    // The copy sits beside the store with the Unix time added, for example
    // notifications.json.corrupt-1700000000. The next Save then replaces the damaged store itself.
    auto aside = path;
    aside += ".corrupt-" + std::to_string(Clock::UnixSeconds());
    Files::WriteAtomic(aside, *text, 0600);
    Log::Error("The notification store was damaged; a copy was kept as " + aside.filename().string() +
               " and the schedule starts empty");
    return;
  }
  if (auto it = root->find("channels"); it != root->end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_object()) m_Channels.push_back(ChannelFrom(c));
  int skipped = 0;
  if (auto it = root->find("notifications"); it != root->end() && it->is_array())
    for (const auto& n : *it) {
      if (auto e = EntryFrom(n))
        m_Entries.push_back(std::move(*e));
      else
        ++skipped;
    }
  if (skipped > 0) Log::Warning("The notification store held " + std::to_string(skipped) + " unreadable entries; skipped");
  // The stored counter is raised above every loaded id, so a stale one cannot hand out an id
  // twice: nextId 3 with entries 2 and 7 becomes 8.
  m_NextId = Int(*root, "nextId", 1);
  for (const Entry& e : m_Entries)
    if (e.id >= m_NextId) m_NextId = e.id + 1;
}

void DesktopLocalNotifications::Save() {
  if (m_SaveBlocked) return;
  JsonNode root{{"channels", JsonNode::array()}, {"notifications", JsonNode::array()}, {"nextId", m_NextId}};
  for (const auto& c : m_Channels) root["channels"].push_back(ChannelNode(c));
  for (const auto& e : m_Entries) root["notifications"].push_back(EntryNode(e));
  // Mode 0600 lets only the owning user read the store, which holds notification texts and intent
  // data.
  if (!Files::WriteAtomic(Path(), Json::Dump(root), 0600)) Log::Error("The notification store could not be written");
}

// A channel with a known id is replaced in place, so ids stay unique and the order of registration
// is kept.
void DesktopLocalNotifications::RegisterChannel(const LocalNotificationChannel& channel) {
  EnsureLoaded();
  for (auto& c : m_Channels)
    if (c.id == channel.id) {
      c = channel;
      Save();
      return;
    }
  m_Channels.push_back(channel);
  Save();
}

std::vector<LocalNotificationChannel> DesktopLocalNotifications::GetNotificationChannels() {
  EnsureLoaded();
  return m_Channels;
}

void DesktopLocalNotifications::RequestPermission(std::function<void(bool granted)> done) {
  Log::Info("[local notifications] a desktop grants the permission");
  Dispatcher::Main().Post([done = std::move(done)] {
    if (done) done(true);
  });
}

// Channels, the id counter and the launch data stay, so ids of cancelled notifications are not
// given out again. An empty schedule skips the file write.
void DesktopLocalNotifications::CancelAllNotifications() {
  EnsureLoaded();
  if (m_Entries.empty()) return;
  m_Entries.clear();
  Save();
}

int DesktopLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  EnsureLoaded();
  Entry e;
  e.id = m_NextId++;
  e.channel = channelId;
  e.notification = notification;
  // Converted here so that the comparison with UtcNow in FireDue and the stored text both use UTC.
  e.notification.fireTime = notification.fireTime.ToUniversalTime();
  if (e.notification.repeatIntervalSeconds && !(*e.notification.repeatIntervalSeconds > 0))
    e.notification.repeatIntervalSeconds.reset();  // a zero or negative interval would fire every check
  m_Entries.push_back(std::move(e));
  Save();
  return m_Entries.back().id;
}

LocalNotificationStatus DesktopLocalNotifications::CheckScheduledNotificationStatus(int id) {
  EnsureLoaded();
  for (const Entry& e : m_Entries)
    if (e.id == id) return e.status;
  // Also the answer for an id that was cancelled.
  return LocalNotificationStatus::Unknown;
}

std::optional<LaunchNotification> DesktopLocalNotifications::GetLastNotificationIntent() {
  EnsureLoaded();
  return m_Launch;
}

void DesktopLocalNotifications::Tick(float unscaledDt) {
  m_SinceCheck += unscaledDt;
  if (m_SinceCheck < CHECK_INTERVAL) return;
  // Reset to zero, not reduced by the interval: two frames of 0.6 s make one check and the extra
  // 0.2 s is dropped. A single long frame likewise causes one check.
  m_SinceCheck = 0;
  FireDue();
}

// Also usable without Tick, to check at once. The time is read once, so all entries are judged
// against the same moment.
int DesktopLocalNotifications::FireDue() {
  EnsureLoaded();
  const DateTime now = DateTime::UtcNow();
  int fired = 0;
  for (Entry& e : m_Entries) {
    // An entry due exactly now fires; delivered ones are passed over, so a one-off fires once.
    if (e.status != LocalNotificationStatus::Scheduled || e.notification.fireTime > now) continue;
    ++fired;
    Log::Warning("Notification would fire: " + std::to_string(e.id) + " " + e.notification.title);
    if (auto interval = e.notification.repeatIntervalSeconds) {
      // A run that was closed for several intervals fires once and moves on to the next one ahead.
      const double late = now.SecondsSince(e.notification.fireTime);
      // Counts the intervals already begun and steps past them. Due at 100 s with an interval of
      // 60 and now 250: late is 150, floor(2.5) + 1 = 3, next fire at 280. The + 1 matters when
      // late is 0 or an exact multiple, as the entry would otherwise be due again at once.
      e.notification.fireTime = e.notification.fireTime.AddSeconds((std::floor(late / *interval) + 1) * *interval);
    } else {
      e.status = LocalNotificationStatus::Delivered;
    }
  }
  // One write covers the whole pass, and a pass in which nothing fired leaves the file alone.
  if (fired > 0) Save();
  return fired;
}

// Returns the live list: a later send or cancel changes it and can invalidate references into it.
const std::vector<DesktopLocalNotifications::Entry>& DesktopLocalNotifications::Entries() {
  EnsureLoaded();
  return m_Entries;
}

}  // namespace engine

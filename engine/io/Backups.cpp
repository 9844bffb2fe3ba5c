/*
 * Names, lists and prunes stamped copies of a file, kept in the file's own folder. KeepFile drives
 * the rest: List finds the copies there are, NewName picks a name after those of the same second,
 * and once the new copy is written Surplus tells which old ones to remove. Age is read from the
 * names alone, not from file times.
 */
#include "engine/io/Backups.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/io/Files.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {

// Orders "<stamp>" and "<stamp>-N" the way they were made.
struct Made {
  std::string stamp;
  // A name without a number is the first of its second, so it counts as 1 and sorts before "-2".
  int clash = 1;
};

// Without a dash the whole suffix is the stamp. A number that does not parse leaves clash at 1.
Made Parse(std::string_view suffix) {
  Made made;
  const size_t dash = suffix.find('-');
  made.stamp = std::string(suffix.substr(0, dash));
  if (dash != std::string_view::npos) {
    const std::string_view n = suffix.substr(dash + 1);
    std::from_chars(n.data(), n.data() + n.size(), made.clash);
  }
  return made;
}

}  // namespace

// Fixed widths with the largest unit first make text order equal time order, as long as the local
// clock runs forward.
std::string Backups::Stamp() {
  using namespace std::chrono;
  const auto local = Clock::LocalNow();
  const auto days = floor<std::chrono::days>(local);
  const year_month_day ymd{days};
  const hh_mm_ss hms{floor<seconds>(local - days)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                int(hms.seconds().count()));
  return text;
}

// With the bare stamp and "-3" present, last is 3 and the new name ends in "-4". The gap at "-2"
// is not filled, since that name would sort as older than "-3".
std::string Backups::NewName(const std::string& prefix, const std::vector<std::string>& existing) {
  const std::string stamp = Stamp();
  // After every copy made in the same second, so the newest always sorts last.
  int last = 0;
  for (const std::string& name : existing) {
    if (name.rfind(prefix, 0) != 0) continue;
    const Made made = Parse(std::string_view(name).substr(prefix.size()));
    if (made.stamp == stamp) last = std::max(last, made.clash);
  }
  return last == 0 ? prefix + stamp : prefix + stamp + "-" + std::to_string(last + 1);
}

std::vector<std::string> Backups::Surplus(const std::string& prefix, std::vector<std::string> existing, size_t keep) {
  std::erase_if(existing, [&](const std::string& n) { return n.rfind(prefix, 0) != 0; });
  std::sort(existing.begin(), existing.end(), [&](const std::string& a, const std::string& b) {
    const Made x = Parse(std::string_view(a).substr(prefix.size()));
    const Made y = Parse(std::string_view(b).substr(prefix.size()));
    // Compared as numbers, so "-10" follows "-9"; as text it would come first.
    return x.stamp != y.stamp ? x.stamp < y.stamp : x.clash < y.clash;
  });
  // Also keeps the unsigned subtraction below from wrapping round. With 7 names and keep 5, the
  // resize leaves the 2 oldest.
  if (existing.size() <= keep) return {};
  existing.resize(existing.size() - keep);
  return existing;
}

std::vector<std::filesystem::path> Backups::List(const std::filesystem::path& file, std::string_view kind) {
  const std::string prefix = file.filename().string() + "." + std::string(kind) + ".";
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && !Files::IsTemporaryName(name)) names.push_back(name);
  }
  // Everything is surplus when nothing is to be kept: the full list, oldest first.
  std::vector<std::filesystem::path> out;
  for (const std::string& name : Surplus(prefix, std::move(names), 0)) out.push_back(file.parent_path() / name);
  return out;
}

std::filesystem::path Backups::KeepFile(const std::filesystem::path& file, std::string_view kind,
                                        std::string_view bytes) {
  const std::string prefix = file.filename().string() + "." + std::string(kind) + ".";
  std::vector<std::string> existing;
  for (const auto& path : List(file, kind)) existing.push_back(path.filename().string());
  const std::filesystem::path copy = file.parent_path() / NewName(prefix, existing);
  // Old copies are removed only after this succeeds, so a failure leaves them all in place and
  // returns an empty path.
  if (Files::CreateExclusive(copy, bytes, 0600) != Files::CreateResult::Created) {
    Log::Error("a copy of " + file.filename().string() + " could not be kept");
    return {};
  }
  // The new copy counts towards the number kept.
  existing.push_back(copy.filename().string());
  for (const std::string& old : Surplus(prefix, std::move(existing))) Files::Remove(file.parent_path() / old);
  return copy;
}

}  // namespace engine

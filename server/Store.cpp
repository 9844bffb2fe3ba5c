/*
 * Keeps the server's state in SQLite through prepared statements. Open creates the tables before
 * it hands out a Store; after that, each public method locks m_Mutex, runs its statements and
 * copies the rows into plain structs. The private LoadUser and SaveUser take no lock and rely on
 * their caller holding it, because std::mutex cannot be locked twice by one thread. Open turns
 * errors into nullptr, while in the other methods a failing statement throws to the caller.
 */
#include "server/Store.h"

#include "server/Log.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

namespace sorrel::server {

namespace {
// Reads leniently, so a damaged column cannot make a companion unreadable: text that is not a JSON
// list gives no URLs, and items that are not strings are skipped. For example, ["a", 1, "b"] gives
// a and b.
std::vector<std::string> UrlsFromJson(const std::string& text)
{
    std::vector<std::string> urls;
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_array()) {
        for (const auto& item : list) {
            if (item.is_string()) {
                urls.push_back(item.get<std::string>());
            }
        }
    }
    return urls;
}

std::string UrlsToJson(const std::vector<std::string>& urls)
{
    // An empty vector becomes "[]", which satisfies the NOT NULL column and reads back as an empty
    // list. Bytes that are not valid UTF-8 are replaced here, so such a URL does not come back
    // unchanged.
    return nlohmann::json(urls).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Columns are taken by position, so the SELECT in GetCompanion must keep this order. The statement
// must stand on a row, that is, executeStep has just returned true.
Store::Companion ReadCompanion(SQLite::Statement& q)
{
    Store::Companion c;
    c.id = q.getColumn(0).getInt64();
    c.userId = q.getColumn(1).getInt64();
    c.firstName = q.getColumn(2).getString();
    c.avatar = q.getColumn(3).getString();
    c.style = q.getColumn(4).getString();
    c.personaKey = q.getColumn(5).getInt64();
    c.seed = q.getColumn(6).getString();
    c.prompt = q.getColumn(7).getString();
    c.imageUrls = UrlsFromJson(q.getColumn(8).getString());
    c.slotGallery = q.getColumn(9).getInt64();
    return c;
}

// Expects id, user_id, name, style, prompt and seed in that order, as both GetPicture and
// PicturesOfStyle select them. The png field stays empty, which spares loading the image;
// PictureBytes fetches it by name.
Store::Picture ReadPicture(SQLite::Statement& q)
{
    Store::Picture p;
    p.id = q.getColumn(0).getInt64();
    p.userId = q.getColumn(1).getInt64();
    p.name = q.getColumn(2).getString();
    p.style = q.getColumn(3).getString();
    p.prompt = q.getColumn(4).getString();
    p.seed = q.getColumn(5).getString();
    return p;
}
} // namespace

std::unique_ptr<Store> Store::Open(const std::string& path)
{
    try {
        auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The constructor is private, so make_unique cannot reach it.
        std::unique_ptr<Store> store(new Store(std::move(db)));
        // Runs inside the try block, so a file that opens but is not a usable database also ends
        // in nullptr, and the connection is closed on the way out.
        store->CreateTables();
        return store;
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot open the database: ") + e.what());
        return nullptr;
    }
}

Store::Store(std::unique_ptr<SQLite::Database> db) : m_Db(std::move(db)) {}

// Runs on every opening. IF NOT EXISTS leaves existing tables as they are, so a column added to
// this text does not appear in a database file made earlier; that takes an ALTER TABLE.
void Store::CreateTables()
{
    m_Db->exec("PRAGMA journal_mode=WAL");
    // Together with WAL this saves a disk sync on most commits. A power cut may lose the latest
    // commits but does not corrupt the file.
    m_Db->exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection and usually has it off, so it must be set at each
    // opening. Without it the REFERENCES clauses below are not enforced and ON DELETE CASCADE does
    // nothing.
    m_Db->exec("PRAGMA foreign_keys=ON");
    // pictures.user_id has no REFERENCES clause because shared pictures belong to user 0, which
    // has no row in users: AUTOINCREMENT ids start at 1. The chats_by_bot index matches both the
    // filter and the id order of ListChats, so a page needs no separate sort.
    m_Db->exec(R"(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL UNIQUE, gold REAL NOT NULL, energy REAL NOT NULL,
  energy_anchor_ms INTEGER NOT NULL, slots INTEGER NOT NULL, exchanges INTEGER NOT NULL DEFAULT 0,
  last_reward_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE, created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS companions (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  first_name TEXT NOT NULL, avatar TEXT NOT NULL, style TEXT NOT NULL, persona_key INTEGER NOT NULL,
  seed TEXT NOT NULL, prompt TEXT NOT NULL, image_urls TEXT NOT NULL, slot_gallery INTEGER NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chats (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  bot_id INTEGER NOT NULL, sender TEXT NOT NULL, content TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS chats_by_bot ON chats(user_id, bot_id, id);
CREATE TABLE IF NOT EXISTS pictures (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, name TEXT NOT NULL UNIQUE, style TEXT NOT NULL,
  prompt TEXT NOT NULL, seed TEXT NOT NULL, png BLOB NOT NULL, created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS pictures_by_style ON pictures(style);
CREATE TABLE IF NOT EXISTS answered_keys (
  user_id INTEGER NOT NULL, key TEXT NOT NULL, fingerprint TEXT NOT NULL, status INTEGER NOT NULL, body TEXT NOT NULL,
  content_type TEXT NOT NULL, created_ms INTEGER NOT NULL, PRIMARY KEY (user_id, key));
CREATE TABLE IF NOT EXISTS saved_pictures (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, companion_id INTEGER NOT NULL,
  image_id INTEGER NOT NULL, seed TEXT NOT NULL, image_url TEXT NOT NULL, prompt TEXT NOT NULL,
  created_ms INTEGER NOT NULL);
)");
}

// The values in fresh count only when the uuid is new, and of those only gold, energy,
// energyAnchorMs and slots; the other columns start at their table defaults. Lookup and insert
// share one lock, so two simultaneous first logins with one uuid cannot both miss the row and
// collide on the UNIQUE column.
Store::User Store::FindOrCreateUser(const std::string& uuid, const User& fresh)
{
    std::lock_guard lock(m_Mutex);
    {
        // The inner block ends this SELECT before the INSERT begins.
        SQLite::Statement q(*m_Db, "SELECT id FROM users WHERE uuid = ?");
        q.bind(1, uuid);
        if (q.executeStep()) {
            // The row was found under the lock still held, so the optional has a value. GetUser
            // would block here, as it locks the same mutex.
            return *LoadUser(q.getColumn(0).getInt64());
        }
    }
    SQLite::Statement insert(*m_Db, "INSERT INTO users (uuid, gold, energy, energy_anchor_ms, slots) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, uuid);
    insert.bind(2, fresh.gold);
    insert.bind(3, fresh.energy);
    insert.bind(4, fresh.energyAnchorMs);
    insert.bind(5, fresh.slots);
    insert.exec();
    // Reading the row back picks up the new id and the table defaults. The last row id belongs to
    // the connection, so it is right only while the lock keeps other inserts out.
    return *LoadUser(m_Db->getLastInsertRowid());
}

// The caller must hold m_Mutex.
std::optional<Store::User> Store::LoadUser(int64_t id)
{
    SQLite::Statement q(*m_Db, "SELECT id, uuid, gold, energy, energy_anchor_ms, slots, exchanges, last_reward_ms "
                               "FROM users WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    User user;
    user.id = q.getColumn(0).getInt64();
    user.uuid = q.getColumn(1).getString();
    user.gold = q.getColumn(2).getDouble();
    user.energy = q.getColumn(3).getDouble();
    user.energyAnchorMs = q.getColumn(4).getInt64();
    user.slots = q.getColumn(5).getInt64();
    user.exchanges = q.getColumn(6).getInt64();
    user.lastRewardMs = q.getColumn(7).getInt64();
    return user;
}

// The caller must hold m_Mutex, and must have held it since loading the user: every column except
// id and uuid is overwritten, so an older copy would undo changes made in between. An unknown id
// updates no row and raises no error.
void Store::SaveUser(const User& user)
{
    SQLite::Statement q(*m_Db, "UPDATE users SET gold = ?, energy = ?, energy_anchor_ms = ?, slots = ?, exchanges = ?, "
                               "last_reward_ms = ? WHERE id = ?");
    q.bind(1, user.gold);
    q.bind(2, user.energy);
    q.bind(3, user.energyAnchorMs);
    q.bind(4, user.slots);
    q.bind(5, user.exchanges);
    q.bind(6, user.lastRewardMs);
    q.bind(7, user.id);
    q.exec();
}

std::optional<Store::User> Store::GetUser(int64_t id)
{
    std::lock_guard lock(m_Mutex);
    return LoadUser(id);
}

// The callback runs with m_Mutex held, so it must not call a public method of this Store, which
// would deadlock. An unknown id gives nullopt without calling it. If it edits the user and then
// returns false, nothing is saved, yet the returned copy still shows the edits.
std::optional<Store::User> Store::UpdateUser(int64_t id, const std::function<bool(User&)>& change)
{
    std::lock_guard lock(m_Mutex);
    std::optional<User> user = LoadUser(id);
    if (user && change(*user)) {
        SaveUser(*user);
    }
    return user;
}

void Store::AddToken(int64_t userId, const std::string& tokenHash, int64_t nowMs)
{
    std::lock_guard lock(m_Mutex);
    // A hash that is already present is reassigned to this user and time instead of failing on the
    // primary key. A userId without a row in users breaks the foreign key and throws.
    SQLite::Statement q(*m_Db, "INSERT OR REPLACE INTO tokens (hash, user_id, created_ms) VALUES (?, ?, ?)");
    q.bind(1, tokenHash);
    q.bind(2, userId);
    q.bind(3, nowMs);
    q.exec();
}

// Expects the same hash that AddToken was given; the token itself would match nothing.
std::optional<int64_t> Store::UserForToken(const std::string& tokenHash)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT user_id FROM tokens WHERE hash = ?");
    q.bind(1, tokenHash);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return q.getColumn(0).getInt64();
}

// The id inside c is ignored; SQLite assigns one, and that is returned. The user must exist, or
// the foreign key makes the insert throw.
int64_t Store::AddCompanion(const Companion& c, int64_t nowMs)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "INSERT INTO companions (user_id, first_name, avatar, style, persona_key, seed, prompt, "
                               "image_urls, slot_gallery, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, c.userId);
    q.bind(2, c.firstName);
    q.bind(3, c.avatar);
    q.bind(4, c.style);
    q.bind(5, c.personaKey);
    q.bind(6, c.seed);
    q.bind(7, c.prompt);
    q.bind(8, UrlsToJson(c.imageUrls));
    q.bind(9, c.slotGallery);
    q.bind(10, nowMs);
    q.exec();
    return m_Db->getLastInsertRowid();
}

// Both ids have to match, so another user's companion looks the same as one that does not exist.
std::optional<Store::Companion> Store::GetCompanion(int64_t userId, int64_t id)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT id, user_id, first_name, avatar, style, persona_key, seed, prompt, image_urls, "
                               "slot_gallery FROM companions WHERE id = ? AND user_id = ?");
    q.bind(1, id);
    q.bind(2, userId);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return ReadCompanion(q);
}

// Replaces the whole list, so to add one URL the caller must pass the old ones too. The row is
// chosen by id alone, unlike in GetCompanion, so ownership has to be settled beforehand. An
// unknown id changes nothing.
void Store::SetCompanionImages(int64_t id, const std::vector<std::string>& urls)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "UPDATE companions SET image_urls = ? WHERE id = ?");
    q.bind(1, UrlsToJson(urls));
    q.bind(2, id);
    q.exec();
}

// The user must exist, but bot_id has no foreign key and is stored without checking for a
// companion.
int64_t Store::AddChat(int64_t userId, int64_t botId, const std::string& from, const std::string& content, int64_t nowMs)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "INSERT INTO chats (user_id, bot_id, sender, content, created_ms) VALUES (?, ?, ?, ?, ?)");
    q.bind(1, userId);
    q.bind(2, botId);
    q.bind(3, from);
    q.bind(4, content);
    q.bind(5, nowMs);
    q.exec();
    return m_Db->getLastInsertRowid();
}

int64_t Store::CountChats(int64_t userId, int64_t botId)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT COUNT(*) FROM chats WHERE user_id = ? AND bot_id = ?");
    q.bind(1, userId);
    q.bind(2, botId);
    // COUNT(*) without GROUP BY yields exactly one row, 0 when nothing matches, so the result of
    // the step needs no test.
    q.executeStep();
    return q.getColumn(0).getInt64();
}

// Sorts by id rather than time, so messages stamped with the same millisecond keep their order of
// insertion. With ids 1 to 5, offset 2 and limit 2 give 3 and 4, or 3 and 2 with newestFirst. In
// that mode a message added between two calls shifts the later page by one. SQLite takes a
// negative limit as no limit.
std::vector<Store::ChatRow> Store::ListChats(int64_t userId, int64_t botId, int64_t offset, int64_t limit, bool newestFirst)
{
    std::lock_guard lock(m_Mutex);
    // Two fixed statements rather than a spliced ORDER BY: nothing from a request reaches SQL text.
    const char* sql = newestFirst
                          ? "SELECT id, user_id, bot_id, sender, content, created_ms FROM chats WHERE user_id = ? AND "
                            "bot_id = ? ORDER BY id DESC LIMIT ? OFFSET ?"
                          : "SELECT id, user_id, bot_id, sender, content, created_ms FROM chats WHERE user_id = ? AND "
                            "bot_id = ? ORDER BY id ASC LIMIT ? OFFSET ?";
    SQLite::Statement q(*m_Db, sql);
    q.bind(1, userId);
    q.bind(2, botId);
    // LIMIT comes before OFFSET in the SQL, the reverse of the parameter order.
    q.bind(3, limit);
    q.bind(4, offset);
    std::vector<ChatRow> rows;
    while (q.executeStep()) {
        ChatRow row;
        row.id = q.getColumn(0).getInt64();
        row.userId = q.getColumn(1).getInt64();
        row.botId = q.getColumn(2).getInt64();
        row.from = q.getColumn(3).getString();
        row.content = q.getColumn(4).getString();
        row.createdMs = q.getColumn(5).getInt64();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Names are UNIQUE, so a second picture with the same name throws instead of overwriting the
// first. A userId of 0 makes the picture shared.
int64_t Store::AddPicture(const Picture& p, int64_t nowMs)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "INSERT INTO pictures (user_id, name, style, prompt, seed, png, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, p.userId);
    q.bind(2, p.name);
    q.bind(3, p.style);
    q.bind(4, p.prompt);
    q.bind(5, p.seed);
    // Bound as a blob with its length, because PNG data contains zero bytes that would cut a C
    // string short.
    q.bind(6, p.png.data(), static_cast<int>(p.png.size()));
    q.bind(7, nowMs);
    q.exec();
    return m_Db->getLastInsertRowid();
}

std::optional<std::string> Store::PictureBytes(const std::string& name)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT png FROM pictures WHERE name = ?");
    q.bind(1, name);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    const SQLite::Column column = q.getColumn(0);
    // The blob pointer belongs to the statement and dies with it, so the bytes are copied out
    // before q goes out of scope. The explicit length keeps the zero bytes.
    return std::string(static_cast<const char*>(column.getBlob()), static_cast<size_t>(column.getBytes()));
}

std::optional<Store::Picture> Store::GetPicture(int64_t id)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT id, user_id, name, style, prompt, seed FROM pictures WHERE id = ?");
    q.bind(1, id);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    return ReadPicture(q);
}

std::vector<Store::Picture> Store::PicturesOfStyle(const std::string& style, int64_t userId, int64_t limit)
{
    std::lock_guard lock(m_Mutex);
    // ORDER BY RANDOM() shuffles all matching rows before the limit applies, so a picture appears
    // at most once in a result, but the cost grows with the number of matches rather than with the
    // limit.
    SQLite::Statement q(*m_Db, "SELECT id, user_id, name, style, prompt, seed FROM pictures WHERE style = ? "
                               "AND user_id IN (?, 0) ORDER BY RANDOM() LIMIT ?");
    q.bind(1, style);
    q.bind(2, userId);
    q.bind(3, limit);
    std::vector<Picture> list;
    while (q.executeStep()) {
        list.push_back(ReadPicture(q));
    }
    return list;
}

// Stores its own copy of seed, URL and prompt and refers to no other table, so the row does not
// depend on the companion or picture still existing. Saving the same picture twice makes two rows,
// and CountSavedPictures counts both.
void Store::AddSavedPicture(int64_t userId, int64_t companionId, int64_t imageId, const std::string& seed,
                            const std::string& imageUrl, const std::string& prompt, int64_t nowMs)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "INSERT INTO saved_pictures (user_id, companion_id, image_id, seed, image_url, prompt, "
                               "created_ms) VALUES (?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, userId);
    q.bind(2, companionId);
    q.bind(3, imageId);
    q.bind(4, seed);
    q.bind(5, imageUrl);
    q.bind(6, prompt);
    q.bind(7, nowMs);
    q.exec();
}

int64_t Store::CountSavedPictures(int64_t userId)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT COUNT(*) FROM saved_pictures WHERE user_id = ?");
    q.bind(1, userId);
    q.executeStep();
    return q.getColumn(0).getInt64();
}

// Counts only the pictures of user 0, so PicturesOfStyle may have more to offer a user who owns
// some of that style.
int64_t Store::CountSharedPictures(const std::string& style)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT COUNT(*) FROM pictures WHERE style = ? AND user_id = 0");
    q.bind(1, style);
    q.executeStep();
    return q.getColumn(0).getInt64();
}

// A row that is too old counts as missing, though it stays in the table until KeepAnswer removes
// it. The fingerprint is returned, not compared; that is left to the caller.
std::optional<Store::KeptAnswer> Store::FindAnswer(int64_t userId, const std::string& key, int64_t notBeforeMs)
{
    std::lock_guard lock(m_Mutex);
    SQLite::Statement q(*m_Db, "SELECT fingerprint, status, body, content_type FROM answered_keys "
                               "WHERE user_id = ? AND key = ? AND created_ms >= ?");
    q.bind(1, userId);
    q.bind(2, key);
    q.bind(3, notBeforeMs);
    if (!q.executeStep()) {
        return std::nullopt;
    }
    KeptAnswer answer;
    answer.fingerprint = q.getColumn(0).getString();
    answer.status = q.getColumn(1).getInt();
    answer.body = q.getColumn(2).getString();
    answer.contentType = q.getColumn(3).getString();
    return answer;
}

void Store::KeepAnswer(int64_t userId, const std::string& key, const KeptAnswer& answer, int64_t nowMs, int64_t forgetBeforeMs)
{
    std::lock_guard lock(m_Mutex);
    // Deleting and inserting take effect together: if either throws, the transaction rolls back
    // when it is destroyed, and the earlier answers remain.
    SQLite::Transaction transaction(*m_Db);
    // Strictly older here fits the >= in FindAnswer: with a limit of 1000 in both, an answer from
    // 1000 is kept and found, and one from 999 is deleted and not found.
    SQLite::Statement forget(*m_Db, "DELETE FROM answered_keys WHERE user_id = ? AND created_ms < ?");
    forget.bind(1, userId);
    forget.bind(2, forgetBeforeMs);
    forget.exec();
    // A second answer under the same key replaces the first, including its time.
    SQLite::Statement q(*m_Db, "INSERT OR REPLACE INTO answered_keys (user_id, key, fingerprint, status, body, content_type, "
                               "created_ms) VALUES (?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, userId);
    q.bind(2, key);
    q.bind(3, answer.fingerprint);
    q.bind(4, answer.status);
    q.bind(5, answer.body);
    q.bind(6, answer.contentType);
    q.bind(7, nowMs);
    q.exec();
    transaction.commit();
}

void Store::Clear()
{
    std::lock_guard lock(m_Mutex);
    SQLite::Transaction transaction(*m_Db);
    // Users go last, after the rows that refer to them. SQLite keeps its AUTOINCREMENT counters,
    // so ids are not reused: if the last user was 7, the next one is 8.
    m_Db->exec("DELETE FROM saved_pictures; DELETE FROM pictures; DELETE FROM chats; DELETE FROM companions; "
               "DELETE FROM answered_keys; DELETE FROM tokens; DELETE FROM users;");
    transaction.commit();
}

} // namespace sorrel::server

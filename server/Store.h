#pragma once

#include <SQLiteCpp/Database.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sorrel::server {

// The server's state in its own SQLite file (or in memory for tests): users and their login
// tokens (stored as hashes), wallets, companions, chat history and pictures. One connection,
// guarded by a mutex, so handler threads can call any method; every statement binds its values.
class Store {
public:
    struct User {
        int64_t id = 0;
        std::string uuid;
        double gold = 0;
        double energy = 0;
        int64_t energyAnchorMs = 0;
        int64_t slots = 2;
        int64_t exchanges = 0;
        int64_t lastRewardMs = 0; // 0: no refill by advert yet
    };

    struct Companion {
        int64_t id = 0;
        int64_t userId = 0;
        std::string firstName;
        std::string avatar;
        std::string style;
        int64_t personaKey = -1;
        std::string seed;
        std::string prompt;
        std::vector<std::string> imageUrls;
        int64_t slotGallery = 2;
    };

    struct ChatRow {
        int64_t id = 0;
        int64_t userId = 0;
        int64_t botId = 0;
        std::string from; // "bot" or "user"
        std::string content;
        int64_t createdMs = 0;
    };

    struct Picture {
        int64_t id = 0;
        int64_t userId = 0;
        std::string name; // file name under /static/images/
        std::string style;
        std::string prompt;
        std::string seed;
        std::string png;
    };

    // Opens (creating when needed) the database at path; ":memory:" keeps it in memory.
    // Returns nullptr, with the reason logged, when the file cannot be opened.
    static std::unique_ptr<Store> Open(const std::string& path);

    // Users and tokens.
    User FindOrCreateUser(const std::string& uuid, const User& fresh);
    std::optional<User> GetUser(int64_t id);
    void AddToken(int64_t userId, const std::string& tokenHash, int64_t nowMs);
    std::optional<int64_t> UserForToken(const std::string& tokenHash);
    // Loads the user, lets change edit it and saves it when change returns true, all under one
    // lock so that concurrent charges cannot both spend the same balance.
    std::optional<User> UpdateUser(int64_t id, const std::function<bool(User&)>& change);

    // Companions.
    int64_t AddCompanion(const Companion& companion, int64_t nowMs);
    std::optional<Companion> GetCompanion(int64_t userId, int64_t id);
    void SetCompanionImages(int64_t id, const std::vector<std::string>& urls);

    // Chat history.
    int64_t AddChat(int64_t userId, int64_t botId, const std::string& from, const std::string& content, int64_t nowMs);
    int64_t CountChats(int64_t userId, int64_t botId);
    std::vector<ChatRow> ListChats(int64_t userId, int64_t botId, int64_t offset, int64_t limit, bool newestFirst);

    // Pictures.
    int64_t AddPicture(const Picture& picture, int64_t nowMs);
    std::optional<std::string> PictureBytes(const std::string& name);
    std::optional<Picture> GetPicture(int64_t id);
    // Pictures of the style owned by the user or shared (user 0), in random order.
    std::vector<Picture> PicturesOfStyle(const std::string& style, int64_t userId, int64_t limit);
    int64_t CountSharedPictures(const std::string& style);
    void AddSavedPicture(int64_t userId, int64_t companionId, int64_t imageId, const std::string& seed,
                         const std::string& imageUrl, const std::string& prompt, int64_t nowMs);
    int64_t CountSavedPictures(int64_t userId);

    // Answers kept under a client's idempotency key.
    struct KeptAnswer {
        std::string fingerprint; // what the request asked, so a reused key can be told apart
        int status = 200;
        std::string body;
        std::string contentType;
    };
    // The answer kept for the user's key, if it was kept at or after notBeforeMs.
    std::optional<KeptAnswer> FindAnswer(int64_t userId, const std::string& key, int64_t notBeforeMs);
    // Keeps an answer under the user's key, and forgets that user's answers older than
    // forgetBeforeMs.
    void KeepAnswer(int64_t userId, const std::string& key, const KeptAnswer& answer, int64_t nowMs, int64_t forgetBeforeMs);

    // Deletes every row of every table.
    void Clear();

private:
    explicit Store(std::unique_ptr<SQLite::Database> db);
    void CreateTables();
    std::optional<User> LoadUser(int64_t id);
    void SaveUser(const User& user);

    std::unique_ptr<SQLite::Database> m_Db;
    std::mutex m_Mutex;
};

} // namespace sorrel::server

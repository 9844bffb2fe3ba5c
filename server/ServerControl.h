#pragma once

#include "server/Clock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sorrel::server {

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query; // the raw text after "?", empty when none
    // Names as the client sent them. The HTTP layer keeps headers sorted by name, so the order
    // the client wrote them in is not observable here.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool HasHeader(const std::string& name) const; // name compared without case
    std::string Header(const std::string& name) const; // "" when absent
};

// What a test forces on a route instead of its normal answer.
struct RouteFault {
    std::optional<int> status; // answer with this status (an envelope with that statusCode)
    int delayMs = 0;           // wait this long before answering
    bool malformedBody = false; // answer with a body that is not valid JSON (status 200 unless set)
    int times = -1;            // how many requests it applies to; -1 for all of them
    bool dropAnswer = false;   // run the route (a charge included), then cut its answer off with a reset
};

// A picture a test puts into the next answer of a picture route. The server still draws and
// stores a picture for it (id, seed, file); the test's values replace its score and flags, and
// its URL unless imageUrl is empty.
struct NextPicture {
    float similarityScore = 0.5f;
    bool isNudeTrigger = false;
    bool isDuplicateTrigger = false;
    std::string imageUrl;
};

// The in-process control surface for tests. Only C++ code in the same process reaches it: no
// route of the server reads or changes it. Every method is safe from any thread.
class ServerControl {
public:
    // --- recording ---
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    size_t CountRequests(const std::string& path) const;
    void ClearRequests();

    // --- faults per route ---
    // route: the exact path ("/api/chat"), the route's template with "{id}"
    // ("/api/girlfriend/{id}/generate-image", "/static/images/{name}") or either one prefixed
    // with a method ("GET /api/chat"). A method-prefixed key wins over a plain one.
    void SetFault(const std::string& route, const RouteFault& fault);
    void ClearFault(const std::string& route);
    void ClearFaults();

    // The next `times` downloads of the picture at path (or of any picture when path is "")
    // answer `status`; later ones succeed.
    void FailPicture(const std::string& path, int times, int status = 500);

    // Registers a valid PNG of exactly `bytes` bytes and returns its path under /static/test/.
    std::string AddPictureOfSize(size_t bytes);
    // Pictures generated from now on are padded or replaced to exactly `bytes` bytes
    // (std::nullopt: their natural size).
    void SetGeneratedPictureSize(std::optional<size_t> bytes);
    std::optional<size_t> GeneratedPictureSize() const;

    // --- picture answers ---
    enum class PictureRoute { Generate, RandomPick }; // Generate: both generate-image paths
    // Queues one answer for the route: exactly these pictures, whatever size was asked for
    // (generation still charges for the size asked). Answers are used in the order queued.
    void SetNextPictures(PictureRoute route, std::vector<NextPicture> pictures);
    // The next `times` moderation answers (-1: all of them) say isNsfw; later ones say false.
    void SetVerifyNsfw(bool isNsfw, int times = -1);
    // The art search answers page `page` with these picture URLs as its items (empty: no items),
    // whatever the order and keyword; other pages keep their drawn items.
    void SetArtPage(int64_t page, std::vector<std::string> urls);

    // --- chat answers ---
    // The next `times` normal chat replies (-1: all of them) are exactly `text` (option lines
    // included) instead of the persona's drawn reply; later ones are drawn again.
    void SetChatReply(std::string text, int times = 1);

    // --- rules ---
    void SetRequireToken(bool require); // false: requests without a valid token act as a shared local user
    bool RequireToken() const { return m_RequireToken.load(); }
    void SetChatFloodLimit(int perSecond); // 0 turns the flood limit off; 5 by default
    int ChatFloodLimit() const { return m_ChatFloodLimit.load(); }

    // --- time ---
    void UseManualClock(int64_t unixMs);
    void AdvanceClock(double seconds);
    void UseSystemClock();
    const Clock& GetClock() const { return m_Clock; }

    // Back to the defaults: no records, faults, test pictures or scripted replies; token required; flood limit 5;
    // system clock.
    void Reset();

    // --- used by the server itself ---
    void Record(RecordedRequest request);
    std::optional<RouteFault> TakeFault(const std::string& method, const std::string& route, const std::string& path);
    std::optional<int> TakePictureFailure(const std::string& path);
    std::optional<std::string> TestPicture(const std::string& path) const;
    std::optional<std::vector<NextPicture>> TakeNextPictures(PictureRoute route);
    bool TakeVerifyNsfw();
    std::optional<std::vector<std::string>> ArtPage(int64_t page) const;
    std::optional<std::string> TakeChatReply();

    static constexpr int DEFAULT_CHAT_FLOOD_LIMIT = 5;

private:
    struct PictureFailure {
        int remaining = 0;
        int status = 500;
    };

    std::optional<RouteFault> TakeFaultLocked(const std::string& key);

    mutable std::mutex m_Mutex;
    std::vector<RecordedRequest> m_Requests;
    std::map<std::string, RouteFault> m_Faults;
    std::map<std::string, PictureFailure> m_PictureFailures;
    std::map<std::string, std::string> m_TestPictures;
    std::optional<size_t> m_GeneratedPictureSize;
    std::map<PictureRoute, std::deque<std::vector<NextPicture>>> m_NextPictures;
    bool m_VerifyNsfw = false;
    int m_VerifyNsfwTimes = 0;
    std::map<int64_t, std::vector<std::string>> m_ArtPages;
    int m_TestPictureCount = 0;
    std::string m_ChatReply;
    int m_ChatReplyTimes = 0;
    std::atomic<bool> m_RequireToken{true};
    std::atomic<int> m_ChatFloodLimit{DEFAULT_CHAT_FLOOD_LIMIT};
    Clock m_Clock;
};

} // namespace sorrel::server

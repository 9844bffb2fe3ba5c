/*
 * Holds what tests script and what the server records, shared between test threads and HTTP
 * workers. Setters leave instructions, and the matching Take methods hand them to the server and
 * count them down in the same locked step, so two simultaneous requests cannot both use the last
 * one. Getters return copies, which stay valid while the server goes on recording. One mutex
 * guards the containers and counters, while the token rule and the flood limit are atomics and are
 * read without it.
 */
#include "server/ServerControl.h"

#include "server/PngWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sorrel::server {

namespace {
// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
} // namespace

bool RecordedRequest::HasHeader(const std::string& name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

// Returns the first match. An absent header and an empty one look the same here; HasHeader tells
// them apart.
std::string RecordedRequest::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) {
            return value;
        }
    }
    return {};
}

std::vector<RecordedRequest> ServerControl::Requests() const
{
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

std::vector<RecordedRequest> ServerControl::RequestsTo(const std::string& path) const
{
    std::lock_guard lock(m_Mutex);
    std::vector<RecordedRequest> out;
    // Matches the exact path without its query, so a route template such as
    // "/api/girlfriend/{id}/generate-image" finds nothing.
    std::copy_if(m_Requests.begin(), m_Requests.end(), std::back_inserter(out), [&](const auto& r) { return r.path == path; });
    return out;
}

size_t ServerControl::CountRequests(const std::string& path) const
{
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(std::count_if(m_Requests.begin(), m_Requests.end(), [&](const auto& r) { return r.path == path; }));
}

void ServerControl::ClearRequests()
{
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

void ServerControl::Record(RecordedRequest request)
{
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(request));
}

void ServerControl::SetFault(const std::string& route, const RouteFault& fault)
{
    std::lock_guard lock(m_Mutex);
    // Replaces an earlier fault under the same key, along with whatever was left of its count.
    m_Faults[route] = fault;
}

void ServerControl::ClearFault(const std::string& route)
{
    std::lock_guard lock(m_Mutex);
    m_Faults.erase(route);
}

void ServerControl::ClearFaults()
{
    std::lock_guard lock(m_Mutex);
    m_Faults.clear();
}

// The caller must hold m_Mutex, which cannot be locked twice by one thread. The copy is made
// before the entry may be erased. With times 2, the first call leaves 1 and the second erases the
// entry but still returns the fault. With -1 neither branch applies and the entry stays, and with
// 0 it is dropped unused.
std::optional<RouteFault> ServerControl::TakeFaultLocked(const std::string& key)
{
    const auto it = m_Faults.find(key);
    if (it == m_Faults.end()) {
        return std::nullopt;
    }
    RouteFault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) {
        m_Faults.erase(it);
    } else if (it->second.times == 0) {
        m_Faults.erase(it);
        return std::nullopt;
    }
    return fault;
}

std::optional<RouteFault> ServerControl::TakeFault(const std::string& method, const std::string& route, const std::string& path)
{
    std::lock_guard lock(m_Mutex);
    if (m_Faults.empty()) {
        return std::nullopt;
    }
    // Goes from the most specific key to the least and uses up only the fault it returns. With
    // "POST /api/chat" set once and "/api/chat" set for all, the first POST takes the former and
    // later ones the latter.
    for (const std::string& key : {method + " " + path, method + " " + route, path, route}) {
        if (auto fault = TakeFaultLocked(key)) {
            return fault;
        }
    }
    return std::nullopt;
}

void ServerControl::FailPicture(const std::string& path, int times, int status)
{
    std::lock_guard lock(m_Mutex);
    // A count of zero or less withdraws a failure set earlier for this path.
    if (times <= 0) {
        m_PictureFailures.erase(path);
        return;
    }
    m_PictureFailures[path] = {times, status};
}

std::optional<int> ServerControl::TakePictureFailure(const std::string& path)
{
    std::lock_guard lock(m_Mutex);
    // The picture's own entry is used up before the one for any picture. With two failures on a
    // path and one for any, a third download of that path fails as well, unless another picture
    // took the general one first.
    for (const std::string& key : {path, std::string()}) {
        const auto it = m_PictureFailures.find(key);
        if (it != m_PictureFailures.end()) {
            const int status = it->second.status;
            if (--it->second.remaining <= 0) {
                m_PictureFailures.erase(it);
            }
            return status;
        }
    }
    return std::nullopt;
}

std::string ServerControl::AddPictureOfSize(size_t bytes)
{
    // The picture is built before locking, so a large one does not hold up requests.
    std::string png = PngWriter::OfSize(bytes);
    std::lock_guard lock(m_Mutex);
    // The counter keeps two pictures of one size apart: a first call for 5000 bytes gives
    // "/static/test/sized_1_5000.png". Reset does not restart it, so a path handed out earlier is
    // not given to a different picture.
    const std::string path = "/static/test/sized_" + std::to_string(++m_TestPictureCount) + "_" + std::to_string(bytes) + ".png";
    m_TestPictures[path] = std::move(png);
    return path;
}

std::optional<std::string> ServerControl::TestPicture(const std::string& path) const
{
    std::lock_guard lock(m_Mutex);
    const auto it = m_TestPictures.find(path);
    if (it == m_TestPictures.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ServerControl::SetGeneratedPictureSize(std::optional<size_t> bytes)
{
    std::lock_guard lock(m_Mutex);
    m_GeneratedPictureSize = bytes;
}

std::optional<size_t> ServerControl::GeneratedPictureSize() const
{
    std::lock_guard lock(m_Mutex);
    return m_GeneratedPictureSize;
}

void ServerControl::SetNextPictures(PictureRoute route, std::vector<NextPicture> pictures)
{
    std::lock_guard lock(m_Mutex);
    m_NextPictures[route].push_back(std::move(pictures));
}

std::optional<std::vector<NextPicture>> ServerControl::TakeNextPictures(PictureRoute route)
{
    std::lock_guard lock(m_Mutex);
    auto it = m_NextPictures.find(route);
    // Nothing queued gives nullopt, which differs from a queued empty list: that one is an answer
    // with no pictures.
    if (it == m_NextPictures.end() || it->second.empty()) {
        return std::nullopt;
    }
    std::vector<NextPicture> pictures = std::move(it->second.front());
    it->second.pop_front();
    return pictures;
}

void ServerControl::SetVerifyNsfw(bool isNsfw, int times)
{
    std::lock_guard lock(m_Mutex);
    m_VerifyNsfw = isNsfw;
    m_VerifyNsfwTimes = times;
}

bool ServerControl::TakeVerifyNsfw()
{
    std::lock_guard lock(m_Mutex);
    // A count of 0 means used up, a positive one goes down with each answer, and a negative one
    // never runs out.
    if (!m_VerifyNsfw || m_VerifyNsfwTimes == 0) {
        return false;
    }
    if (m_VerifyNsfwTimes > 0) {
        --m_VerifyNsfwTimes;
    }
    return true;
}

void ServerControl::SetChatReply(std::string text, int times)
{
    std::lock_guard lock(m_Mutex);
    m_ChatReply = std::move(text);
    m_ChatReplyTimes = times;
}

std::optional<std::string> ServerControl::TakeChatReply()
{
    std::lock_guard lock(m_Mutex);
    // The count decides, not the text, so an empty string can be a scripted reply too.
    if (m_ChatReplyTimes == 0) {
        return std::nullopt;
    }
    if (m_ChatReplyTimes > 0) {
        --m_ChatReplyTimes;
    }
    return m_ChatReply;
}

void ServerControl::SetArtPage(int64_t page, std::vector<std::string> urls)
{
    std::lock_guard lock(m_Mutex);
    m_ArtPages[page] = std::move(urls);
}

// Reading does not use the page up, unlike the Take methods: it answers until it is replaced or
// Reset runs.
std::optional<std::vector<std::string>> ServerControl::ArtPage(int64_t page) const
{
    std::lock_guard lock(m_Mutex);
    const auto it = m_ArtPages.find(page);
    if (it == m_ArtPages.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ServerControl::SetRequireToken(bool require) { m_RequireToken.store(require); }

// Negative limits become 0, which turns the limit off.
void ServerControl::SetChatFloodLimit(int perSecond) { m_ChatFloodLimit.store(std::max(0, perSecond)); }

void ServerControl::UseManualClock(int64_t unixMs) { m_Clock.UseManual(unixMs); }

void ServerControl::AdvanceClock(double seconds)
{
    // Ignores NaN, infinities, zero and negative steps, so this method cannot move the clock back.
    // The rest is rounded to whole milliseconds: 2.5 advances by 2500, and 0.0004 by 0.
    if (std::isfinite(seconds) && seconds > 0) {
        m_Clock.Advance(static_cast<int64_t>(std::llround(seconds * 1000.0)));
    }
}

void ServerControl::UseSystemClock() { m_Clock.UseSystem(); }

void ServerControl::Reset()
{
    {
        // The lock covers only the fields it guards; the atomics and the clock below are set
        // without it.
        std::lock_guard lock(m_Mutex);
        m_Requests.clear();
        m_Faults.clear();
        m_PictureFailures.clear();
        m_TestPictures.clear();
        m_GeneratedPictureSize.reset();
        m_NextPictures.clear();
        m_VerifyNsfw = false;
        m_VerifyNsfwTimes = 0;
        m_ArtPages.clear();
        m_ChatReply.clear();
        m_ChatReplyTimes = 0;
    }
    m_RequireToken.store(true);
    m_ChatFloodLimit.store(DEFAULT_CHAT_FLOOD_LIMIT);
    m_Clock.UseSystem();
}

} // namespace sorrel::server

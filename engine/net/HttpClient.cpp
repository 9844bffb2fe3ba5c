/*
 * Runs HTTP requests on libcurl's multi interface and hands each result to a promise. Send fills a
 * Transfer, attaches it to the multi handle and files it under an increasing id. Each Tick lets
 * curl work, gathers what curl finished and what ran out of frame time into one list, and settles
 * that list by id through Complete. Cancelling a promise goes through Abort instead. Whichever
 * path comes first takes the Transfer out of the map, so a later one finds no entry for that id
 * and does nothing.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/kernel/Log.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

// Live clients in construction order, not owned here; the constructor appends and the destructor
// removes, so back() is the newest one left. The function-local static is built on first use,
// which makes it ready even for a client constructed during static initialisation.
std::vector<HttpClient*>& LiveClients() {
  static std::vector<HttpClient*> s_Clients;
  return s_Clients;
}

// curl's global state has to be set up before its other calls, and once per process is enough
// however many clients are made.
void GlobalInit() {
  static std::once_flag s_Once;
  std::call_once(s_Once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The characters HTTP allows in a header name. Taking unsigned char matters: isalnum is undefined
// for negative values, which a plain char can hold for bytes above 0x7f.
bool IsTokenChar(unsigned char c) {
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A header that would split into two on the wire, or that has no valid name, is dropped.
bool IsSafeHeader(const std::string& name, const std::string& value) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); }))
    return false;
  // The explicit length 3 keeps the NUL in the search set; without it the view would stop after
  // the line feed. A NUL matters because the header line later goes to curl as a C string, which
  // would end there.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Folds curl's result codes into the few outcomes callers tell apart. An oversized body lands in
// Other, and Complete then gives it its own error text.
HttpTransport Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpTransport::Ok;
    case CURLE_OPERATION_TIMEDOUT: return HttpTransport::TimedOut;
    case CURLE_COULDNT_CONNECT: return HttpTransport::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpTransport::Dns;
    default: return HttpTransport::Other;
  }
}

// Drops fractions of a millisecond: 2.5 becomes 2500 and 0.0129 becomes 12.
long ToMilliseconds(double seconds) { return static_cast<long>(seconds * 1000.0); }

}  // namespace

struct HttpClient::Impl {
  std::set<std::string> hosts;  // every host a request was sent to
  // One request in flight. It lives on the heap and must not move while curl runs, because curl
  // holds raw pointers to it (private data, write and connect callbacks) and to its error buffer.
  // Moving the unique_ptr leaves the object in place.
  struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;  // owns the URL and the body curl reads from
    std::string received;
    bool overflow = false;
    // Set by OnConnected; from then on only the total time-out applies in Tick.
    bool connected = false;
    double elapsed = 0;
    char error[CURL_ERROR_SIZE] = {};
    Promise<HttpResponse> promise;

    // The easy handle goes first because it still refers to the header list. By now it must have
    // left the multi handle, which Abort, Complete and the client's destructor see to.
    ~Transfer() {
      if (easy) curl_easy_cleanup(easy);
      if (headers) curl_slist_free_all(headers);
    }
  };

  // A result waiting to be settled. It carries the id rather than a pointer, since a continuation
  // run for an earlier entry may cancel this transfer and free it.
  struct Finished {
    uint64_t id;
    HttpTransport transport;
    std::string error;
    // False for time-outs found on the frame clock; error then holds the text and code is not
    // looked at.
    bool fromCurl;
    CURLcode code;
  };

  CURLM* multi = nullptr;
  // Ids are never reused, so a stale id cannot reach a newer transfer, and sorting by id gives
  // start order.
  uint64_t nextId = 1;
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
  std::vector<Finished> finished;  // reused across frames

  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // A body of exactly maxBodyBytes still passes. With a limit of 100 and 90 bytes held, a chunk
    // of 10 is kept and a chunk of 11 fails the transfer.
    if (t->received.size() + bytes > t->request.maxBodyBytes) {
      t->overflow = true;
      return 0;  // makes curl fail the transfer with a write error
    }
    t->received.append(data, bytes);
    return bytes;
  }

  // curl calls this once the connection is up and before the request goes out, which is the moment
  // the connect time-out stops counting.
  static int OnConnected(void* user, char*, char*, int, int) {
    static_cast<Transfer*>(user)->connected = true;
    return CURL_PREREQFUNC_OK;
  }

  // Builds the easy handle; returns an error text when the request cannot be sent.
  std::string Prepare(Transfer& t) {
    HttpRequest& r = t.request;
    auto url = Url::Parse(r.url);
    if (!url) return "Malformed URL";
    if (url->scheme != "http" && url->scheme != "https") return "Unsupported protocol: " + url->scheme;
    hosts.insert(url->host);
    // The defaults are written back into the request because Tick reads the same fields for its
    // own clock.
    if (r.timeoutSeconds <= 0) r.timeoutSeconds = HttpRequest::DEFAULT_TIMEOUT;
    if (r.connectTimeoutSeconds <= 0) r.connectTimeoutSeconds = HttpRequest::DEFAULT_CONNECT_TIMEOUT;

    t.easy = curl_easy_init();
    if (!t.easy) return "Cannot create a transfer";
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Impl::OnConnected);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
    // Lets curl give up early when the server declares a larger length; OnWrite covers answers
    // that declare none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    // The frame enforces the limits on its own clock; these keep real time bounded as well.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ToMilliseconds(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(r.connectTimeoutSeconds));
    if (Url::IsLoopbackHost(url->host)) curl_easy_setopt(e, CURLOPT_PROXY, "");

    if (r.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // curl keeps this pointer without copying, so the body must stay untouched in the Transfer
      // until the end. The size is given separately, which lets the body contain NUL bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    for (const auto& [name, value] : r.headers) {
      if (!IsSafeHeader(name, value)) {
        Log::Warning("HTTP header dropped (invalid name or line break in value): " + name);
        continue;
      }
      // "Name;" is curl's spelling of a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      t.headers = curl_slist_append(t.headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before bodies.
    if (r.method == HttpMethod::Post) t.headers = curl_slist_append(t.headers, "Expect:");
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return {};
  }

  // Drops a transfer without settling its promise; this is the cancel path, where the promise is
  // already being settled. An unknown id means the request has finished, and nothing happens.
  void Abort(uint64_t id) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return;
    curl_multi_remove_handle(multi, it->second->easy);
    transfers.erase(it);
  }

  void Complete(const Finished& f) {
    auto it = transfers.find(f.id);
    if (it == transfers.end()) return;
    // Taken out of the map before the promise resolves, so a continuation that sends, cancels or
    // reads InFlight meets a consistent map.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    curl_multi_remove_handle(multi, t->easy);

    HttpResponse response;
    response.transport = f.transport;
    if (f.fromCurl) {
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      // curl may already have seen a status line, say 200, before the transfer broke off; such a
      // status is not reported.
      response.status = f.transport == HttpTransport::Ok ? status : 0;
      if (t->overflow || f.code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "Response body larger than " + std::to_string(t->request.maxBodyBytes) + " bytes";
      } else if (f.transport != HttpTransport::Ok) {
        // curl's error buffer has the more detailed text but can be empty, in which case the
        // generic text for the code is used.
        response.error = t->error[0] ? t->error : curl_easy_strerror(f.code);
      }
    } else {
      response.error = f.error;
    }
    if (response.Completed()) response.body = std::move(t->received);
    // The promise is copied out so that the handle and buffers are released before any
    // continuation runs.
    Promise<HttpResponse> promise = t->promise;
    t.reset();
    promise.Resolve(std::move(response));
  }
};

HttpClient::HttpClient(App* app) : m_Impl(std::make_unique<Impl>()), m_App(app) {
  GlobalInit();
  m_Impl->multi = curl_multi_init();
  if (!m_Impl->multi) Log::Error("HTTP client: cannot create the transfer set");
  if (m_App) m_App->AddSystem(FramePhase::Http, this);
  LiveClients().push_back(this);
}

HttpClient::~HttpClient() {
  auto& live = LiveClients();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (m_App) m_App->RemoveSystem(this);
  // What is still running settles as cancelled: nobody is left to show a failure to.
  std::vector<std::pair<uint64_t, Promise<HttpResponse>>> pending;
  // Cancelling runs Abort, which erases from the map, so the promises are copied to a list first
  // instead of being cancelled while iterating over the map.
  for (const auto& [id, t] : m_Impl->transfers) pending.emplace_back(id, t->promise);
  std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [id, promise] : pending) promise.Cancel();
  // Handles still attached have to leave the multi handle before they are freed, and the multi
  // handle itself is cleaned up last.
  for (auto& [id, t] : m_Impl->transfers) curl_multi_remove_handle(m_Impl->multi, t->easy);
  m_Impl->transfers.clear();
  if (m_Impl->multi) curl_multi_cleanup(m_Impl->multi);
}

HttpClient* HttpClient::Current() {
  auto& live = LiveClients();
  return live.empty() ? nullptr : live.back();
}

const std::set<std::string>& HttpClient::ContactedHosts() const { return m_Impl->hosts; }

Promise<HttpResponse> HttpClient::SendOnCurrent(HttpRequest request) {
  if (HttpClient* client = Current()) return client->Send(std::move(request));
  HttpResponse none;
  none.error = "no HTTP client";
  return Promise<HttpResponse>::FromValue(std::move(none));
}

size_t HttpClient::InFlight() const { return m_Impl->transfers.size(); }

Promise<HttpResponse> HttpClient::Send(HttpRequest request) {
  auto t = std::make_unique<Impl::Transfer>();
  t->id = m_Impl->nextId++;
  t->request = std::move(request);
  // Copied before the Transfer is moved into the map; both copies refer to the same pending
  // result.
  Promise<HttpResponse> promise = t->promise;

  std::string problem = m_Impl->multi ? m_Impl->Prepare(*t) : "HTTP client unavailable";
  if (problem.empty() && curl_multi_add_handle(m_Impl->multi, t->easy) != CURLM_OK)
    problem = "Cannot start the transfer";
  if (!problem.empty()) {
    HttpResponse response;
    response.transport = HttpTransport::Other;
    response.error = problem;
    promise.Resolve(std::move(response));
    return promise;
  }

  uint64_t id = t->id;
  m_Impl->transfers.emplace(id, std::move(t));
  Impl* impl = m_Impl.get();
  // Captures the id, not the Transfer, so a cancel that arrives after completion finds nothing to
  // abort.
  promise.OnCancel([impl, id] { impl->Abort(id); });
  return promise;
}

void HttpClient::Tick(float /*dt*/, float unscaledDt) {
  Impl& impl = *m_Impl;
  if (impl.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl.multi, &running);

  impl.finished.clear();
  int left = 0;
  // The message belongs to curl and is valid only until the handle is removed, so its result is
  // copied here and removal waits for Complete.
  while (CURLMsg* msg = curl_multi_info_read(impl.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto* t = static_cast<Impl::Transfer*>(priv);
    if (t) impl.finished.push_back({t->id, Classify(msg->data.result), {}, true, msg->data.result});
  }

  for (auto& [id, t] : impl.transfers) {
    // A transfer curl has just finished must not also be timed out, or an answer that arrived in
    // this frame could be listed twice.
    bool done = std::any_of(impl.finished.begin(), impl.finished.end(),
                            [id = id](const Impl::Finished& f) { return f.id == id; });
    if (done) continue;
    t->elapsed += unscaledDt;
    const HttpRequest& r = t->request;
    // With limits of 10 s to connect and 30 s in total, an unconnected transfer fails at 10 and a
    // connected one at 30. If the total is the shorter, say 5, the second branch ends it at 5
    // whether connected or not.
    if (!t->connected && t->elapsed >= r.connectTimeoutSeconds) {
      impl.finished.push_back({id, HttpTransport::TimedOut,
                               "Connection timed out after " + std::to_string(ToMilliseconds(t->elapsed)) + " milliseconds",
                               false, CURLE_OK});
    } else if (t->elapsed >= r.timeoutSeconds) {
      impl.finished.push_back({id, HttpTransport::TimedOut,
                               "Operation timed out after " + std::to_string(ToMilliseconds(t->elapsed)) +
                                   " milliseconds with " + std::to_string(t->received.size()) + " bytes received",
                               false, CURLE_OK});
    }
  }

  // Settle in start order; continuations may start or cancel requests freely from here.
  std::sort(impl.finished.begin(), impl.finished.end(),
            [](const Impl::Finished& a, const Impl::Finished& b) { return a.id < b.id; });
  // The list is moved to a local so that continuations cannot disturb the loop; afterwards the
  // emptied buffer is handed back to spare an allocation next frame.
  auto batch = std::move(impl.finished);
  impl.finished.clear();
  for (const auto& f : batch) impl.Complete(f);
  batch.clear();
  if (impl.finished.capacity() < batch.capacity()) impl.finished = std::move(batch);
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
  if (m_Impl->transfers.empty() || maxMilliseconds <= 0) return;
  // Only waits; data is read and promises settle in the next Tick.
  curl_multi_poll(m_Impl->multi, nullptr, 0, maxMilliseconds, nullptr);
}

}  // namespace engine

// Start-up under faults, through the whole headless game against an in-process sorrel-server:
// whatever goes wrong on the login or the prompt list, the player reaches one no-connection
// popup with a working retry within 15 s of stepped time, and once the fault is gone the retry
// logs in. The popup never shows twice for one failure.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/NoInternetGroup.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/SqliteHelper.h"
#include "engine/kernel/Log.h"
#include "engine/ui/UiTest.h"
#include "home/PopupNoInternet.h"
#include "server/Server.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

constexpr const char* RETRY = "Gates/PopupNoInternet/MainPanel/BtnRetry";
constexpr const char* CLOSE = "Gates/PopupNoInternet/MainPanel/BtnClose";
constexpr const char* LOGIN = "/api/auth/login-anonymous";
constexpr const char* PROMPTS = "/api/system/girlfriend-prompts";
constexpr float WITHIN = 15;

// Refused differs from the others: it takes the whole server away, while the rest spoil the answer
// of one route.
enum class Kind { Status401, Status402, Status429, Status500, TimeOut, Refused, Reset, Garbage };

struct Case {
  const char* name;
  const char* path;
  Kind kind;
};

// Turns a kind into the fault set on one route. Refused leaves the fault at its defaults, and the
// test handles it by not starting a server at all.
sorrel::server::RouteFault FaultOf(Kind kind) {
  sorrel::server::RouteFault f;
  switch (kind) {
    case Kind::Status401: f.status = 401; break;
    case Kind::Status402: f.status = 402; break;
    case Kind::Status429: f.status = 429; break;
    case Kind::Status500: f.status = 500; break;
    // A full minute, against a wait of 15 s of stepped time, so the popup has to come without the
    // answer.
    case Kind::TimeOut: f.delayMs = 60000; break;
    case Kind::Reset: f.dropAnswer = true; break;
    case Kind::Garbage: f.malformedBody = true; break;
    case Kind::Refused: break;  // the server is down
  }
  return f;
}

// The null check lets this be polled as a condition at any point, even when no Game is registered.
bool LoggedIn() {
  const auto* game = ZEV::Pool::Get<ZEV::Game>();
  return game && game->IsLoginSuccess();
}

// Counts how often the no-connection popup opens.
int* CountPopupShows() {
  // A missing group or popup gives null, which the callers turn into a test failure before or when
  // they use the count.
  auto* group = ZEV::Pool::Get<ZEV::NoInternetGroup>();
  ZEV::PopupNoInternet* popup = group ? group->PopupNoInternet.Get() : nullptr;
  if (!popup) return nullptr;
  // The count is on the heap because the listener goes on writing to it after this function
  // returns. The caller takes ownership and must keep it for as long as the popup can open.
  auto* count = new int(0);
  // Counting openings catches a popup that closes and opens again, which a look at whether it is
  // shown now would miss.
  popup->onShow.AddListener([count] { ++*count; });
  return count;
}

// A loopback port that refuses connections and that no one else can take meanwhile: bound,
// never listening.
class ClosedPort {
public:
  // The address keeps port 0, so the system picks a free port and getsockname reads back which
  // one. If either call fails, m_Port stays 0 and the test's check for a port above 0 stops it.
  ClosedPort() {
    m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(m_Fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_Fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      m_Port = ntohs(address.sin_port);
  }
  // Closing the socket gives the port up, so a real server can then start on the same number.
  ~ClosedPort() { ::close(m_Fd); }
  // A copy would close the same descriptor a second time.
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  int Port() const { return m_Port; }

private:
  int m_Fd = -1;
  int m_Port = 0;
};

class StartupFaultsE2E : public ::testing::Test {
protected:
  // The log is echoed only when SORREL_E2E_LOG is set, whatever its value. TearDown turns the echo
  // back on for the tests that follow.
  void SetUp() override { engine::Log::SetEcho(getenv("SORREL_E2E_LOG") != nullptr); }
  void TearDown() override { engine::Log::SetEcho(true); }
};

}  // namespace

TEST_F(StartupFaultsE2E, EveryFaultOnTheLoginOrThePromptListEndsAtOnePopupWhoseRetryLogsIn) {
  // Eight login cases and seven for the prompt list. Refused is listed once, since a server that
  // is down refuses every route alike.
  const Case cases[] = {
      {"login 401", LOGIN, Kind::Status401},       {"login 402", LOGIN, Kind::Status402},
      {"login 429", LOGIN, Kind::Status429},       {"login 500", LOGIN, Kind::Status500},
      {"login time-out", LOGIN, Kind::TimeOut},    {"login refused", LOGIN, Kind::Refused},
      {"login reset", LOGIN, Kind::Reset},         {"login garbage", LOGIN, Kind::Garbage},
      {"prompts 401", PROMPTS, Kind::Status401},   {"prompts 402", PROMPTS, Kind::Status402},
      {"prompts 429", PROMPTS, Kind::Status429},   {"prompts 500", PROMPTS, Kind::Status500},
      {"prompts time-out", PROMPTS, Kind::TimeOut}, {"prompts reset", PROMPTS, Kind::Reset},
      {"prompts garbage", PROMPTS, Kind::Garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own data folder, so a login from one case cannot help the next. Declared
    // first, it is destroyed last, after the server and the closed port.
    sorrel_test::TempDataDir dir{"faults"};
    std::unique_ptr<sorrel::server::Server> server;
    std::unique_ptr<ClosedPort> closed;
    int port = 0;
    if (c.kind == Kind::Refused) {
      closed = std::make_unique<ClosedPort>();
      port = closed->Port();
    } else {
      server = std::make_unique<sorrel::server::Server>();
      port = server->Start(0);
      // The fault is in place before the session starts, so the first request to the route already
      // meets it.
      server->Control().SetFault(c.path, FaultOf(c.kind));
    }
    ASSERT_GT(port, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    {
      sorrel_test::GameSession s(url);
      // The listener needs the popup, so it comes after the session is built, and before any frame
      // runs, so that the first opening is counted.
      std::unique_ptr<int> shows(CountPopupShows());
      ASSERT_TRUE(shows);
      ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, RETRY); }, WITHIN)) << "no popup";
      EXPECT_FALSE(engine::ui::IsShown(nullptr, CLOSE)) << "the retry is the only way on";
      // One more second gives a wrong second popup the time to open before the count is checked.
      s.Run(1);
      EXPECT_EQ(*shows, 1);
      // This compares pointers, which works because the cases take their path from the same LOGIN
      // constant. A case with its own copy of the text would skip the check.
      if (c.path == LOGIN) {
        EXPECT_FALSE(LoggedIn());
      }

      if (c.kind == Kind::Refused) {
        // The port must be released before the server can bind it. The session keeps using the old
        // url, so the new server has to come up on exactly that port.
        closed.reset();
        server = std::make_unique<sorrel::server::Server>();
        ASSERT_EQ(server->Start(port), port);
      } else {
        // Cleared before the click, or the retry would run into the same fault.
        server->Control().ClearFaults();
      }
      ASSERT_TRUE(engine::ui::Click(nullptr, RETRY));
      ASSERT_TRUE(s.RunUntil(LoggedIn, WITHIN)) << "the retry did not log in";
      s.Run(1);
      EXPECT_FALSE(engine::ui::IsShown(nullptr, RETRY));
      // Still one: the retry neither opened the popup again nor failed on the way.
      EXPECT_EQ(*shows, 1);
      EXPECT_GT(server->Control().CountRequests(PROMPTS), 0u);
    }
    // The database is closed after the session has ended and before the data folder is destroyed
    // at the end of the pass.
    ZEV::SqliteHelper::Close();
    server->Stop();
  }
}

TEST_F(StartupFaultsE2E, ARetryDuringASlowStepAfterAFailedLoginLogsIn) {
  sorrel_test::TempDataDir dir{"faults"};
  sorrel::server::Server server;
  ASSERT_GT(server.Start(0), 0);
  // Both faults apply once: the first login fails and the first prompt request hangs, while the
  // second request to each route is answered normally.
  sorrel::server::RouteFault failed;
  failed.status = 500;
  failed.times = 1;
  server.Control().SetFault(LOGIN, failed);
  sorrel::server::RouteFault slow;
  slow.delayMs = 60000;
  slow.times = 1;
  server.Control().SetFault(PROMPTS, slow);
  {
    sorrel_test::GameSession s(server.BaseUrl());
    std::unique_ptr<int> shows(CountPopupShows());
    // The server has now counted the first prompt request, so start-up is inside the slow step
    // while the popup of the failed login is already open. The click below lands in that overlap.
    ASSERT_TRUE(s.RunUntil([&] { return server.Control().CountRequests(PROMPTS) == 1; }, WITHIN));
    ASSERT_TRUE(engine::ui::IsShown(nullptr, RETRY));
    ASSERT_TRUE(engine::ui::Click(nullptr, RETRY));
    ASSERT_TRUE(s.RunUntil(LoggedIn, WITHIN));
    // A second prompt request shows that the retry ran the start-up steps again instead of waiting
    // for the one that hangs.
    ASSERT_TRUE(s.RunUntil([&] { return server.Control().CountRequests(PROMPTS) == 2; }, WITHIN));
    s.Run(2);
    EXPECT_EQ(*shows, 1);
    EXPECT_FALSE(engine::ui::IsShown(nullptr, RETRY));
    // One failed login and one from the retry. A third would mean that the interrupted run had
    // also logged in.
    EXPECT_EQ(server.Control().CountRequests(LOGIN), 2u);
  }
  ZEV::SqliteHelper::Close();
  server.Stop();
}

// sorrel-server: the local companion backend as a program.
//   sorrel-server [--port 3000] [--db FILE] [--verbose] [--help]
// The default database is server.db in the game's data folder ($XDG_DATA_HOME/sorrel, else
// ~/.local/share/sorrel), never the folder it happens to be started in.

#include "server/Log.h"
#include "server/Server.h"

#include <charconv>
#include <csignal>
#include <pthread.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
const char* USAGE = "usage: sorrel-server [--port N] [--db FILE] [--verbose] [--help]\n"
                    "  --port N   listen on 127.0.0.1:N (default 3000; 0 picks a free port, named on stdout)\n"
                    "  --db FILE  the SQLite file of users, wallets, companions and chats\n"
                    "             (default: server.db in the game's data folder)\n"
                    "  --verbose  log every request\n";

enum class Parsed { Run, Help, Bad };

struct Options {
    int port = 3000;
    std::string db;  // empty: the default in the data folder
    bool verbose = false;
};

// The game's data folder, as the game finds it; the server keeps its database there by default.
std::filesystem::path DataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "sorrel";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "sorrel";
    }
    return std::filesystem::temp_directory_path() / "sorrel";
}

bool ParsePort(const char* text, int& port)
{
    const size_t size = std::strlen(text);
    const auto [end, error] = std::from_chars(text, text + size, port);
    return error == std::errc() && end == text + size && port >= 0 && port <= 65535;
}

Parsed Bad(const std::string& problem)
{
    std::fprintf(stderr, "sorrel-server: %s\n%s", problem.c_str(), USAGE);
    return Parsed::Bad;
}

Parsed Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            return Parsed::Help;
        } else if (arg == "--port" || arg == "--db") {
            if (!hasValue) {
                return Bad(arg + " needs a value");
            }
            if (arg == "--db") {
                options.db = argv[++i];
            } else if (!ParsePort(argv[++i], options.port)) {
                return Bad("--port needs a number from 0 to 65535");
            }
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return Bad("unknown option " + arg);
        }
    }
    return Parsed::Run;
}

// The default database's folder exists (0700, as the game makes it); false with a message when
// it cannot be made.
bool PrepareDefaultDb(Options& options)
{
    const std::filesystem::path folder = DataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sorrel-server: cannot use the data folder %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    ::chmod(folder.c_str(), 0700);
    options.db = (folder / "server.db").string();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    switch (Parse(argc, argv, options)) {
    case Parsed::Help:
        std::fputs(USAGE, stdout);
        return 0;
    case Parsed::Bad:
        return 2;
    case Parsed::Run:
        break;
    }
    if (options.db.empty() && !PrepareDefaultDb(options)) {
        return 1;
    }
    sorrel::server::Log::SetLevel(options.verbose ? sorrel::server::Log::Level::Debug : sorrel::server::Log::Level::Info);

    // Block the stop signals in every thread the server starts; only the wait below sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    sorrel::server::Server server(options.db);
    const int port = server.Start(options.port);
    if (port < 0) {
        std::fprintf(stderr, "sorrel-server: cannot start (database %s, port %d)\n", options.db.c_str(), options.port);
        return 1;
    }
    std::printf("sorrel-server listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    sorrel::server::Log::Info(received == SIGINT ? "Stopping on SIGINT" : "Stopping on SIGTERM");
    server.Stop();
    return 0;
}

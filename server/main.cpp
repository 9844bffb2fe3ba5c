// sorrel-server: the local companion backend as a program.
//   sorrel-server [--port 3000] [--db FILE] [--verbose]

#include "server/Log.h"
#include "server/Server.h"

#include <charconv>
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
struct Options {
    int port = 3000;
    std::string db = "sorrel-server.db";
    bool verbose = false;
};

bool ParsePort(const char* text, int& port)
{
    const size_t size = std::strlen(text);
    const auto [end, error] = std::from_chars(text, text + size, port);
    return error == std::errc() && end == text + size && port >= 0 && port <= 65535;
}

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            if (!ParsePort(argv[++i], options.port)) {
                std::fprintf(stderr, "sorrel-server: --port needs a number from 0 to 65535\n");
                return false;
            }
        } else if (arg == "--db" && i + 1 < argc) {
            options.db = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "usage: sorrel-server [--port N] [--db FILE] [--verbose]\n"
                                 "  --port 0 picks a free port; the listening line on stdout names it.\n");
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        return 2;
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

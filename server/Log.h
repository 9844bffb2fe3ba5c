#pragma once

#include <string>
#include <string_view>

namespace sorrel::server {

// The server's own small log: one line per message on stderr, guarded so that lines from the
// worker threads never interleave. The server never writes tokens or chat text here.
class Log {
public:
    enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

    static void SetLevel(Level level);
    static Level GetLevel();

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

private:
    static void Write(Level level, std::string_view text);
};

} // namespace sorrel::server

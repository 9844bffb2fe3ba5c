#pragma once
// Runs the built game executable as a child process, with its standard error kept in a file, so
// tests see what a player would: the exit status, the message, the files left behind.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace sorrel_test {

class GameProcess {
public:
  // The executable beside the test tree ("" when it was not built).
  static std::filesystem::path Executable() {
    static const std::filesystem::path s_Exe = engine::Paths::FindAboveExecutable("sorrel");
    return std::filesystem::is_regular_file(s_Exe) ? s_Exe : std::filesystem::path();
  }

  // Starts `sorrel --headless --data-dir DIR` and the extra arguments; standard error goes to
  // errFile, or to a pipe that ReadErrorsUntil reads when errFile is empty.
  GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extra,
              std::filesystem::path errFile)
      : m_ErrFile(std::move(errFile)) {
    std::vector<std::string> args = {Executable().string(), "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    int fds[2] = {-1, -1};
    if (m_ErrFile.empty() && ::pipe2(fds, O_CLOEXEC) != 0) return;
    m_Pid = fork();
    if (m_Pid == 0) {
      const int err = m_ErrFile.empty() ? fds[1] : ::open(m_ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (err >= 0) ::dup2(err, STDERR_FILENO);
      if (null >= 0) ::dup2(null, STDOUT_FILENO);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::execv(argv[0], argv.data());
      _exit(127);
    }
    if (fds[1] >= 0) ::close(fds[1]);
    m_Pipe = fds[0];
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() { Wait(); }

  // Reads the piped standard error until text appears in it (true) or it ends (false). Blocks on
  // the child's output, never on a clock.
  bool ReadErrorsUntil(const std::string& text) {
    char buffer[4096];
    while (m_Errors.find(text) == std::string::npos) {
      const ssize_t n = m_Pipe >= 0 ? ::read(m_Pipe, buffer, sizeof buffer) : 0;
      if (n <= 0) return false;
      m_Errors.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

  // The exit status (128 + the signal when it ended by one).
  int Wait() {
    if (m_Pipe >= 0) {
      ReadErrorsUntil(std::string(1, '\0'));  // to the end, so the child never blocks on a full pipe
      ::close(m_Pipe);
      m_Pipe = -1;
    }
    if (m_Pid > 0) {
      int status = 0;
      ::waitpid(m_Pid, &status, 0);
      m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      m_Pid = 0;
    }
    return m_Status;
  }
  std::string Errors() const { return m_ErrFile.empty() ? m_Errors : engine::Files::ReadAll(m_ErrFile).value_or(""); }

  // One whole run: the exit status, standard error into *errors.
  static int Run(const std::filesystem::path& dataDir, const std::vector<std::string>& extra, std::string* errors,
                 const std::filesystem::path& errFile) {
    GameProcess p(dataDir, extra, errFile);
    const int status = p.Wait();
    if (errors) *errors = p.Errors();
    return status;
  }

private:
  std::filesystem::path m_ErrFile;
  pid_t m_Pid = -1;
  int m_Status = -1;
  int m_Pipe = -1;
  std::string m_Errors;
};

}  // namespace sorrel_test

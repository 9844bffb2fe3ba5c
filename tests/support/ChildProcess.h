#pragma once
// Runs one of the built programs (sorrel, sorrel-server) as a child process with given arguments
// and environment changes, and collects its exit status and both output streams. Programs are
// found beside the build tree's test executables, so no path is compiled in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Paths.h"

extern char** environ;

namespace sorrel_test {

struct ChildResult {
  int status = -1;  // the exit status; 128 + N when a signal N ended it; -1 when it did not start
  std::string out;
  std::string err;
  bool timedOut = false;
};

// The path of a program of the build tree ("sorrel", "sorrel-server"), "" when it is not built.
inline std::string BuiltProgram(const std::string& name) { return engine::Paths::FindAboveExecutable(name).string(); }

// Environment changes: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Runs program to its end (killed after limitSeconds). When stopWhen is given, the child is sent
// SIGTERM as soon as its standard output holds that text (for servers that run until stopped).
inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args, const EnvChanges& env = {},
                            int limitSeconds = 60, const std::string& stopWhen = "") {
  ChildResult result;
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    if (!env.count(entry.substr(0, entry.find('=')))) envText.push_back(entry);
  }
  for (const auto& [key, value] : env)
    if (value) envText.push_back(key + "=" + *value);
  std::vector<char*> envp, argv;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (pipe2(errPipe, O_CLOEXEC) != 0) return result;
  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  int open = 2;
  bool stopped = false;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      result.timedOut = true;
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
        if (!stopped && !stopWhen.empty() && result.out.find(stopWhen) != std::string::npos) {
          kill(pid, SIGTERM);
          stopped = true;
        }
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (auto& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace sorrel_test

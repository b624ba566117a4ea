#pragma once

#include <fcntl.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// The game's own program, run as a bot runs it: its command line, what it
// printed and how it ended.
struct GameProcess {
  struct Result {
    int code = -1;
    std::string out, err;
  };

  // `env` adds to or replaces the test's own environment.
  static Result run(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                    const std::map<std::string, std::string>& env = {}) {
    const auto outFile = scratch / "stdout.txt";
    const auto errFile = scratch / "stderr.txt";
    std::vector<std::string> argv{TOLVENNA_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      if (!env.count(var.substr(0, var.find('=')))) vars.push_back(var);
    }
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Result result;
    pid_t pid = 0;
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = read(outFile);
    result.err = read(errFile);
    return result;
  }

  // The game run live (`--script -`), as a bot drives it: one step written,
  // its answer read, and so on; the game waits between.
  class Live {
   public:
    Live(std::vector<std::string> args, const std::filesystem::path& scratch) : errFile_(scratch / "stderr.txt") {
      // A game that ended early must fail the test, not kill it with a
      // write to a pipe nobody reads.
      std::signal(SIGPIPE, SIG_IGN);
      std::vector<std::string> argv{TOLVENNA_BINARY};
      argv.insert(argv.end(), args.begin(), args.end());
      std::vector<char*> argp;
      for (auto& a : argv) argp.push_back(a.data());
      argp.push_back(nullptr);
      int in[2], out[2];
      if (pipe(in) != 0 || pipe(out) != 0) return;
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
      if (posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), environ) != 0) pid_ = 0;
      posix_spawn_file_actions_destroy(&actions);
      close(in[0]);
      close(out[1]);
      toGame_ = in[1];
      fromGame_ = out[0];
    }
    ~Live() { finish(); }

    // Writes one line and returns the game's answer to it (empty when the
    // game has ended).
    std::string ask(const std::string& line) { return say(line) ? answer() : ""; }
    // Writes one line that no answer follows (a blank line or a comment).
    bool say(const std::string& line) {
      const std::string text = line + "\n";
      return toGame_ >= 0 && write(toGame_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    std::string answer() {
      for (;;) {
        const auto end = pending_.find('\n');
        if (end != std::string::npos) {
          std::string line = pending_.substr(0, end);
          pending_.erase(0, end + 1);
          return line;
        }
        char buffer[4096];
        const ssize_t n = fromGame_ < 0 ? 0 : ::read(fromGame_, buffer, sizeof buffer);
        if (n <= 0) return "";
        pending_.append(buffer, static_cast<size_t>(n));
      }
    }
    // Ends the input and waits for the game: its exit code and what it printed to stderr.
    Result finish() {
      Result result;
      if (toGame_ >= 0) close(toGame_);
      toGame_ = -1;
      if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = 0;
      }
      if (fromGame_ >= 0) close(fromGame_);
      fromGame_ = -1;
      result.code = code_;
      result.out = pending_;
      result.err = read(errFile_);
      return result;
    }

   private:
    std::filesystem::path errFile_;
    pid_t pid_ = 0;
    int toGame_ = -1, fromGame_ = -1;
    int code_ = -1;
    std::string pending_;
  };

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

/*
 * Forks this process to run one piece of work and reports through the exit status whether it
 * succeeded. The constructor that takes a program forks the same way, and its child then replaces
 * itself with that program. A child that has not been waited for when its object is destroyed is
 * killed and reaped.
 */
#include "bench/ChildProcess.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace ironhold {
namespace {

void Become(std::string_view program, std::vector<std::string> arguments) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);
    if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
        execv(path.c_str(), words.data());
    // Reached only when a redirection or execv fails, since a successful execv does not return.
    _exit(EXIT_FAILURE);
}

} // namespace

void Abandon(std::string_view reason) {
    fmt::print(stderr, "Cannot measure: {}\n", reason);
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Output still buffered here would be copied by fork and could be printed twice.
    std::fflush(nullptr);
    id = fork();
    if (id < 0)
        Abandon("no process can be started");
    if (id > 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    work();
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
}

ChildProcess::ChildProcess(std::string_view program, const std::vector<std::string>& arguments)
    : ChildProcess([&] { Become(program, arguments); }) {}

ChildProcess::~ChildProcess() {
    if (id == 0)
        return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

bool ChildProcess::Wait() {
    int status = 0;
    // The zero left in id tells the destructor that nothing remains to kill or reap.
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace ironhold

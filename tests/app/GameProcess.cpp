/*
 * Runs a program as a child process and gathers its standard output and error through one pipe
 * until the child closes it or the time limit passes. The caller's callback sees all output so far
 * after each read and can have the child terminated. The child is then reaped for its exit code
 * and peak memory.
 */
#include "tests/app/GameProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_testing {

ProcessRun RunProcess(const std::string& executable, const std::vector<std::string>& arguments,
                      const std::function<bool(const std::string&)>& onOutput, std::chrono::seconds limit) {
    ProcessRun run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return run;
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv needs a null pointer at the end of the list.
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execv(executable.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // One deadline covers the whole run; output does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool terminated = false;
    char chunk[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            run.timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t count = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (count <= 0) break;
        run.output.append(chunk, static_cast<std::size_t>(count));
        // SIGTERM is sent once, and reading goes on to collect what the child prints while
        // shutting down.
        if (!terminated && onOutput && onOutput(run.output)) {
            ::kill(child, SIGTERM);
            terminated = true;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.peakMemoryKb = usage.ru_maxrss;
    // Death by signal gives 128 plus its number: 137 after the SIGKILL above.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace app_testing

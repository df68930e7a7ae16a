/*
 * Starts a program from the build's "bin" folder with its standard output on a pipe, which
 * `awaitLine` reads. `ended_` marks that the child has been collected, so that `kill` and `wait`
 * can be called repeatedly and in either order.
 */
#include "tests/support/Process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Failure.h"
#include "tests/support/Installation.h"

namespace valtoria {

Process::Process(std::vector<std::string> arguments) {
    const std::string program = installation::folder() / "bin" / arguments.front();
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Both ends close by themselves in a started program; the copy made as its standard output
    // stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Failure("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this copy of the writing end was open, reading would never meet the end of the
    // output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw Failure("cannot start " + program);
    }
    output_ = fdopen(ends[0], "r");
}

Process::~Process() {
    kill();
    std::fclose(output_);
}

void Process::kill() {
    if (!ended_) ::kill(id_, SIGKILL);
    wait();
}

int Process::wait() {
    // After the first collection the id may belong to another process, so it is neither waited for
    // nor signalled again.
    if (std::exchange(ended_, true)) return status_;
    int status = 0;
    if (waitpid(id_, &status, 0) == id_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    return status_;
}

std::string Process::awaitLine(std::string_view start) {
    for (char line[256]; std::fgets(line, sizeof line, output_);) {
        if (std::string_view(line).starts_with(start)) return line;
    }
    throw Failure(fmt::format("the program ended before it said \"{}\"", start));
}

}  // namespace valtoria

#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace valtoria {

/// One of the programs beside this one, running until this object goes.
class Process {
public:
    /// The first argument is the program's name.
    explicit Process(std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills it without warning.
    ~Process();

    /// Kills it without warning, as a power cut or the system would, and waits until it is gone.
    void kill();
    /// Waits until it ends, and gives its exit status; -1 when it was killed.
    int wait();

    /// Waits for the line of its output that starts so. Throws a Failure when the program ends first.
    std::string awaitLine(std::string_view start);

private:
    pid_t id_ = 0;
    bool ended_ = false;
    int status_ = -1;
    std::FILE* output_ = nullptr;
};

}  // namespace valtoria

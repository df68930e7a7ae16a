#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/LogSink.h"

namespace native {

/// Starts the desktop's program for an address, which is passed as one argument and never through a shell.
class AddressOpener {
public:
    AddressOpener(std::string program, engine::LogSink& log);

    /// Refuses what is not an address, since the program would take it for an option or a file.
    void open(std::string address);
    /// Collects the programs that have ended.
    void poll();

private:
    std::string program_;
    engine::LogSink& log_;
    std::vector<pid_t> running_;
};

}  // namespace native

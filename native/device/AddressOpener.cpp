#include "native/device/AddressOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace native {
namespace {

bool hasScheme(std::string_view address) {
    const std::string_view scheme = address.substr(0, address.find(':'));
    return !scheme.empty() && scheme != address && scheme != "file" &&
           std::ranges::all_of(scheme, [](unsigned char letter) { return std::islower(letter) != 0; });
}

}  // namespace

AddressOpener::AddressOpener(std::string program, engine::LogSink& log) : program_(std::move(program)), log_(log) {}

void AddressOpener::open(std::string address) {
    if (!hasScheme(address)) return log_.write("an address was not opened: it names no service");

    const std::array<char*, 3> arguments{program_.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A browser that inherited the game's connections would keep them open after the game has ended.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program_.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) return log_.write(fmt::format("{}: {}", program_, std::generic_category().message(error)));
    running_.push_back(child);
}

void AddressOpener::poll() {
    std::erase_if(running_, [this](pid_t child) {
        int status = 0;
        const bool ended = waitpid(child, &status, WNOHANG) != 0;
        if (status != 0) log_.write(fmt::format("{} could not open an address", program_));
        return ended;
    });
}

}  // namespace native

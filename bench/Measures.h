#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace valtoria::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Worst {
    Milliseconds time{};
    int theme = 0;
    std::string what;
};

/// Frames longer than this are told on the standard error, with the decodings that they waited for. Zero tells none.
void tellFramesOver(Milliseconds limit);

/// The game's own CPU time in a frame that is not drawn: the 99th percentile over spins on all these machines.
Milliseconds updateTime(const std::vector<int>& themes, int spinsEach);

struct FrameRatio {
    /// The machine whose big win takes longest to play.
    int theme = 0;
    Milliseconds frame{};
    /// Of a loop that only hands the same triangles to SDL.
    Milliseconds bareFrame{};
};
FrameRatio frameRatio(engine::Renderer& window, const std::vector<int>& themes);

struct Tours {
    /// The longest frame between opening a machine and its first spin.
    Worst entry;
    /// The longest time from opening a machine to its being ready to spin, the first time: its cover's time.
    Worst longestEntry;
    /// Peak memory above that of the bare window.
    double extraMegabytes = 0;
    /// Memory after a second tour of the machines, over that after the first.
    double growthPercent = 0;
};
/// The longest frame in the first seconds after the spin that brings each of a machine's features, the first time:
/// its own features, and the big and mega win shows.
Worst featureTime(engine::Renderer& window, const std::vector<int>& themes);

/// The peak memory of a window that has drawn no more than a cleared frame, and has not met the kinds of draw that
/// the game's window meets as it opens: their code is the game's. Measured before the game's window opens.
double bareWindowMegabytes();
/// To be measured first, while the process holds nothing but the window.
Tours tourTwice(engine::Renderer& window, const std::vector<int>& themes, double bareMegabytes);

/// From starting a process to its first frame of the lobby, with a stored login and a warm cache.
Milliseconds startTime();
/// What that process does: the game as it ships, until the lobby shows.
void runUntilLobby(const std::filesystem::path& dataFolder, int gamePort, int httpPort);

}  // namespace valtoria::bench

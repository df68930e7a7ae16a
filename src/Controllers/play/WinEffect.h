#pragma once

#include <string>
#include <vector>

#include "engine/layout/Layout.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// A full-screen celebration of a spin's win.
struct WinEffect {
    std::string_view layout;
    int frames = 0;
    /// How far the machine shakes.
    float shake = 0;
    std::string_view sound;
    /// Whether the rate-us prompt may follow.
    bool rateUs = false;

    constexpr Seconds duration() const { return engine::frames(frames); }
};

inline constexpr WinEffect kMegaWin{"megawin/megawin.csb", 230, 4, "main1", true};
inline constexpr WinEffect kBigWin{"bigwin/bigwin.csb", 170, 3, "main0", true};
inline constexpr WinEffect kFiveOfAKind{"5ofakind/5ofakind.csb", 150, 2, "main2", false};

/// What `playWinEffect` shows, for readying: the layout and the showers' particle files.
std::vector<std::string> filesOf(const WinEffect& effect);

/// Plays the layout between two showers on the current scene and shakes `shaken`. A little after the end all of it
/// goes and `done` is called. Gives the layout, whose parent holds the whole effect.
Handle<Layout> playWinEffect(const WinEffect& effect, Node& shaken, Callback done);

/// A last, dense shower just before the end of an effect that has just begun.
void addFinalBurst(Layout& playing, const WinEffect& effect);

}  // namespace valtoria

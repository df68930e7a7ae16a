#pragma once

#include <iostream>

#include "engine/audio/SdlAudio.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"

namespace valtoria {

/// What the engine gets from the player's machine: window, sound, clock, chance and the console as its log.
struct Include {
    struct ConsoleLog final : engine::LogSink {
        void write(std::string_view entry) override {
            std::clog << entry << (entry.ends_with('\n') ? "" : "\n") << std::flush;
        }
    };

    engine::Outside outside() { return {window.renderer(), audio, clock, random, log}; }

    ConsoleLog log;
    engine::SystemClock clock;
    engine::Random random{static_cast<std::uint64_t>(clock.now().count())};
    engine::Window window{"Valtoria"};
    engine::SdlAudio audio{log};
};

}  // namespace valtoria

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Time.h"

namespace native {

struct Question {
    enum class Service : std::uint8_t { store, social };

    Service service;
    std::string headline;
    std::string detail;
    /// The caption of the button that agrees.
    std::string action;
};

/// What the practice services show over the game. Each sheet answers once.
class Sheets {
public:
    using Answer = std::function<void(bool yes)>;

    virtual ~Sheets() = default;

    virtual void ask(const Question& question, Answer answer) = 0;
    /// Answers whether it was watched to its end.
    virtual void playVideo(engine::Seconds length, Answer answer) = 0;
};

}  // namespace native

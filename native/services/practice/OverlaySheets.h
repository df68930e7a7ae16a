#pragma once

#include "native/services/practice/Sheets.h"

namespace engine {
class Director;
}

namespace native {

/// Shows the sheets on a director's overlay. Until it has a director, nobody can agree, so every answer is no.
class OverlaySheets final : public Sheets {
public:
    void attach(engine::Director& director) { director_ = &director; }

    void ask(const Question& question, Answer answer) override;
    void playVideo(engine::Seconds length, Answer answer) override;

private:
    engine::Director* director_ = nullptr;
};

}  // namespace native

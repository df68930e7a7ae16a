#pragma once

#include "native/services/practice/Sheet.h"

namespace native {

/// A countdown in place of a video. It answers yes when it runs out; its button "close" answers no.
class VideoSheet : public Sheet {
public:
    void ctor(engine::Seconds length, Sheets::Answer answer);

private:
    void addCoins();
    void addCountdown(engine::Seconds length);
};

}  // namespace native

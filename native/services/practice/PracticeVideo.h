#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "native/services/VideoPlugin.h"

namespace native {

class Backstage;

/// A video network whose one video is a short countdown.
class PracticeVideo final : public VideoPlugin {
public:
    static constexpr engine::Seconds kLength{5};

    explicit PracticeVideo(Backstage& backstage) : backstage_(backstage) {}

    void setListener(ServiceCallback listener) override { listener_ = std::move(listener); }
    void setUserID(const std::string& id) override { userId_ = id; }
    void preloadVideo() override;
    bool isReady() const override { return state_ == State::ready; }
    void show() override;

private:
    enum class State : std::uint8_t { empty, loading, ready, playing };

    Backstage& backstage_;
    ServiceCallback listener_;
    /// Whom a reward is reported for.
    std::string userId_;
    State state_ = State::empty;
};

}  // namespace native

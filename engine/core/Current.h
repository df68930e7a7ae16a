#pragma once

#include <utility>

#include "engine/core/Handle.h"

namespace engine {

/// Names the T on whose behalf this thread is running, for as long as a Scope stands. It holds no state of the
/// game, so several games can take turns in one process.
template <class T>
class Current {
public:
    class Scope {
    public:
        explicit Scope(T& instance) : previous_(std::exchange(instance_, &instance)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { instance_ = previous_; }

    private:
        T* previous_;
    };

    static T* find() { return instance_; }
    static T& get() {
        if (!instance_) throwEmptyHandle();
        return *instance_;
    }

private:
    static inline thread_local T* instance_ = nullptr;
};

}  // namespace engine

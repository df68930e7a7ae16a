#pragma once

#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "native/Target.h"
#include "src/Common/Prelude.h"

namespace native {
struct Platform;
class Preferences;
}  // namespace native

namespace valtoria {

struct Config;

/// One run of the game: the director, the configuration and every singleton. All that it is handed outlives it.
class App {
public:
    /// Makes an App the one that `app()` and `director()` give. Whoever drives the App holds one around every call.
    class Scope {
    public:
        explicit Scope(App& app) : app_(app), director_(app.director_) {}

    private:
        Current<App>::Scope app_;
        Current<Director>::Scope director_;
    };

    App(Outside outside, native::Platform& platform, const Config& config);
    ~App();

    /// Shows the start view and begins the start-up. `installFolder` holds "res".
    void start(const std::string& installFolder);
    /// Delivers what has arrived from outside and advances the game. The driver then draws and calls `endFrame`.
    void update(Seconds elapsed);

    native::Platform& platform() const { return platform_; }
    const Config& config() const { return config_; }
    native::Target target() const;
    native::Preferences& preferences() const;

    /// The one T of this run, default-constructed on first use. Singletons are destroyed after all nodes, the
    /// youngest first, so one may rely to its end on those that its constructor used.
    template <class T>
    T& instance() {
        if (void* found = findInstance(&kTypeKey<T>)) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        adoptInstance(&kTypeKey<T>, made);
        return *made;
    }

private:
    /// Only its address counts.
    template <class T>
    static constexpr char kTypeKey = 0;

    struct Instance {
        const void* type;
        std::shared_ptr<void> object;
    };

    void* findInstance(const void* type) const;
    void adoptInstance(const void* type, std::shared_ptr<void> object);

    native::Platform& platform_;
    const Config& config_;
    Director director_;
    std::vector<Instance> instances_;
};

inline App& app() {
    return Current<App>::get();
}

}  // namespace valtoria

#pragma once

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// The engine alone, for a test: an empty scene running on a virtual clock, and a scratch folder to find files in.
class Stage {
public:
    /// Drawn off screen, unless it is given another renderer.
    explicit Stage(Renderer* other = nullptr) : drawnOn(other ? *other : renderer) {
        director.files().addSearchPath(folder.string());
        director.replaceScene(*create<SceneNode>());
        step();
    }

    ~Stage() { director.shutDown(); }

    SceneNode& scene() const { return *director.runningScene(); }

    /// Makes a node on the running scene.
    template <class T = Node, class... Args>
    Handle<T> add(Args&&... args) {
        return scene().add(create<T>(std::forward<Args>(args)...));
    }

    void step(Seconds elapsed = frames(1)) {
        director.update(elapsed);
        director.endFrame();
    }

    void run(Seconds time) {
        for (auto count = std::lround(time / frames(1)); count > 0; --count) step();
    }

    void tap(Vec2 position) {
        director.touch(TouchPhase::began, position);
        director.touch(TouchPhase::ended, position);
    }

    /// Moves evenly for `moveTime`, and rests for `restTime` before it lets go.
    void drag(Vec2 from, Vec2 to, Seconds moveTime = frames(10), Seconds restTime = frames(10)) {
        director.touch(TouchPhase::began, from);
        const auto count = std::lround(moveTime / frames(1));
        for (long i = 1; i <= count; ++i) {
            step();
            director.touch(TouchPhase::moved, from + (to - from) * static_cast<float>(i) / static_cast<float>(count));
        }
        run(restTime);
        director.touch(TouchPhase::ended, to);
    }

    void write(const std::string& name, std::string_view content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        director.files().refresh();
    }

    /// A picture of one colour.
    void writePicture(const std::string& name, PixelSize size, Color color = kWhite) {
        writePng({size, std::vector(static_cast<std::size_t>(size.width * size.height), color)}, folder / name);
        director.files().refresh();
    }

    /// Draws a frame and gives its colour at a point of the design space.
    Color colorAt(Vec2 point) {
        director.draw();
        return renderer.pixels().at(static_cast<int>(point.x), static_cast<int>(kDesignSize.height - 1 - point.y));
    }

    struct Log final : LogSink {
        void write(std::string_view entry) override { entries.emplace_back(entry); }

        std::vector<std::string> entries;
    };

    struct Silence final : Audio {
        void preloadMusic(const std::string&) override {}
        void playMusic(const std::string&, bool) override {}
        void stopMusic() override {}
        void setMusicVolume(float) override {}
        void preloadEffect(const std::string&) override {}
        void unloadEffect(const std::string&) override {}
        std::optional<EffectId> playEffect(const std::string&, bool) override { return std::nullopt; }
        void stopEffect(EffectId) override {}
        void stopAllEffects() override {}
    };

    const valtoria::TempFolder tempFolder;
    const std::filesystem::path folder = tempFolder.path();
    OffscreenRenderer renderer;
    Renderer& drawnOn;
    Silence audio;
    SystemClock clock;
    Random random{1};
    Log log;
    Director director{{drawnOn, audio, clock, random, log}};

private:
    Current<Director>::Scope scope_{director};
};

}  // namespace engine

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/Measures.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "tests/support/Table.h"

namespace valtoria::bench {
namespace {

using Clock = std::chrono::steady_clock;

Milliseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// What the main thread went through: the time it ran, the time it was ready to run and waited for a core, the
/// switches away from it that it asked for (it waited on something) and that it did not (it was put off), and the pages
/// that it touched for the first time.
struct ThreadUsage {
    Milliseconds ran{}, readyToRun{};
    long waits = 0, putOff = 0, pageFaults = 0, pagesRead = 0;

    static ThreadUsage now() {
        ThreadUsage usage{.ran = threadTime()};
        if (std::ifstream stat("/proc/thread-self/schedstat"); stat) {
            double ranNs = 0, readyNs = 0;
            stat >> ranNs >> readyNs;
            usage.readyToRun = std::chrono::nanoseconds(static_cast<long long>(readyNs));
        }
        rusage counts{};
        getrusage(RUSAGE_THREAD, &counts);
        usage.waits = counts.ru_nvcsw;
        usage.putOff = counts.ru_nivcsw;
        usage.pageFaults = counts.ru_minflt;
        usage.pagesRead = counts.ru_majflt;
        return usage;
    }

    ThreadUsage since(const ThreadUsage& start) const {
        return {ran - start.ran,       readyToRun - start.readyToRun, waits - start.waits,
                putOff - start.putOff, pageFaults - start.pageFaults, pagesRead - start.pagesRead};
    }

    std::string told() const {
        return fmt::format(
            " [main thread ran {:.1f} ms, ready and waiting for a core {:.1f} ms; {} waits, {} put off, "
            "{} page faults, {} read]",
            ran.count(), readyToRun.count(), waits, putOff, pageFaults, pagesRead);
    }
};

/// The CPU time that a kind of thread has had, and the time that it was ready to run and waited for a core.
struct Ran {
    Milliseconds ran{}, readyToRun{};
};

/// For each of the process's threads, summed by the threads' names.
std::map<std::string, Ran, std::less<>> threadsRan() {
    std::map<std::string, Ran, std::less<>> ran;
    std::error_code failed;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream nameFile(thread.path() / "comm"), stat(thread.path() / "schedstat");
        std::string name;
        double ranNs = 0, readyNs = 0;
        if (!std::getline(nameFile, name) || !(stat >> ranNs >> readyNs)) continue;
        ran[name].ran += std::chrono::nanoseconds(std::llround(ranNs));
        ran[name].readyToRun += std::chrono::nanoseconds(std::llround(readyNs));
    }
    return ran;
}

/// What each kind of thread ran since `before`, the busiest first.
std::string toldRan(const std::map<std::string, Ran, std::less<>>& before) {
    std::vector<std::tuple<Milliseconds, Milliseconds, std::string>> busiest;
    for (const auto& [name, now] : threadsRan()) {
        const auto was = before.find(name);
        const Ran since =
            was == before.end() ? now : Ran{now.ran - was->second.ran, now.readyToRun - was->second.readyToRun};
        if (since.ran + since.readyToRun >= Milliseconds{0.05}) busiest.emplace_back(since.ran, since.readyToRun, name);
    }
    std::ranges::sort(busiest, std::greater{});
    std::string told = " [threads ran, and waited for a core:";
    for (const auto& [ran, ready, name] : busiest)
        told += fmt::format(" {} {:.1f} + {:.1f} ms,", name, ran.count(), ready.count());
    told.back() = ']';
    return told;
}

/// The time that the cores the bench may run on spent idle, and the time that they were taken from this system by
/// the one it runs inside, counted in the kernel's ticks.
struct CoresTime {
    Milliseconds idle{}, stolen{};

    static CoresTime now() {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        if (sched_getaffinity(0, sizeof mine, &mine) != 0) return {};
        const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        CoresTime time;
        std::ifstream stat("/proc/stat");
        for (std::string line; std::getline(stat, line);) {
            int core = 0;
            // user nice system idle iowait irq softirq steal
            std::array<unsigned long long, 8> ticks{};
            if (std::sscanf(line.c_str(), "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &core, &ticks[0], &ticks[1],
                            &ticks[2], &ticks[3], &ticks[4], &ticks[5], &ticks[6], &ticks[7]) != 9 ||
                core < 0 || core >= CPU_SETSIZE || !CPU_ISSET(core, &mine))
                continue;
            time.idle += Milliseconds{static_cast<double>(ticks[3] + ticks[4]) * tick};
            time.stolen += Milliseconds{static_cast<double>(ticks[7]) * tick};
        }
        return time;
    }

    std::string toldSince(const CoresTime& start) const {
        return fmt::format(" [its cores idle {:.0f} ms, taken by the host {:.0f} ms]", (idle - start.idle).count(),
                           (stolen - start.stolen).count());
    }
};

Milliseconds timeOf(const Callback& run) {
    const auto start = Clock::now();
    run();
    return Clock::now() - start;
}

Milliseconds tellLimit{};
/// The decodings that the frame being timed waited for.
std::string waits;
/// What the frame being timed drew.
std::string drawn;
/// What the frame being timed handed to the renderer ahead of need.
Milliseconds uploadTime{};
double uploadedPixels = 0;

/// The area of a triangle's part inside the box.
double areaWithin(std::vector<Vec2> polygon, PixelBox box) {
    // Cut by each side of the box in turn.
    const auto cut = [&](auto inside, auto crossing) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
        }
        polygon = std::move(kept);
    };
    const auto alongX = [](float x) {
        return [x](Vec2 from, Vec2 to) { return Vec2{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)}; };
    };
    const auto alongY = [](float y) {
        return [y](Vec2 from, Vec2 to) { return Vec2{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y}; };
    };
    const auto left = static_cast<float>(box.left), right = static_cast<float>(box.right);
    const auto top = static_cast<float>(box.top), bottom = static_cast<float>(box.bottom);
    cut([&](Vec2 p) { return p.x >= left; }, alongX(left));
    cut([&](Vec2 p) { return p.x <= right; }, alongX(right));
    cut([&](Vec2 p) { return p.y >= top; }, alongY(top));
    cut([&](Vec2 p) { return p.y <= bottom; }, alongY(bottom));
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

/// The draws of a frame, the pixels that they cover in the window, counted once for each time they are drawn over,
/// and the pictures that cover most.
std::string describe(const DrawList& frame) {
    std::map<std::string, double, std::less<>> byPicture;
    double area = 0;
    int masks = 0;
    for (const DrawCommand& command : frame.commands) {
        if (command.kind == DrawCommand::Kind::beginStencil) ++masks;
        double covered = 0;
        for (int index = 0; index + 2 < command.indexCount; index += 3) {
            const auto corner = [&](int at) {
                return frame.vertices[command.firstVertex + frame.indices[command.firstIndex + index + at]].position;
            };
            covered += areaWithin({corner(0), corner(1), corner(2)}, command.box);
        }
        area += covered;
        byPicture[command.texture ? std::string{command.texture->file()} : "colour"] += covered;
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [picture, covered] : byPicture) largest.emplace_back(covered, picture);
    const auto shown = largest.begin() + std::min<std::ptrdiff_t>(3, std::ssize(largest));
    std::ranges::partial_sort(largest, shown, std::greater{});
    std::string told =
        fmt::format(", {} draws with {} masks over {:.2f} Mpx:", frame.commands.size(), masks, area / 1e6);
    for (const auto& [covered, picture] : std::ranges::subrange(largest.begin(), shown))
        told += fmt::format(" {:.2f} {}", covered / 1e6, picture);
    return told;
}

/// Times a frame of a machine's entry or feature, and tells of it if it is slow.
Milliseconds timeFrame(const Callback& run, int theme, std::string_view what) {
    waits.clear();
    drawn.clear();
    uploadTime = {};
    uploadedPixels = 0;
    const auto threadsBefore = tellLimit > Milliseconds::zero() ? threadsRan() : decltype(threadsRan()){};
    const CoresTime coresBefore = tellLimit > Milliseconds::zero() ? CoresTime::now() : CoresTime{};
    const ThreadUsage start = ThreadUsage::now();
    const Milliseconds time = timeOf(run);
    const ThreadUsage used = ThreadUsage::now().since(start);
    const std::string cores = tellLimit > Milliseconds::zero() ? CoresTime::now().toldSince(coresBefore) : "";
    if (tellLimit > Milliseconds::zero() && time > tellLimit) {
        const std::string uploads = uploadedPixels > 0 ? fmt::format(" (handing over {:.2f} Mpx ahead: {:.1f} ms)",
                                                                     uploadedPixels / 1e6, uploadTime.count())
                                                       : "";
        fmt::print(stderr, "slow frame: theme {}, {}, {:.1f} ms{}{}{}{}{}{}\n", theme, what, time.count(), used.told(),
                   toldRan(threadsBefore), cores, uploads, drawn, waits);
    }
    return time;
}

/// "VmRSS" is the memory in use, "VmHWM" its peak.
double megabytes(std::string_view figure) {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure)) return std::stod(line.substr(figure.size() + 1)) / 1024;
    }
    return 0;
}

/// Passes everything on to the window but the choice of which frames to draw.
class OnWindow : public Renderer {
public:
    explicit OnWindow(Renderer& window) : window_(window) {}

    PixelSize outputSize() const override { return window_.outputSize(); }
    bool preloads() const override { return window_.preloads(); }
    void upload(Texture& texture, int mostPixels) override { window_.upload(texture, mostPixels); }
    float neededDensity() const override { return window_.neededDensity(); }
    void drawUnseen(const DrawList& frame, std::size_t first, std::size_t count) override {
        window_.drawUnseen(frame, first, count);
    }

protected:
    Renderer& window_;
};

/// Draws on the window while it records, and keeps the frames.
class Recorder final : public OnWindow {
public:
    using OnWindow::OnWindow;

    void render(const DrawList& frame) override {
        if (!isRecording) return;
        window_.render(frame);
        recorded.push_back(frame);
    }

    bool isRecording = false;
    std::vector<DrawList> recorded;
};

/// The bare loop draws each frame once more, in turn with the game's: after each frame, the one before it. So both
/// share the cores with whatever else runs at the time; timed one after the other, a second apart, they differed by up
/// to a fifth either way, from nothing but that.
FrameRatio measureBigWin(Renderer& window, int theme) {
    constexpr int kFrames = 120;
    Recorder recorder(window);
    Table game(theme, Table::drawnOn(recorder));
    game.server.core().forceFeature("bigWin");
    game.robot.onGlance = [&] {
        if (!game.shows("winEffect") || !recorder.recorded.empty()) return;
        // The first frame decodes the pictures that the skipped frames before it would have.
        recorder.isRecording = true;
        game.frame();
        recorder.recorded.clear();
    };
    FrameRatio measured{theme};
    game.aroundFrame = [&](const Callback& run) {
        const bool counts = recorder.isRecording;
        if (!counts && recorder.recorded.empty()) {
            // At a player's pace up to the show, so that the work ahead, such as decoding the machine's pictures from
            // its entry on, is as far along as a player's would be, rather than left to the show's frames.
            const auto next = Clock::now() + Game::kFrame;
            run();
            std::this_thread::sleep_until(next);
            return;
        }
        const Milliseconds time = timeOf(run);
        if (counts && recorder.recorded.size() > 1) {
            measured.frame += time / kFrames;
            const DrawList& before = recorder.recorded[recorder.recorded.size() - 2];
            measured.bareFrame += timeOf([&] { window.render(before); }) / kFrames;
        }
        if (recorder.recorded.size() > kFrames) recorder.isRecording = false;
    };
    game.spin();
    game.robot.playToRest();
    return measured;
}

/// Opens each machine and spins once. Frames are paced on the way in, so that pictures load as they do for a player.
/// Gives the longest frame on the way in, and the longest way in: from the tap to the machine at rest, ready to spin.
std::pair<Worst, Worst> tour(Table& game, const std::vector<int>& themes) {
    Worst worst, longestEntry;
    for (const int theme : themes) {
        int frames = 0;
        std::string what;
        game.aroundFrame = [&](const Callback& run) {
            const auto next = Clock::now() + Game::kFrame;
            if (what != "first spin") what = fmt::format("entry frame {}", ++frames);
            if (const Milliseconds time = timeFrame(run, theme, what); time > worst.time) worst = {time, theme, what};
            std::this_thread::sleep_until(next);
        };
        const auto tapped = Clock::now();
        game.enter(theme);
        game.robot.playToRest();
        if (const Milliseconds entry = Clock::now() - tapped; entry > longestEntry.time)
            longestEntry = {entry, theme, "entry"};
        game.server.core().forceFeature("win");
        what = "first spin";
        game.spin();
        game.aroundFrame = {};
        game.advance(1.7s);
        game.robot.playToRest();
        game.back();
        game.advance(0.5s);
        game.server.forget();
        game.log.text.clear();
    }
    return {worst, longestEntry};
}

/// Draws on the window, and notes for slow frames to tell what the renderer was given and how long it took.
class Telling : public OnWindow {
public:
    using OnWindow::OnWindow;

    void upload(Texture& texture, int mostPixels) override {
        if (tellLimit <= Milliseconds::zero() || texture.isResident()) return window_.upload(texture, mostPixels);
        const PixelSize size = texture.pixelSize();
        uploadedPixels += std::min(size.width * size.height, mostPixels);
        uploadTime += timeOf([&] { window_.upload(texture, mostPixels); });
    }

    void render(const DrawList& frame) override {
        if (tellLimit <= Milliseconds::zero()) return window_.render(frame);
        // The renderer takes at once what the frame draws and does not hold yet.
        std::set<const Texture*> taken;
        double takenPixels = 0;
        for (const DrawCommand& command : frame.commands) {
            const Texture* texture = command.texture.get();
            if (!texture || texture->isResident() || !taken.insert(texture).second) continue;
            takenPixels += static_cast<double>(texture->pixelSize().width) * texture->pixelSize().height;
        }
        const Milliseconds time = timeOf([&] { window_.render(frame); });
        drawn = fmt::format(" (drawing {:.1f} ms, taking {} pictures of {:.2f} Mpx){}", time.count(), taken.size(),
                            takenPixels / 1e6, describe(frame));
    }
};

/// Draws on the window for a while after each feature is asked for: long enough for it to show, and for its first
/// moments. The rest of the feature plays undrawn, so that the whole tour takes minutes.
class FirstShow final : public Telling {
public:
    static constexpr Seconds kShownFor = 10s;
    static constexpr Seconds kSeenBefore = 1s;

    using Telling::Telling;

    void render(const DrawList& frame) override {
        if (director().now() < showsUntil) Telling::render(frame);
    }

    Seconds showsUntil{};
};

/// What a machine shows of its own, and the big and mega win shows that every machine has.
std::vector<std::string> featuresToShow(Table& game, int theme) {
    static const std::set<std::string, std::less<>> kPlain{
        "win", "loss", "fiveOfAKind", "diamonds", "doubleExperience", "jackpot"};
    auto shown = game.server.core().features(theme);
    std::erase_if(shown, [](const std::string& feature) { return kPlain.contains(feature); });
    return shown;
}

}  // namespace

void tellFramesOver(Milliseconds limit) {
    tellLimit = limit;
    if (limit <= Milliseconds::zero()) return engine::Texture::watchWaits({});
    engine::Texture::watchWaits([](const std::string& file, Milliseconds wait) {
        waits += fmt::format("\n    waited {:.1f} ms for {}", wait.count(), file);
    });
}

Milliseconds updateTime(const std::vector<int>& themes, int spinsEach) {
    std::vector<Milliseconds> times;
    for (const int theme : themes) {
        Table game(theme, {.level = 100});
        game.aroundFrame = [&](const Callback& run) {
            const Milliseconds start = threadTime();
            run();
            times.push_back(threadTime() - start);
        };
        while (game.server.core().ledger().spins < spinsEach) game.spinToRest();
    }
    const auto percentile = times.begin() + std::ssize(times) * 99 / 100;
    std::ranges::nth_element(times, percentile);
    return *percentile;
}

FrameRatio frameRatio(Renderer& window, const std::vector<int>& themes) {
    FrameRatio busiest;
    for (const int theme : themes) {
        if (const FrameRatio measured = measureBigWin(window, theme); measured.frame > busiest.frame)
            busiest = measured;
    }
    return busiest;
}

Worst featureTime(Renderer& window, const std::vector<int>& themes) {
    Worst worst;
    FirstShow shown(window);
    for (const int theme : themes) {
        Table game(theme, Table::drawnOn(shown));
        // A player has seen the machine before it spins: the frames that first draw it belong to its entry.
        shown.showsUntil = director().now() + FirstShow::kSeenBefore;
        game.advance(FirstShow::kSeenBefore);
        for (const std::string& feature : featuresToShow(game, theme)) {
            shown.showsUntil = director().now() + FirstShow::kShownFor;
            // Paced as a player sees it, so that pictures load in the background as they would.
            game.aroundFrame = [&](const Callback& run) {
                if (director().now() >= shown.showsUntil) return run();
                const auto next = Clock::now() + Game::kFrame;
                if (const Milliseconds time = timeFrame(run, theme, feature); time > worst.time)
                    worst = {time, theme, feature};
                std::this_thread::sleep_until(next);
            };
            game.server.core().forceFeature(feature);
            game.spin();
            game.robot.playToRest();
            game.aroundFrame = {};
        }
    }
    return worst;
}

double bareWindowMegabytes() {
    {
        // As the game's window, it sets how the heaps are shared before the driver starts its threads.
        engine::Window bare("Valtoria benchmark", false);
        bare.renderer().render({});
    }
    return megabytes("VmHWM");
}

Tours tourTwice(Renderer& window, const std::vector<int>& themes, double bareMegabytes) {
    Telling told(window);
    Table game(themes.front(), Table::drawnOn(told));
    // Every machine is entered from the lobby, some time after it shows, as a player would.
    game.back();
    game.advance(0.5s);

    const auto [entry, longestEntry] = tour(game, themes);
    const double afterFirst = megabytes("VmRSS");
    tour(game, themes);
    return {entry, longestEntry, megabytes("VmHWM") - bareMegabytes, (megabytes("VmRSS") / afterFirst - 1) * 100};
}

}  // namespace valtoria::bench

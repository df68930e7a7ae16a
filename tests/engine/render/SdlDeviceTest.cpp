#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {
namespace {

/// Premultiplied noise, where a seam between bands, or a pixel read from the wrong texel, would show.
Image noiseImage(PixelSize size) {
    std::mt19937 random(7);
    Image image = Image::blank(size);
    for (Color& pixel : image.pixels) {
        const auto alpha = static_cast<std::uint8_t>(random() % 256);
        const auto up = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
        pixel = {up(), up(), up(), alpha};
    }
    return image;
}

std::shared_ptr<Texture> noise(PixelSize size) {
    auto texture = std::make_shared<Texture>(ImageHeader{size});
    texture->patch({.image = noiseImage(size)});
    return texture;
}

/// The picture turned and enlarged over the whole output, a tinted quad from a few of its rows, and a triangle from its
/// top to its bottom.
DrawList drawingOf(const std::shared_ptr<Texture>& texture) {
    DrawList frame;
    const auto quad = [&](std::array<Vec2, 4> corners, Vec2 uvFrom, Vec2 uvTo, Color color) {
        const auto first = static_cast<int>(frame.vertices.size());
        const std::array<Vec2, 4> uvs{uvFrom, Vec2{uvTo.x, uvFrom.y}, uvTo, Vec2{uvFrom.x, uvTo.y}};
        for (int i = 0; i < 4; ++i) frame.vertices.push_back({corners[i], color, uvs[i]});
        for (const int index : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + index);
    };
    quad({{{-40, 60}, {250, -50}, {360, 200}, {60, 300}}}, {0, 0}, {1, 1}, kWhite);
    quad({{{20, 20}, {120, 20}, {120, 60}, {20, 60}}}, {0.1F, 0.31F}, {0.6F, 0.37F}, {90, 40, 160, 200});
    const auto first = static_cast<int>(frame.vertices.size());
    frame.vertices.push_back({{300, 10}, kWhite, {0.5F, 0}});
    frame.vertices.push_back({{310, 230}, kWhite, {0.9F, 1}});
    frame.vertices.push_back({{200, 120}, kWhite, {0.1F, 0.5F}});
    for (const int index : {0, 1, 2}) frame.indices.push_back(first + index);
    frame.commands.push_back({.box = {0, 0, 320, 240},
                              .texture = texture,
                              .vertexCount = static_cast<int>(frame.vertices.size()),
                              .indexCount = static_cast<int>(frame.indices.size())});
    return frame;
}

/// Drivers may round the places in a band differently by a step.
int differingPixels(const Image& one, const Image& other) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    int differing = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Color a = one.pixels[i];
        const Color b = other.pixels.at(i);
        if (!near(a.r, b.r) || !near(a.g, b.g) || !near(a.b, b.b)) ++differing;
    }
    return differing;
}

TEST(SdlDevice, APictureHandedOverInBandsIsResidentWhenAllAreInAndDrawsAsItDoesWhole) {
    constexpr PixelSize kSize{300, 200};
    constexpr PixelSize kOutput{320, 240};
    SdlDevice device;
    const auto whole = noise(kSize);
    const auto banded = noise(kSize);
    // 18 rows drawn, and one more on either side to filter with.
    constexpr int kMostPixels = kSize.width * 20;
    int handedOver = 0;
    for (; !banded->isResident() && handedOver < 100; ++handedOver) {
        device.upload(*banded, kMostPixels);
        EXPECT_TRUE(banded->uploaded);
    }
    EXPECT_EQ(handedOver, 12);
    device.upload(*whole, kSize.width * kSize.height);
    EXPECT_TRUE(whole->isResident());

    // Of noise, where the pixels along a cut round the other way.
    EXPECT_LT(differingPixels(device.capture(drawingOf(banded), kOutput), device.capture(drawingOf(whole), kOutput)),
              kOutput.width * kOutput.height / 1000);

    // What is drawn unseen shows nowhere.
    device.drawUnseen(drawingOf(banded), 0, 1);
    const Image empty = device.capture({}, {8, 8});
    EXPECT_TRUE(std::ranges::all_of(empty.pixels, [](Color pixel) { return pixel == Color{0, 0, 0, 255}; }));
}

TEST(SdlDevice, APictureDrawnWhileItIsHandedOverGoesInWhole) {
    SdlDevice device;
    const auto texture = noise({100, 100});
    device.upload(*texture, 100 * 30);
    EXPECT_FALSE(texture->isResident());
    const Image expected = device.capture(drawingOf(noise({100, 100})), {320, 240});
    EXPECT_EQ(differingPixels(device.capture(drawingOf(texture), {320, 240}), expected), 0);
    EXPECT_TRUE(texture->isResident());
}

/// The texels `piece` of a picture of `size`, `scale` times as large with its top left at `at`, into the frame's last
/// command.
void addPiece(DrawList& frame, Vec2 at, PixelBox piece, PixelSize size, float scale) {
    const auto first = static_cast<int>(frame.vertices.size());
    const auto uv = [size](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(size.width),
                    static_cast<float>(y) / static_cast<float>(size.height)};
    };
    const float width = static_cast<float>(piece.right - piece.left) * scale;
    const float height = static_cast<float>(piece.bottom - piece.top) * scale;
    frame.vertices.push_back({at, kWhite, uv(piece.left, piece.top)});
    frame.vertices.push_back({at + Vec2{width, 0}, kWhite, uv(piece.right, piece.top)});
    frame.vertices.push_back({at + Vec2{width, height}, kWhite, uv(piece.right, piece.bottom)});
    frame.vertices.push_back({at + Vec2{0, height}, kWhite, uv(piece.left, piece.bottom)});
    DrawCommand& command = frame.commands.back();
    for (const int index : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first - command.firstVertex + index);
    command.vertexCount += 4;
    command.indexCount += 6;
}

void addCommand(DrawList& frame, const std::shared_ptr<Texture>& texture, PixelSize output) {
    frame.commands.push_back({.box = {0, 0, output.width, output.height},
                              .texture = texture,
                              .firstVertex = static_cast<int>(frame.vertices.size()),
                              .firstIndex = static_cast<int>(frame.indices.size())});
}

TEST(SdlDevice, APictureDrawnTexelForPixelShowsItsOwnPixelsAndOneDrawnLargerIsStillFiltered) {
    constexpr PixelSize kSize{60, 40};
    constexpr PixelSize kOutput{320, 240};
    constexpr PixelBox kWhole{0, 0, kSize.width, kSize.height};
    constexpr PixelBox kPiece{20, 5, 50, 35};
    const Image picture = noiseImage(kSize);
    const auto texture = noise(kSize);
    SdlDevice device;

    // Drawn as it is, the whole and a piece in one batch; then twice as large; then as it is again.
    DrawList frame;
    addCommand(frame, texture, kOutput);
    addPiece(frame, {10, 10}, kWhole, kSize, 1);
    addPiece(frame, {100, 10}, kPiece, kSize, 1);
    addCommand(frame, texture, kOutput);
    addPiece(frame, {10, 100}, kWhole, kSize, 2);
    addCommand(frame, texture, kOutput);
    addPiece(frame, {200, 100}, kWhole, kSize, 1);
    const Image shown = device.capture(frame, kOutput);

    // Over opaque black, a premultiplied texel shows as its own colour.
    int wrong = 0;
    const auto expectAsIs = [&](int left, int top, PixelBox piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            for (int x = piece.left; x < piece.right; ++x) {
                const Color texel = picture.at(x, y);
                if (shown.at(left + x - piece.left, top + y - piece.top) != Color{texel.r, texel.g, texel.b, 255}) {
                    ++wrong;
                }
            }
        }
    };
    expectAsIs(10, 10, kWhole);
    expectAsIs(100, 10, kPiece);
    expectAsIs(200, 100, kWhole);
    EXPECT_EQ(wrong, 0);

    // The enlarged one blends neighbouring texels, as it does in a frame of its own.
    DrawList enlarged;
    addCommand(enlarged, texture, kOutput);
    addPiece(enlarged, {10, 100}, kWhole, kSize, 2);
    const Image alone = device.capture(enlarged, kOutput);
    int differing = 0;
    int nearest = 0;
    for (int y = 100; y < 100 + 2 * kSize.height; ++y) {
        for (int x = 10; x < 10 + 2 * kSize.width; ++x) {
            if (shown.at(x, y) != alone.at(x, y)) ++differing;
            const Color texel = picture.at((x - 10) / 2, (y - 100) / 2);
            if (alone.at(x, y) == Color{texel.r, texel.g, texel.b, 255}) ++nearest;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_LT(nearest, kSize.width * kSize.height);
}

/// What the window shows of the frame last presented.
Image shownIn(const SdlDevice& device) {
    const PixelSize size = device.windowPixels();
    Image image = Image::blank(size);
    EXPECT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(device.window()), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   image.pixels.data(), image.pitch()),
              0);
    return image;
}

// A window meets every kind of draw before its first frame, where nothing shows. Its frames then show what a device
// that opened no window draws: pictures filtered and not, and a mask with a threshold, drawn on layers.
TEST(SdlDevice, AWindowShowsNothingBeforeItsFramesAndThenWhatItIsGiven) {
    const EnvironmentSetting driver{"SDL_VIDEODRIVER", "offscreen"};
    SdlDevice window("test");
    const PixelSize size = window.windowPixels();
    window.present({});
    const Image first = shownIn(window);
    EXPECT_TRUE(std::ranges::all_of(first.pixels, [](Color pixel) { return pixel == Color{0, 0, 0, 255}; }));

    // Each device holds a picture of its own.
    const auto masked = [](const std::shared_ptr<Texture>& texture) {
        DrawList frame = drawingOf(texture);
        frame.commands.push_back({.kind = DrawCommand::Kind::beginStencil, .box = {0, 0, 320, 240}});
        addCommand(frame, texture, {320, 240});
        addPiece(frame, {150, 100}, {0, 0, 60, 40}, {60, 40}, 2.5f);
        frame.commands.push_back(
            {.kind = DrawCommand::Kind::beginContent, .box = {0, 0, 320, 240}, .rule = {.alphaThreshold = 0.5f}});
        addCommand(frame, texture, {320, 240});
        addPiece(frame, {140, 90}, {0, 0, 60, 40}, {60, 40}, 3);
        frame.commands.push_back(
            {.kind = DrawCommand::Kind::endMask, .box = {0, 0, 320, 240}, .rule = {.alphaThreshold = 0.5f}});
        return frame;
    };
    window.present(masked(noise({60, 40})));
    EXPECT_LT(differingPixels(shownIn(window), SdlDevice{}.capture(masked(noise({60, 40})), size)),
              size.width * size.height / 1000);
}

TEST(SdlDevice, APictureThatAFrameDecodesItselfIsToldAsAWait) {
    const valtoria::TempFolder folder;
    const std::string path = (folder.path() / "late.png").string();
    writePng(Image::blank({64, 32}), path);
    const auto texture = Texture::load({.name = "late.png", .path = path});
    std::vector<std::string> waitedFor;
    Texture::watchWaits([&](const std::string& file, auto) { waitedFor.push_back(file); });
    SdlDevice device;
    device.capture(drawingOf(texture), {320, 240});
    Texture::watchWaits({});
    EXPECT_EQ(waitedFor, std::vector{path});
    EXPECT_TRUE(texture->isResident());
}

// A decoded picture is held without the clear pixels around what it shows. Drawn turned and enlarged, in part, texel
// for pixel and in bands, with draws that reach into what it leaves out, it looks as the whole picture does.
TEST(SdlDevice, APictureHeldWithoutItsClearEdgesDrawsAsItDoesWhole) {
    constexpr PixelSize kSize{120, 80};
    constexpr PixelSize kOutput{320, 240};
    constexpr PixelBox kShown{30, 20, 90, 50};
    const Image noisy = noiseImage(kSize);
    Image framed = Image::blank(kSize);
    for (int y = kShown.top; y < kShown.bottom; ++y) {
        for (int x = kShown.left; x < kShown.right; ++x) framed.at(x, y) = noisy.at(x, y);
    }
    const valtoria::TempFolder folder;
    const std::string path = (folder.path() / "framed.png").string();
    writePng(framed, path);
    // As decoded, which rounds the colours of pixels that are partly clear.
    const auto painted = std::make_shared<Texture>(ImageHeader{kSize});
    painted->patch({.image = Texture::load({.name = "framed.png", .path = path})->takePatches().at(0).image});

    const auto frameOf = [&](const std::shared_ptr<Texture>& texture) {
        DrawList frame = drawingOf(texture);
        addCommand(frame, texture, kOutput);
        addPiece(frame, {10, 150}, {0, 0, kSize.width, kSize.height}, kSize, 1);
        addPiece(frame, {150, 150}, kShown, kSize, 1);
        addPiece(frame, {220, 140}, {40, 25, 80, 45}, kSize, 2);
        return frame;
    };
    SdlDevice device;
    const Image expected = device.capture(frameOf(painted), kOutput);
    ASSERT_GT(std::ranges::count_if(expected.pixels,
                                    [](Color pixel) {
                                        return pixel != Color{0, 0, 0, 255};
                                    }),
              3 * kShown.right * kShown.bottom / 4);

    const auto whole = Texture::load({.name = "framed.png", .path = path});
    EXPECT_EQ(differingPixels(device.capture(frameOf(whole), kOutput), expected), 0);
    const auto banded = Texture::load({.name = "framed.png", .path = path});
    for (int handedOver = 0; !banded->isResident() && handedOver < 100; ++handedOver)
        device.upload(*banded, kSize.width * 8);
    EXPECT_LT(differingPixels(device.capture(frameOf(banded), kOutput), expected),
              kOutput.width * kOutput.height / 1000);
}

#if defined(__linux__)
/// Colour quads over the whole window, each drawn `times` over.
DrawList coveringTheWindow(PixelSize window, int times) {
    DrawList frame;
    const auto width = static_cast<float>(window.width), height = static_cast<float>(window.height);
    for (int i = 0; i < times; ++i) {
        const auto first = static_cast<int>(frame.vertices.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{width, 0}, Vec2{width, height}, Vec2{0, height}})
            frame.vertices.push_back({corner, {20, 40, 60, 100}, {}});
        for (const int index : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + index);
        frame.commands.push_back({.box = {0, 0, window.width, window.height},
                                  .firstVertex = 0,
                                  .vertexCount = static_cast<int>(frame.vertices.size()),
                                  .firstIndex = 6 * i,
                                  .indexCount = 6});
    }
    return frame;
}

// Where the software rasteriser has a thread for each core that the process may use, a frame that covers the window
// many times over has each of them kept to a core of its own, so that none takes turns with another on one core while
// a core idles; a light frame leaves them to the system again.
TEST(SdlDevice, TheRasterisersThreadsKeepToACoreEachWhileFramesAreHeavy) {
    SdlDevice device;
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream nameFile(task.path() / "comm");
        std::string name;
        if (std::getline(nameFile, name) && name.starts_with("llvmpipe-"))
            threads.push_back(std::stoi(task.path().filename().string()));
    }
    if (std::ssize(threads) != CPU_COUNT(&allowed)) GTEST_SKIP() << "the driver has no thread for each core";
    const auto coresOfEach = [&] {
        std::vector<int> counts;
        std::set<int> cores;
        for (const int thread : threads) {
            cpu_set_t kept;
            EXPECT_EQ(sched_getaffinity(thread, sizeof kept, &kept), 0);
            counts.push_back(CPU_COUNT(&kept));
            for (int core = 0; core < CPU_SETSIZE; ++core) {
                if (CPU_ISSET(core, &kept)) cores.insert(core);
            }
        }
        EXPECT_TRUE(std::ranges::all_of(cores, [&](int core) { return CPU_ISSET(core, &allowed); }));
        return std::pair{counts, std::ssize(cores)};
    };
    const PixelSize window = device.windowPixels();
    const std::vector<int> ownCore(threads.size(), 1), anyCore(threads.size(), CPU_COUNT(&allowed));

    device.present(coveringTheWindow(window, 3));
    EXPECT_EQ(coresOfEach().first, anyCore);
    device.present(coveringTheWindow(window, 8));
    EXPECT_EQ(coresOfEach(), std::pair(ownCore, std::ssize(threads)));
    // Between the two bounds it stays as it was, so that a frame near one does not move the threads back and forth.
    device.present(coveringTheWindow(window, 5));
    EXPECT_EQ(coresOfEach().first, ownCore);
    device.present(coveringTheWindow(window, 3));
    EXPECT_EQ(coresOfEach().first, anyCore);
}
#endif

}  // namespace
}  // namespace engine

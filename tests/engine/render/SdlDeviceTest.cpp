#include <random>

#include <gtest/gtest.h>

#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

/// Premultiplied noise, where a seam between bands would show.
std::shared_ptr<Texture> noise(PixelSize size) {
    std::mt19937 random(7);
    Image image = Image::blank(size);
    for (Color& pixel : image.pixels) {
        const auto alpha = static_cast<std::uint8_t>(random() % 256);
        const auto up = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
        pixel = {up(), up(), up(), alpha};
    }
    auto texture = std::make_shared<Texture>(ImageHeader{size});
    texture->patch({.image = std::move(image)});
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

}  // namespace
}  // namespace engine

#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "tests/support/Stage.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

inline void PrintTo(Color color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

/// Graphics drivers round differently.
MATCHER_P(LooksLike, color, "looks like " + testing::PrintToString(color)) {
    constexpr int kTolerance = 4;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

/// Draws a frame and gives the box around its pixels of one colour.
inline PixelBox boxOf(Stage& stage, Color color) {
    stage.director.draw();
    const Image& image = stage.renderer.pixels();
    PixelBox box{image.size.width, image.size.height, 0, 0};
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.at(x, y) != color) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box;
}

inline std::string plist(std::string_view entries) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + std::string{entries} + "</dict></plist>";
}

/// Provides "slab.otf", and "blocks.fnt", whose "A" and "B" are white blocks of 10 by 20 that advance by 12.
inline void writeFonts(Stage& stage) {
    std::filesystem::copy_file("/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf", stage.folder / "slab.otf");
    stage.writePicture("blocks.png", {10, 20});
    stage.write("blocks.fnt", R"(info face="blocks" size=20
common lineHeight=24 base=20 pages=1
page id=0 file="blocks.png"
chars count=3
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6
char id=65 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12
char id=66 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12
kerning first=65 second=66 amount=-2
)");
}

/// Provides "sparks.plist": for one second, red squares of 10 fly to the right at 100 a second and live for one.
inline void writeSparks(Stage& stage) {
    stage.writePicture("spark.png", {4, 4}, kRed);
    stage.write("sparks.plist", plist(R"(
        <key>texture</key><string>spark.png</string><key>maxParticles</key><integer>50</integer>
        <key>duration</key><real>1</real><key>life</key><real>1</real>
        <key>speed</key><integer>100</integer><key>startSize</key><integer>10</integer>)"));
}

}  // namespace engine

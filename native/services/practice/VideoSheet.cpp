/*
 * Builds a card with five hopping coins, a close button and a bar that fills as a number counts
 * down. One tween drives the number and the bar from the same progress, 0 to 1, and the action
 * after it closes the sheet with yes.
 */
#include "native/services/practice/VideoSheet.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

namespace native {
using namespace engine;
namespace {

constexpr Size kCard{600, 350};
constexpr Vec2 kBarStart{-250, -138};
constexpr Vec2 kBarEnd{250, -138};
constexpr float kBarRadius = 5;
constexpr Seconds kCoinTurn{1.4};

constexpr Color kScreen{34, 22, 72};
constexpr Color kGlow{150, 96, 255, 16};
constexpr Color kTrack{74, 60, 122};
constexpr Color kGold{255, 210, 84};
constexpr Color kSoftInk{190, 180, 226};

}  // namespace

void VideoSheet::ctor(Seconds length, Sheets::Answer answer) {
    Sheet::ctor(kCard, kScreen, std::move(answer));
    addCoins();
    addText("PRACTICE VIDEO", 14, kSoftInk, {-276, 140})->setAnchor(anchor::left);
    addText("No advertisement, just a short wait. Stay to the end for your coins!", 15, kSoftInk, {0, -106});
    addCountdown(length);
    addButton("close", "Close", {{96, 36}, kTrack, kWhite}, {234, 140}, false);
}

void VideoSheet::addCoins() {
    constexpr float kRow = 46;
    const auto glow = addDrawing({0, kRow});
    // Six faint discs with radii from 60 to 110 lie over each other. All of them cover the middle
    // and only one reaches the rim, so the glow fades outwards.
    for (float radius = 60; radius <= 110; radius += 10) drawDisc(*glow, {}, radius, kGlow);

    // Coins get smaller and lower towards the sides: the middle one has radius 54, the next 38 at
    // x 100, and the outer ones 22 at x 176.
    for (const int place : {-2, 2, -1, 1, 0}) {
        const int fromMiddle = std::abs(place);
        const auto coin = addDrawing({place * (112 - 12 * fromMiddle), kRow - 8.0f * fromMiddle});
        drawCoin(*coin, 54 - 16.0f * fromMiddle);
        const Action turn = act::orbit(kCoinTurn / 2, 0, 180).eased(ease::sineInOut);
        const Action hop = act::jumpBy(kCoinTurn / 2, {}, 16, 1);
        // The first delay runs once and sets each coin 0.14 seconds behind its left neighbour. The
        // loop then takes 1.4 seconds, half of it rest, so the wave keeps its shape.
        coin->runAction(
            act::sequence({act::delay((place + 2) * kCoinTurn / 10),
                           act::forever(act::sequence({act::spawn({turn, hop}), act::delay(kCoinTurn / 2)}))}));
    }
}

void VideoSheet::addCountdown(Seconds length) {
    const auto label = addText("", 28, kWhite, {0, -70});
    const auto bar = addDrawing();
    const auto show = [length, &label = *label, &bar = *bar](Node&, float progress) {
        // Rounds up and stops at 1: of 5 seconds, progress 0 shows 5, progress 0.5 shows 3, and
        // the end shows 1 instead of 0.
        const double secondsLeft = std::max(1.0, std::ceil(length.count() * (1 - progress)));
        label.setString(fmt::format("Your reward in {:.0f}", secondsLeft));
        bar.clear();
        bar.drawSegment(kBarStart, kBarEnd, kBarRadius, kTrack);
        bar.drawSegment(kBarStart, kBarStart + (kBarEnd - kBarStart) * progress, kBarRadius, kGold);
    };
    // Fills in the label and the bar at once, since both start out empty and the tween has not run
    // yet.
    show(*bar, 0);
    bar->runAction(act::sequence({act::tween(length, show), act::call([this] { close(true); })}));
}

}  // namespace native

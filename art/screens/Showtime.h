#pragma once

#include "art/kit/Kit.h"

/// The dressing that the dialogs of celebration share.
namespace art::showtime {

/// Beams that well out of a point for ever. Being particles, they move on after a timeline has ended.
inline Particles livingRays(Color light) {
    return {.texture = brush::rays(256, color::kWhite),
            .maxParticles = 3,
            .life = {4.5, 0},
            .startSize = {420, 0},
            .endSize = {1150, 0},
            .endSpin = {70, 0},
            .startColor = light.alpha(0.75),
            .endColor = light.alpha(0)};
}

/// Light bulbs along the edge of `area`; every other one is lit, and they change over between the frames.
inline void chaseLights(const Node& parent, Rect area, int from, int to) {
    constexpr double kSpacing = 30;
    constexpr int kFramesPerBlink = 36;
    const std::array corners{area.at(0, 0), area.at(0, 1), area.at(1, 1), area.at(1, 0), area.at(0, 0)};
    const Picture canvas(area.size().grown(16));
    const Point shift = canvas.center() - area.center();
    const Picture flare = brush::glow(28, color::kGold).draw(brush::glow(14, color::kWhite));

    Picture sockets = canvas;
    std::array lit{canvas, canvas};
    std::size_t bulb = 0;
    for (std::size_t side = 0; side + 1 < corners.size(); ++side) {
        const Point way = corners[side + 1] - corners[side];
        const double count = std::round(std::hypot(way.x, way.y) / kSpacing);
        for (int i = 0; i < count; ++i) {
            const Point at = corners[side] + way * (i / count) + shift;
            sockets.fill(shape::circle(at, 5), color::kBrown);
            sockets.fill(shape::circle(at, 4), radial({color::kCream, color::kGold, color::kOrange}));
            lit.at(bulb++ % 2).draw(flare, at);
        }
    }
    const int blinks = std::max(1, (to - from) / kFramesPerBlink);
    const Motion blink = motion::blink(0);
    parent.sprite("", sockets, area.center());
    parent.light("", lit[0], area.center()).play(blink.times(blinks), from, to);
    parent.light("", lit[1], area.center())
        .play(Motion([=](double t) { return blink(t + 0.5); }).times(blinks), from, to);
}

/// A panel with chasing lights, centred on the parent's origin.
inline void marquee(const Node& parent, Size size, Color base, int from, int to) {
    Picture panel = brush::panel(size, base);
    Picture beams(size);
    beams.draw(brush::rays(size.width * 1.1, base.lighter(0.6).alpha(0.5), 20));
    panel.draw(beams.clip(shape::box(beams.box().inset(10), 16)));
    parent.sprite("", panel.glowing(color::kGold.alpha(0.6), 12));
    chaseLights(parent, Rect::around({}, size.grown(-19)), from, to);
}

struct Dance {
    /// The letters land one after another from this frame on, over about 40 frames.
    int entrance = 0;
    /// Waves run through the word between these frames.
    int from = 0;
    int to = 0;
};

/// A word of single letters on an arch around `at`.
inline void dancingWord(const Node& parent, std::string_view word, const TextStyle& look, Point at, Dance dance) {
    constexpr int kLanding = 16, kEntranceSpread = 22, kHop = 28, kWaveSpread = 36, kWavePeriod = 82;
    const auto advanceOf = [&](char letter) {
        return letter == ' ' ? look.size * 0.26 : typeset({&letter, 1}, look.face, look.size)[0].advance + look.edge();
    };
    double width = 0;
    for (const char letter : word) width += advanceOf(letter);

    double left = -width / 2;
    for (const char letter : word) {
        const double middle = left + advanceOf(letter) / 2;
        left += advanceOf(letter);
        if (letter == ' ') continue;
        const double side = middle / (width / 2);
        const double order = (side + 1) / 2;
        const Node node =
            parent.sprite("", brush::text({&letter, 1}, look), at + Point{middle, -side * side * width / 30});
        const int landing = dance.entrance + static_cast<int>(order * kEntranceSpread);
        node.rotation(side * 7).play(motion::slamIn(), landing, landing + kLanding);
        for (int wave = dance.from; wave + kWaveSpread + kHop <= dance.to; wave += kWavePeriod) {
            const int start = wave + static_cast<int>(order * kWaveSpread);
            node.play(motion::hop(look.size / 7) + motion::shine(), start, start + kHop);
        }
    }
}

/// Two heaps of coins that pop up at `right` and at its mirror image.
inline void coinHeaps(const Node& parent, Point right, Size size, int frame) {
    const Picture heap = brush::coinPile(size);
    parent.sprite("", heap, right).play(motion::popIn(), frame, frame + 16);
    parent.sprite("", heap, {-right.x, right.y}).mirrored().play(motion::popIn(), frame, frame + 16);
}

}  // namespace art::showtime

/*
 * Makes the pictures and sounds for a scatter that the player taps to uncover a prize. scatter
 * writes three films, for appearing, waiting and bursting, and needs a symbol with the key "s" in
 * the machine's description. prize saves its pictures beside the bursting film, and award draws
 * one in the size kPrize.
 */
#pragma once

#include "art/kit/machine/Machine.h"

namespace art::tap {

inline constexpr Size kPrize{104, 100};

/// The scatter as a button: it appears, beckons, and bursts open to leave `ground` for the prize to stand on.
inline void scatter(const Machine& machine, int appearFrames, const Picture& ground, Color light) {
    const Folder files = machine.folder().sub("scatter");
    const SymbolArt& symbol = machine.symbol("s");
    const Picture still = symbol.still();
    Frames appear = symbol.frames(Cue::Notify, appearFrames);
    Frames loop = symbol.frames(Cue::Win, 36);
    const Size size = loop.front().size();

    const Picture prompt = brush::button({76, 28}, "TAP ME", color::kGreen).normal;
    const Point promptAt{size.width / 2, size.height - 36};
    const auto wear = [&](Frames& frames, const Motion& movement) {
        for (size_t i = 0; i < frames.size(); ++i) {
            // Counting from i + 1 lets the last frame reach exactly 1, so the prompt has fully
            // arrived when the first film ends. In a film of 20 frames it starts to grow after
            // frame 12. In the loop of 36, each of the four pulses takes 9 frames.
            drawPosed(frames[i], prompt, promptAt, movement(static_cast<double>(i + 1) / frames.size()));
        }
    };
    wear(appear, motion::popIn().during(0.6, 1));
    wear(loop, motion::pulse(0.15).times(4));
    files.frames("appear/%d.png", appear);
    files.frames("loop/%d.png", loop);

    const Picture flash = brush::glow(size.width, light);
    files.frames("click/%d.png", film(21, size, [&](Picture& frame, double t) {
                     drawPosed(frame, ground, frame.center(), motion::fadeIn().during(0, 0.2)(t));
                     // The inner span is nested in the outer one, so the scatter shrinks away
                     // between 0.25 and 0.5 of the film. The flash starts at 0.25 as well and
                     // covers this, being drawn last; the ground, drawn first, is what remains.
                     drawPosed(frame, still, frame.center(),
                               (motion::shake(3) + motion::popOut().during(0.5, 1)).during(0, 0.5)(t));
                     drawPosed(frame, flash, frame.center(), motion::twinkle().during(0.25, 0.8)(t));
                 }));

    const Music& music = machine.art().music;
    machine.sound("s6", sound::shimmer(music, 2s).loop(2s).quieter(0.4));
    machine.sound("s7", sound::suspense(music, 600ms).mix(sound::chime(music, 6), 650ms));
}

/// Saves the picture of a kind of prize, as won and as missed.
inline void prize(const Machine& machine, int kind, const Picture& picture) {
    // Kind 3 gives c_3.png and, greyed and darkened, c_3_g.png. The prefix keeps them apart from
    // the numbered frames in the same folder.
    machine.folder().save(fmt::format("scatter/click/c_{}.png", kind), picture);
    machine.folder().save(fmt::format("scatter/click/c_{}_g.png", kind), picture.grey().tinted(color::kInk, 0.3));
}

/// A large figure over a line of words.
inline Picture award(const std::string& figure, const std::string& words, Color edge) {
    Picture picture(kPrize);
    picture.draw(brush::glow(100), picture.center());
    picture.draw(brush::text(figure, style::headline(54, edge).fit(92)), picture.at(0.5, 0.62));
    return picture.draw(brush::text(words, style::caption(17).fit(96)), picture.at(0.5, 0.2));
}

}  // namespace art::tap

/*
 * Builds a symbol as three layers, back, figure and caption, and sets them in motion. The
 * constructor picks a lettered, a tall or an ordinary layout and stores the layers with their
 * offsets from the common centre. still() stacks them; frames() paints the show into pictures,
 * while stage() puts it on a layout's timeline. Both take their motions from showFor(), so a
 * change there reaches both.
 */
#include "art/kit/machine/Symbol.h"

namespace art {
namespace {

using namespace color;

constexpr double kOverhang = 12;
/// Finer than other sequences, because these frames stand beside stills.
constexpr double kShowDensity = 1.5;
// Room on each side of the symbol for its light. The glow in aura() is one point narrower, so it
// ends inside the frame.
constexpr double kShowMargin = 10;

std::string captionOf(const Symbol& symbol) {
    // A caption that is given counts even when it is empty, so "w" with an empty caption shows no
    // word at all.
    return symbol.caption.value_or(symbol.key == "w"   ? "WILD"
                                   : symbol.key == "s" ? "SCATTER"
                                   : symbol.key == "b" ? "BONUS"
                                                       : "");
}

Tile tileOf(const Symbol& symbol, Tile usual) {
    if (symbol.tile) return *symbol.tile;
    // This test comes before the one for "s" and "b", so a tall scatter gets a card and not a
    // burst.
    if (symbol.key == "w" || symbol.cells > 1) return Tile::Card;
    return symbol.key == "s" ? Tile::Burst : symbol.key == "b" ? Tile::Octagon : usual;
}

Shape outlineOf(Tile tile, Rect box) {
    const double cut = box.size().shorter() * 0.24;
    // Round tiles are at most 1.22 times as wide as they are high: a box of 150 by 100 gives an
    // oval of 122 by 100, while a narrow box is filled to its full width.
    const Size oval{std::min(box.width, box.height * 1.22), box.height};
    switch (tile) {
        case Tile::Medallion: return shape::ellipse(Rect::around(box.center(), oval));
        case Tile::Shield: return shape::shield(Rect::around(box.center(), oval));
        case Tile::Burst: return shape::star({}, 0.5, 16, 0.87).scaled(oval.width, oval.height).moved(box.center());
        case Tile::Octagon:
            return shape::polygon({{box.x + cut, box.top()},
                                   {box.right() - cut, box.top()},
                                   {box.right(), box.top() - cut},
                                   {box.right(), box.y + cut},
                                   {box.right() - cut, box.y},
                                   {box.x + cut, box.y},
                                   {box.x, box.y + cut},
                                   {box.x, box.top() - cut}});
        case Tile::Arch: {
            Shape arch =
                shape::line({box.at(0, 0.45), box.at(0, 0.85), box.at(0.5, 1.04), box.at(1, 0.85), box.at(1, 0.45)})
                    .smoothed();
            // The lower corners join after the smoothing, which would otherwise round them too.
            arch.outlines[0].insert(arch.outlines[0].end(), {box.at(1, 0), box.at(0, 0)});
            return shape::polygon(arch.outlines[0]);
        }
        default: return shape::box(box, 10);
    }
}

Picture paintTile(Tile tile, Size size, Color base, const Fill& trim) {
    Picture canvas(size);
    // This tile has no outline: its colour fades to nothing, so it leaves before the clip and the
    // rim.
    if (tile == Tile::Glow) {
        canvas.fill(radial({base.lighter(0.3).alpha(0.9), base.alpha(0.55), base.alpha(0)}));
        return canvas.draw(brush::rays(size.shorter(), base.lighter(0.5).alpha(0.6)));
    }
    const Shape outline = outlineOf(tile, Rect::around(canvas.center(), {size.width - 10, size.height - 7}));
    canvas.fill(base.darker(0.55));
    canvas.fill(shape::ellipse(canvas.box().inset(-size.shorter() * 0.22)),
                radial({base.lighter(0.6), base, base.darker(0.55)}));
    canvas.draw(brush::rays(std::hypot(size.width, size.height), base.lighter(0.75)), canvas.center(),
                {.opacity = 0.55});
    // Up to here the paint covers the whole rectangle, and the clip cuts it to the tile. The inner
    // glow and the rim follow, since the clip would take away whatever part of the rim lies
    // outside the outline.
    canvas.fill(vertical({kWhite.alpha(0.14), kWhite.alpha(0), kBlack.alpha(0.18)})).clip(outline);
    brush::innerGlow(canvas, outline, base.darker(0.8).alpha(0.75), 6);
    brush::rim(canvas, outline, 3, trim);
    return canvas;
}

// The machine's trim shows on jewel and script letters only: candy replaces it, carved sets its
// width to 0, and the default branch, which serves neon, starts from a fresh style.
TextStyle royalStyle(Royals royals, double size, Color base, const Fill& trim) {
    TextStyle look = style::jewel(size, base);
    look.rim = trim;
    switch (royals) {
        case Royals::Jewel: return look;
        case Royals::Script: look.size *= 0.88; return look.in(Face::Script);
        case Royals::Candy:
            look.rim = base.darker(0.5);
            look.rimWidth = 0.025;
            look.bevel = 0.07;
            return look.in(Face::Heavy).edged(kWhite, 0.04);
        case Royals::Carved:
            look.rimWidth = 0;
            look.size *= 0.8;
            return look.colored(metal(base.lighter(0.15))).edged(base.darker(0.8), 0.04);
        default:
            return TextStyle{.size = size * 0.95,
                             .fill = base.darker(0.6),
                             .outline = base.lighter(0.85),
                             .outlineWidth = 0.022,
                             .rim = base,
                             .rimWidth = 0.02,
                             .glow = base.alpha(0.8)};
    }
}

Picture royalGround(Royals royals, Size size, Color base) {
    Picture canvas(size);
    if (royals != Royals::Carved) return canvas.fill(radial({base.alpha(0.3), base.alpha(0.12), base.alpha(0)}));
    const Rect slab = Rect::around(canvas.center(), {size.width - 22, size.height - 14});
    const Color stone = Color(0x6e6862).mixed(base, 0.18);
    canvas.fill(outlineOf(Tile::Octagon, slab).smoothed(1), vertical({stone, stone.darker(0.45)}));
    canvas.stroke(outlineOf(Tile::Octagon, slab.inset(6)).smoothed(1), kBlack.alpha(0.3), 1.2);
    // Framing comes last and brings the slab back to `size` whatever the relief and the shadow did
    // to it, because size() is read from this layer.
    return canvas.embossed(4, 0.7).shadowed(2).framed(size);
}

TextStyle captionStyle(double size, Color base) {
    TextStyle look = style::headline(size).edged(base.darker(0.72), 0.09);
    look.fill = vertical({kWhite, 0xffe867, 0xffb01f});
    look.bevel = 0;
    look.lineSpacing = 0.88;
    return look;
}

/// A short word with one letter to a line.
std::string upright(std::string word) {
    // Longer words stay on one line. The word must not be empty, or size() - 1 below would wrap
    // around; layOutTall() returns before this call when there is no caption.
    if (word.size() > 5) return word;
    // Going from the back keeps the positions still to come valid: "WILD" becomes "WIL" and "D"
    // first, and its front letters are split afterwards.
    for (size_t i = word.size() - 1; i > 0; --i) word.insert(i, "\n");
    return word;
}

}  // namespace

// One motion for each moving layer, read at a time from 0 to 1. `sparkleRounds` matters to
// frames() alone, since stage() uses the layout's own twinkles.
struct SymbolArt::Show {
    Motion aura;
    Motion figure;
    Motion caption;
    int sparkleRounds;
};

SymbolArt::SymbolArt(const Symbol& symbol, const SymbolStyle& look) : color_(symbol.color) {
    const double overhang = symbol.oversize ? kOverhang : 0;
    // An oversize symbol gains 24 points in height but only 8 in width: a cell of 120 by 100 gives
    // layers of 128 by 124.
    const Size size{look.cell.width + overhang / 1.5, look.cell.height * symbol.cells + 2 * overhang};
    const std::string letters = symbol.figure.letters();
    const std::string caption = captionOf(symbol);
    const Tile tile = tileOf(symbol, look.tile);

    // Only a symbol with neither a caption nor a tile of its own is drawn as a bare letter. A "w"
    // whose figure is "W" still gets a card, because its key brings a caption.
    if (!letters.empty() && caption.empty() && !symbol.tile) {
        back_ = royalGround(look.royals, size, color_);
        // The carved slab is 22 narrower than the symbol, so 36 leaves 7 points of stone on either
        // side of the letters.
        const double widest = size.width - (look.royals == Royals::Carved ? 36 : 16);
        figure_ = brush::text(
            letters, royalStyle(look.royals, 42 + size.height * 0.42, color_, look.trim).fit(widest, size.height - 4));
        figureAt_ = {0, 1};
        return;
    }
    back_ = paintTile(tile, size, color_, look.trim);
    if (symbol.cells > 1) {
        layOutTall(symbol.figure, caption);
        return;
    }
    // A caption takes room from the figure, and low symbols give it a larger share. At 120 by 100,
    // a card without caption has a figure of 78; the width would allow 100.8.
    const double share = !caption.empty() ? 0.74 : tile == Tile::Glow ? 0.9 : size.height < 100 ? 0.84 : 0.78;
    figure_ = symbol.figure.draw(std::min(size.height * share, size.width * 0.84));
    if (caption.empty()) return;

    // The width comes from the cell and not from `size`, so the word of an oversize symbol stays
    // within its own reel.
    caption_ = brush::text(caption, captionStyle(31, color_).fit(look.cell.width - 6, size.height * 0.34));
    figureAt_ = {0, size.height * 0.07};
    captionAt_ = {0, -size.height / 2 + 17};
}

void SymbolArt::layOutTall(const Figure& figure, const std::string& caption) {
    // The figure is drawn once at this size just to measure its width. If it comes out 80 wide on
    // a reel of 120, it is drawn again at 150; if it fills the 100, at 120.
    constexpr double kTrialSize = 100;
    const Size box = size();
    // A slender figure may stand higher than the reel is wide.
    figure_ = figure.draw(kTrialSize * std::min(1.5, box.width / figure.draw(kTrialSize).width()));
    back_.draw(brush::glitter(box, 14), back_.center(), {.blend = Blend::Atop});
    if (caption.empty()) {
        const Picture ornament = brush::star(36).shadowed();
        for (double up : {0.11, 0.89}) back_.draw(ornament, back_.at(0.5, up));
        return;
    }
    // The figure moves up and the word gets the rest below. With a height of 300 and a figure of
    // 150, `rest` is 142: the figure spans -8 to 142 about the centre, and the caption, at most
    // 124 high, stays between -136 and -12.
    const double rest = box.height - figure_.height() - 8;
    caption_ = brush::text(upright(caption), captionStyle(46, color_).fit(box.width - 12, rest - 18));
    figureAt_ = {0, rest / 2 - 4};
    captionAt_ = {0, (rest - box.height) / 2 + 5};
}

Picture SymbolArt::still() const {
    // Drawing changes the canvas, so the back is copied first and the stored layer stays bare for
    // the shows.
    Picture canvas = back_;
    return canvas.draw(figure_, canvas.center() + figureAt_).draw(caption_, canvas.center() + captionAt_);
}

SymbolArt::Show SymbolArt::showFor(Cue cue) {
    using namespace motion;
    // A blink turned upside down: the flare is unseen while the blink is at full opacity and
    // strongest where the blink vanishes.
    const Motion flare([](double t) { return Pose{.opacity = 1 - blink(0)(t).opacity}; });
    if (cue == Cue::Notify) {
        return {flare, (pulse(0.28) + shake(2)).during(0, 0.7), pulse(0.14).during(0.2, 0.8) + shine(), 1};
    }
    // Whole numbers of rounds bring the layers back to their starting pose at the end, which lets
    // the show loop.
    return {flare.times(3), pulse(0.2).times(3) + sway(7).times(2) + shine().times(2),
            pulse(0.12).times(3) + shine().times(3), 3};
}

Picture SymbolArt::aura() const {
    const Color light = color_.lighter(0.45).mixed(kGold, 0.5);
    return still().silhouette(light).glowing(light, kShowMargin - 1).framed(size().grown(kShowMargin));
}

Frames SymbolArt::frames(Cue cue, int count) const {
    constexpr int kSparkles = 7;
    const Show show = showFor(cue);
    const Picture light = aura().withDensity(kShowDensity);
    const Picture beams = brush::rays(std::hypot(size().width, size().height), kCream.alpha(0.75), 12);
    const Picture spark = brush::sparkle(30);

    Frames frames(count, Picture(light.size(), kShowDensity));
    for (int i = 0; i < count; ++i) {
        // The time stops one step short of 1: 30 frames run from 0 to 29/30, so a loop does not
        // show its first pose twice in a row.
        const double t = static_cast<double>(i) / count;
        const double strength = show.aura(t).opacity;
        Picture& frame = frames[i];
        Picture lit = back_;
        // Atop keeps the beams to where the back has paint. They go onto a copy made for this
        // frame, or they would pile up from one frame to the next.
        lit.draw(beams, lit.center(), {.rotation = 120 * t, .opacity = strength, .blend = Blend::Atop});
        frame.draw(light, frame.center(), {.opacity = strength}).draw(lit);
        drawPosed(frame, figure_, frame.center() + figureAt_, show.figure(t));
        drawPosed(frame, caption_, frame.center() + captionAt_, show.caption(t));
        for (int n = 0; n < kSparkles; ++n) {
            // Steps of 154 degrees put successive sparkles on nearly opposite sides, yet the seven
            // end up 50 to 52 degrees apart around the symbol.
            const Point way = polar(0.44, n * 154 + 20);
            const Point place = frame.center() + Point{way.x * size().width, way.y * size().height};
            // The starts are staggered by 0.08, and the last sparkle ends at 0.98, still within
            // its round.
            drawPosed(frame, spark, place,
                      motion::twinkle().during(n * 0.08, 0.5 + n * 0.08).times(show.sparkleRounds)(t));
        }
    }
    return frames;
}

void SymbolArt::stage(const Node& parent, Point at, Cue cue, int from, int to) const {
    const Show show = showFor(cue);
    // The layers hang under one holder at `at`, so their offsets stay relative to the symbol's
    // centre. They are added from the back to the front, as frames() paints them.
    const Node holder = parent.group("", at);
    holder.sprite("", aura()).play(show.aura, from, to);
    holder.sprite("", back_);
    holder.light("", brush::rays(size().shorter() * 1.15, kCream.alpha(0.8), 12), figureAt_)
        .play(show.aura + motion::spin(120), from, to);
    holder.sprite("", figure_, figureAt_).play(show.figure, from, to);
    holder.sprite("", caption_, captionAt_).play(show.caption, from, to);
    holder.twinkles(Rect::around({}, size() * 0.85), 7, from, to);
}

}  // namespace art

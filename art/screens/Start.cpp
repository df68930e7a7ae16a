// The start view, the screen that a machine loads behind, and the quit prompt.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;

/// The words end where the game's waiting dots begin.
void drawLoading(Picture& screen, Point firstDot) {
    // Trimming first makes the anchor fall on the last letter itself, not on a blank margin. With
    // the first dot at {463, 80}, the words end at x = 460 and are centred on y = 84.
    const Picture word = text("Now loading", style::caption(25)).trimmed();
    screen.draw(word, firstDot + Point{-3, 4}, {.anchor = {1, 0.5}});
}

/// Rays and lights over a dark, polished floor.
Picture stage(Point lightAt, double horizon) {
    Picture screen(kScreen);
    // The ground comes first, because the lights are blended additively and need something beneath
    // them to brighten. The floor comes last and covers whatever light falls below the horizon.
    screen.fill(radial({0xb13fe0, 0x5a1ba8, 0x22084d}));
    screen.draw(rays(1150, 0xffb8f0, 24), lightAt, {.opacity = 0.42, .blend = Blend::Add});
    screen.draw(glow(560, 0xff9a3c), lightAt, {.opacity = 0.6, .blend = Blend::Add});
    screen.draw(bokeh(kScreen, 0xffc9f4, 36, 7), kScreenCenter, {.opacity = 0.8, .blend = Blend::Add});

    // The ellipse is centred on {400, 0}, so its lower half falls outside the picture. With a
    // horizon of 138 it peaks at that height at x = 400 and has dropped to about 113 at x = 0.
    const Shape floor = shape::ellipse({-300, -horizon, 1400, 2 * horizon});
    screen.fill(floor, vertical({0x3a1275, 0x0d031f, 0x0d031f}));
    screen.stroke(floor, horizontal({color::kBrown, color::kOrange, color::kCream, color::kOrange, color::kBrown}),
                  2.5);
    return screen;
}

/// Three reels that have come to rest on sevens, in a frame of bulbs.
Picture luckySevens() {
    const Size body{276, 122};
    Picture machine = panel(body, 0xb3162f);
    for (const int reel : {-1, 0, 1}) {
        const Point middle = machine.center() + Point{80 * reel, 0};
        const Shape drum = shape::box(Rect::around(middle, {74, 84}), 8);
        machine.fill(drum, vertical({0x8d7f9e, color::kCream, color::kWhite, color::kCream, 0x8d7f9e}));
        rim(machine, drum, 3);
        machine.draw(text("7", style::jewel(80, color::kRed)), middle);
    }
    // Thirteen bulbs to a row: the outermost sit 19.5 * 6 = 117 from the centre, in line with the
    // outer edges of the drums (80 + 37). At 50.5 they run about midway between the drums' edge at
    // 42 and the frame's at 61.
    for (int bulb = -6; bulb <= 6; ++bulb) {
        for (const int side : {-1, 1}) {
            const Point at = machine.center() + Point{19.5 * bulb, 50.5 * side};
            machine.draw(glow(17), at, {.blend = Blend::Add}).fill(shape::circle(at, 2.6), color::kCream);
        }
    }
    return machine.shadowed(8);
}

/// The heroes of some machines, fanned out like a hand of cards on both sides.
void drawHeroes(Picture& screen) {
    struct Hero {
        const char* glyph;
        Color ground;
        Point at;
        double tilt;
        double scale;
    };
    // The outer, smaller cards are listed first, so that the inner ones lie on top. Places mirror
    // each other about x = 400 with opposite tilts, so moving a card means moving its twin.
    const Hero heroes[] = {
        {"🐼", color::kGreen, {92, 168}, -17, 0.86},
        {"🔮", color::kViolet, {708, 168}, 17, 0.86},
        {"🐲", color::kRed, {196, 188}, -8, 1},
        {"🐯", color::kBlue, {604, 188}, 8, 1},
    };
    for (const Hero& hero : heroes) {
        Picture tile = card({120, 136}, hero.ground);
        tile.draw(pictogram(hero.glyph, 94));
        screen.draw(tile.shadowed(7), hero.at, {.scale = hero.scale, .rotation = hero.tilt});
    }
}

/// Coins and diamonds flung out to the upper corners, and heaps in the lower ones.
void drawTreasure(Picture& screen) {
    // The same dice run on through both sides, so the coins lie in mirrored places but differ in
    // size and turn. Adding or reordering throws changes the coins that follow.
    Dice dice(5);
    for (const int side : {-1, 1}) {
        // Mirrors a spot about x = 400: 262 outwards is x = 138 on the left and 662 on the right.
        const auto at = [side](double out, double y) { return Point{400 + side * out, y}; };
        for (const Point spot : {at(262, 404), at(338, 382), at(300, 296), at(378, 424), at(372, 276), at(190, 428)}) {
            const double diameter = dice.between(26, 46);
            screen.draw(coin(diameter).shadowed(), spot,
                        {.rotation = dice.between(-50, 50), .stretch = {dice.between(0.6, 1), 1}});
        }
        screen.draw(diamond(46).glowing(color::kSky), at(346, 328), {.rotation = 18.0 * side});
        screen.draw(coinPile({250, 120}, 60), at(305, 56));
        screen.draw(diamond(40, side < 0 ? color::kPink : Color(0x45c4ff)).shadowed(), at(205, 36),
                    {.rotation = -14.0 * side});
    }
}

Picture wordmark(double size) {
    return text("Valtoria", style::headline(size, 0x4a0f8f).in(Face::Script).glowing(0xff7ad9));
}

Picture startView() {
    // Painted from back to front: the machine goes over the cards, the treasure over the machine,
    // and the lettering over them all.
    Picture screen = stage({400, 270}, 138);
    drawHeroes(screen);
    screen.draw(luckySevens(), {400, 178});
    drawTreasure(screen);
    screen.draw(pictogram("👑", 66), {400, 408});
    screen.draw(wordmark(118), {400, 336});
    screen.draw(ribbon({230, 50}, "S L O T S"), {400, 262});
    for (const Point at : {Point{232, 376}, Point{566, 352}, Point{528, 232}, Point{428, 424}, Point{130, 96}}) {
        screen.draw(sparkle(46), at, {.blend = Blend::Add});
    }
    drawLoading(screen, {463, 80});
    screen.draw(text("Free game coins only. No real money can be won.", style::body(12, color::kLilac)), {400, 24});
    return screen;
}

/// The middle stays free for the machine's logo.
Picture machineLoading() {
    Picture screen = stage({400, 240}, 128);
    // The innermost coin lies 190 out with a radius of at most 23, so the treasure leaves about
    // 167 clear on either side of x = 400.
    drawTreasure(screen);
    screen.draw(wordmark(46), {400, 408});
    drawLoading(screen, {458, 82});
    return screen;
}

void paintQuitPrompt(const Folder& folder) {
    const Node box = folder.layout("exit.csb").group("tuo", kScreenCenter);
    // Opening and closing take separate stretches of one timeline. They are played on the group,
    // so the body, ribbon and buttons move together.
    box.play(motion::popIn(), 0, 20).play(motion::popOut(), 25, 40);

    Picture body = panel({420, 240});
    // Points inside the body count from its lower left corner, while those in `box` count from its
    // centre. The ribbon's {0, 120} is therefore the top edge of the body, which is 240 high.
    body.draw(glow(170), {92, 142}, {.opacity = 0.5, .blend = Blend::Add}).draw(pictogram("🎰", 92), {92, 142});
    body.draw(text("Do you really want\nto quit the game?", style::caption(24)), {272, 156});
    body.draw(text("Your coins will be waiting for you.", style::body(15, color::kLilac).fit(236)), {272, 110});
    box.sprite("", body.shadowed(14, 0.85));
    box.sprite("", ribbon({330, 62}, "Leaving so soon?"), {0, 120});
    box.button("yes", button({150, 52}, "QUIT", color::kRed), {-92, -74});
    box.button("no", button({150, 52}, "STAY"), {92, -74});
}

}  // namespace

void paintStart(Studio& studio) {
    const Folder loading = studio.res("loading");
    loading.save("bg2.jpg", startView());
    loading.save("bg.jpg", machineLoading());

    Picture dot(Size{8, 8});
    dot.fill(shape::circle(dot.center(), 3.8), color::kInk).fill(shape::circle(dot.center(), 2.4), color::kWhite);
    loading.save("point.png", dot);

    paintQuitPrompt(studio.res("exit"));

    // Every start asks for an update, and the practice server has published none.
    studio.server().write("zyp.md5", "none\n");
}

}  // namespace art

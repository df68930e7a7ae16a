#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

Picture diamondCell(int rows) {
    Picture cell(cellSize(rows));
    cell.fill(radial({kSky.alpha(0.5), kBlue.alpha(0.2), kBlue.alpha(0)}));
    return cell.draw(brush::diamond(rows == 3 ? 94 : 84).shadowed(2), cell.center() - Point{0, 2});
}

/// The point a `share` of the way round a box, clockwise from its upper left corner.
Point along(Rect box, double share) {
    double way = (share - std::floor(share)) * 2 * (box.width + box.height);
    if (way < box.width) return {box.x + way, box.top()};
    way -= box.width;
    if (way < box.height) return {box.right(), box.top() - way};
    way -= box.height;
    if (way < box.width) return {box.right() - way, box.y};
    return {box.x, box.y + way - box.width};
}

/// A shining frame with two comets running round it.
Frames lineFrames(int rows, int count) {
    constexpr int kTail = 14;
    const Size inner = cellSize(rows).grown(-2);
    const Picture border = brush::halo(inner, kGold, 9, 8);
    const Picture ember = brush::glow(18, kCream);
    const Picture head = brush::sparkle(24);
    Frames frames(count, border);
    for (int i = 0; i < count; ++i) {
        const Rect track = Rect::around(border.center(), inner).inset(0.5);
        for (double start : {0.0, 0.5}) {
            const double share = start + 0.5 * i / count;
            for (int n = 0; n < kTail; ++n)
                frames[i].draw(ember, along(track, share - n * 0.009), {.scale = 1 - 0.05 * n});
            frames[i].draw(head, along(track, share), {.rotation = 90.0 * i / count});
        }
    }
    return frames;
}

/// The game centres it 87 above the screen's foot, over the reels' bottom edge, and writes the number at (175, 16).
/// So that it covers little of the bottom row, the plate is slim and lies in the lower part of a clear picture: it
/// rests on the footer's crest. Between runs the game lowers it behind the footer.
Picture freeSpinCounter() {
    constexpr Size kPicture{212, 44};
    constexpr double kNumberFromFoot = 16;
    const Point middle{kPicture.width / 2, kNumberFromFoot};
    Picture plate = brush::plate({212, 19}, kPurple).framed({212, 21});
    plate.draw(brush::text("FREE SPINS", style::gold(14)), {76, 10.5});
    plate.draw(brush::well({58, 16}), {175, 10.5});
    return Picture(kPicture).draw(plate, middle);
}

/// The game places it 87 points below the foot of a reel, and it stays on its last frame.
void paintAnticipation(const Folder& folder) {
    constexpr Size kReel{114, 331};
    constexpr int kLastFrame = 92;
    const Node reel = folder.layout("fastBack.csb").group("", kReel.center() + Point{0, 87});
    Picture wash(kReel, kFrameDensity);
    wash.fill(horizontal(
        {kOrange.alpha(0.6), kOrange.alpha(0.12), kOrange.alpha(0.05), kOrange.alpha(0.12), kOrange.alpha(0.6)}));
    reel.light("", wash).play(motion::blink(0.5).times(5), 0, kLastFrame);
    reel.light("", brush::halo(kReel, kGold, 6, 12)).play(motion::blink(0.6).times(5), 0, kLastFrame);

    Particles sparks = particles::embers({4, kReel.height - 70}, kGold);
    sparks.maxParticles = 36;
    sparks.life = {0.4, 0.1};
    sparks.speed = {130, 50};
    sparks.angle.variance = 6;
    sparks.startSize = {20, 8};
    for (double side : {-0.5, 0.5}) reel.particles("", sparks, {side * kReel.width, -30});
    reel.play(motion::fadeIn(), 0, 8).play(motion::fadeOut(), 72, kLastFrame);
}

/// In the upper right corner; its tips reach left over the reels.
void paintJackpotBox(const Folder& folder) {
    // Wide enough for a jackpot of ten digits, and just inside the screen's right edge.
    constexpr Size kBox{120, 54};
    constexpr Point kBoxAt{kScreen.width - kBox.width / 2 - 2, 371};
    const Node root = folder.layout("tip.csb");
    Picture box = brush::plate(kBox, kRed.darker(0.25), 11);
    root.sprite("tuo", box.draw(brush::well({kBox.width - 10, 23}), box.center() - Point{0, 8.5}), kBoxAt);
    const Picture title = brush::text("JACKPOT", style::gold(16));
    root.sprite("jackpot1", title, kBoxAt + Point{0, 13});
    root.sprite("jackpot2", title.grey(), kBoxAt + Point{0, 13}).hidden();
    const Point corner{4 - kBox.width / 2, 20};
    root.sprite("gou", brush::tick(20), kBoxAt + corner);
    root.sprite("cha", brush::cross(18), kBoxAt + corner).hidden();

    const auto addTip = [&](const char* name, const char* words, double rise) {
        constexpr Size kTip{200, 66};
        Picture tip = brush::bubble(kTip, {12, 2, 176, 62}, {198, 36});
        tip.draw(brush::text(words, style::body(15, kBrown).in(Face::Sans)), tip.center() + Point{0, rise});
        root.sprite(name, tip, kBoxAt - Point{kBox.width / 2 + kTip.width / 2, 4}).hidden();
    };
    addTip("duihua1", "Your bet plays\nfor the JACKPOT!", 0);
    addTip("duihua2", "To win the JACKPOT,\nraise your line bet to", 12);
}

}  // namespace

void paintReels(Studio& studio) {
    const Folder common = studio.res("common");
    common.save("5X3_d.png", diamondCell(3));
    common.save("5X4_d.png", diamondCell(4));
    common.frames("zouxian3/%d.png", lineFrames(3, 24));
    common.frames("zouxian4/%d.png", lineFrames(4, 12));
    studio.res("theme").save("freespin_back.png", freeSpinCounter());
    paintAnticipation(studio.res("fastBack"));
    paintJackpotBox(studio.res("jackpot/tip"));
}

}  // namespace art

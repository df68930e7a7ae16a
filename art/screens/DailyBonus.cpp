/*
 * Paints the daily bonus wheel as one animated layout on a single timeline: it opens until frame
 * 60, spins from 75, shows the result from 180 and fades out from 400. paintBackground, paintWheel
 * and paintResult hang their nodes under one root and take their frames from the shared constants,
 * so that the wheel moves aside while the scenery fades and the result panel comes in. The values
 * on the disc come from DAILY_BONUS.
 */
#include "art/screens/Showtime.h"
#include "src/config/Economy.h"

namespace art {
namespace {

constexpr double kRadius = 168;
constexpr double kRimRadius = kRadius + 11;
// In degrees, so it takes twelve values in DAILY_BONUS to fill the wheel: fewer leave a gap, more
// cover the first ones.
constexpr double kSegment = 30;
constexpr Size kDisc{2 * kRadius, 2 * kRadius};
constexpr Point kWheelPlace{400, 218};
/// Where the wheel makes room for the result.
constexpr Point kWheelAside{-178, 0};

constexpr int kOpenEnd = 60;
constexpr int kSpinFrom = 75, kSpinTo = 130;
constexpr int kResultFrom = 180, kResultTo = 397;
constexpr int kCloseFrom = 400, kCloseTo = 415;

std::string withCommas(valtoria::Coins amount) {
    // Holds from 1,000 to 999,999: 12500 gives 12,500, but 500 would give 0,500 and 1250000 would
    // give 1250,000.
    return fmt::format("{},{:03}", amount / 1000, amount % 1000);
}

Shape topSegment(Point center) {
    return shape::wedge(center, kRadius, -kSegment / 2, kSegment / 2);
}

/// The values run anticlockwise, so that a clockwise turn brings them to the top in their order.
Picture disc() {
    constexpr std::array kColors{color::kRed,   color::kBlue,   color::kPink,
                                 color::kGreen, color::kOrange, color::kViolet};
    Picture face(kDisc);
    const Point center = face.center();
    int index = 0;
    for (const valtoria::Coins value : valtoria::DAILY_BONUS) {
        // Angles grow clockwise from the top. Index 0 is centred at 0, and index 3 at -90, the
        // left side, with its wedge from -105 to -75.
        const double angle = -kSegment * index;
        const bool isTopPrize = index == 0;
        const Color base = isTopPrize ? color::kNight : kColors.at(index % kColors.size());
        const Shape segment = shape::wedge(center, kRadius, angle - kSegment / 2, angle + kSegment / 2);
        face.fill(segment, radial({base.darker(0.6), base.darker(0.15), base.lighter(0.25)}), face.box());
        face.stroke(segment, color::kGold, 2);
        const TextStyle look = isTopPrize ? style::gold(27) : style::caption(26);
        // Set along the radius: a full 94 points around 103 reach from 56 to 150, between the hub,
        // which ends at 48, and the pegs at 160.
        face.draw(brush::text(withCommas(value), look.fit(94)), center + polar(103, angle), {.rotation = angle - 90});
        ++index;
    }
    brush::innerGlow(face, shape::circle(center, kRadius), color::kInk.alpha(0.6), 10);
    // Drawn after the inner glow, so that it does not tint the pegs. The half step puts them on
    // the lines between segments, at 15, 45 and so on.
    for (int peg = 0; peg < index; ++peg) {
        brush::gloss(face, shape::circle(center + polar(kRadius - 8, kSegment * (peg + 0.5)), 4.5), color::kGold);
    }
    return face;
}

/// Dims every segment but the one under the pointer.
Picture cover() {
    Picture shade(kDisc);
    shade.fill(shape::wedge(shade.center(), kRadius, kSegment / 2, 360 - kSegment / 2), color::kInk.alpha(0.68));
    return shade.stroke(topSegment(shade.center()), color::kCream, 3);
}

void drawSocket(Picture& canvas, Point at, double radius) {
    canvas.fill(shape::circle(at, radius + 1), color::kBrown);
    canvas.fill(shape::circle(at, radius), radial({color::kGold, color::kOrange.darker(0.4)}));
}

Picture flare(double diameter) {
    return brush::glow(diameter)
        .draw(brush::glow(diameter * 0.55, color::kWhite))
        .draw(brush::glow(diameter * 0.4, color::kWhite));
}

/// The rim's lamps and the wheel's stand in turn around it, with the pointer in place of a sixteenth.
Point rimPlace(int slot) {
    // Slot 0, at the top, is the pointer's. The wheel's eight lamps take the odd slots 1 to 15,
    // and the rim's seven the even ones 2 to 14.
    return polar(kRimRadius, slot * 22.5);
}

Picture rim() {
    Picture ring(kDisc.grown(26));
    const Point center = ring.center();
    ring.fill(shape::circle(center, kRadius + 22), vertical({color::kRed.lighter(0.1), color::kRed.darker(0.5)}));
    brush::rim(ring, shape::circle(center, kRadius + 22), 5);
    brush::rim(ring, shape::circle(center, kRadius + 1), 4);
    for (int slot = 1; slot < 16; ++slot) drawSocket(ring, center + rimPlace(slot), 5);
    return ring.shadowed(8);
}

Picture pointer() {
    Picture flapper({40, 60});
    const Shape form = shape::polygon({{20, 2}, {20, 2}, {20, 2}, {0, 42}, {8, 58}, {32, 58}, {40, 42}}).smoothed();
    flapper.fill(form, gold()).stroke(form, color::kBrown, 1.5);
    brush::gloss(flapper, shape::circle({20, 42}, 8), color::kRed);
    return flapper.shadowed(3);
}

Picture hub(Color base) {
    return brush::plate({96, 96}, base, 48).shadowed(5);
}

Frames winFlash() {
    return film(11, kDisc.grown(40), [](Picture& frame, double time) {
        const Point center = frame.center();
        const double beat = std::abs(std::sin(time * kTurn * 1.5 + 0.6));
        Picture light(frame.size(), kFrameDensity);
        light.fill(topSegment(center), color::kGold.alpha(0.4)).stroke(topSegment(center), color::kCream, 7);
        frame.draw(light.blurred(4), center, {.opacity = beat});
        for (int spark = 0; spark < 7; ++spark) {
            // Seven sparks fan out from -24 to 24 degrees and travel from 70 to 190 points off the
            // middle. The step of 0.37 spreads them: at time 0, spark 3 is at fraction 0.11 and so
            // 83 out.
            const Point at = center + polar(70 + 120 * std::fmod(time + spark * 0.37, 1), (spark - 3) * 8);
            frame.draw(brush::sparkle(34), at, {.rotation = time * 120, .opacity = 1 - time * time});
        }
    });
}

void paintWheel(const Node& parent, const Folder& folder) {
    const Node wheel = parent.group("zhuanpan", kWheelPlace);
    const Image lamp = folder.keep(flare(36));
    const Node frame = wheel.sprite("zhuanpantuo", rim());
    // These lamps are children of the rim's sprite, whose origin is its corner, hence
    // frame.center(). The wheel's own lamps below hang in a group and need no offset; having
    // another parent, they can bear the same numbers.
    for (int i = 1; i <= 7; ++i) frame.light(std::to_string(i), lamp, frame.center() + rimPlace(2 * i));
    wheel.sprite("zhuanpan", disc());
    wheel.sprite("zhengzhao", cover());
    for (int i = 1; i <= 8; ++i) wheel.light(std::to_string(i), lamp, rimPlace(2 * i - 1));
    wheel.sprite("baizhen", pointer(), {0, kRadius + 24}).anchor({0.5, 0.68});

    const Node button = wheel.sprite("anniu", hub(color::kGreen));
    button.sprite("spin", brush::text("SPIN", style::caption(31)), button.center());
    button.play(motion::pulse(-0.14).during(0, 0.3), kSpinFrom, kSpinTo);
    wheel.explosion(brush::sparkle(30), {}, 150, kSpinFrom, kSpinTo);
    wheel.group("ding");
    wheel.particles("Particle_1", particles::sparkles(kDisc.grown(30)));
    // The move takes the wheel's middle from 400 to 222, so its rim ends at 412, clear of the
    // result panel, which starts at 431.
    wheel.play(motion::dropIn(440), 0, kOpenEnd).play(motion::moveBy(kWheelAside), kResultFrom, kResultFrom + 30);

    folder.save("spin3.png", hub(color::kPurple).draw(brush::star(58)));
    folder.frames("zhongjiang/%d.png", winFlash());
}

/// The lamps run around the edge of the screen.
void paintBackground(const Node& parent, const Folder& folder) {
    constexpr int kAcross = 19, kUp = 11;
    const Rect edge = Rect(kScreen).inset(11);
    std::vector<Point> places;
    places.reserve(2 * (kAcross + kUp));
    for (int i = 0; i < kAcross; ++i) places.push_back(edge.at(1.0 * i / kAcross, 1));
    for (int i = 0; i < kUp; ++i) places.push_back(edge.at(1, 1 - 1.0 * i / kUp));
    // Mirrors the top and right edges through the screen's middle to get the bottom and left ones.
    // The loops above stop short of their far corner, so each corner counts once: of 60 lamps,
    // numbers 1, 20, 31 and 50 are at the corners, clockwise from the top left.
    for (int i = 0; i < kAcross + kUp; ++i) places.push_back(kScreenCenter * 2 - places[i]);

    Picture ground = brush::backdrop(color::kBlue.darker(0.3));
    ground.stroke(shape::box(edge), color::kNight, 22);
    brush::rim(ground, shape::box(edge.inset(11), 8));
    // Kept apart from the ground, which fades out with the scenery while the sockets and lamps
    // stay.
    Picture sockets(kScreen);
    for (const Point at : places) drawSocket(sockets, at, 4.5);

    const Node background = parent.group("background");
    const Node scenery = background.group("");
    scenery.sprite("", folder.save("background.jpg", ground), kScreenCenter);
    const Picture heap = brush::coinPile({170, 90}, 36);
    for (const auto& [word, x] : {std::pair{"DAILY", 116}, {"BONUS", 684}}) {
        scenery.sprite("", brush::text(word, style::headline(50).fit(160)), {x, 340}).play(motion::popIn(), 30, 50);
        scenery.sprite("", heap, {x, 72}).play(motion::popIn(), 36, 56);
    }
    // It gives way to the result, so that the coins can be seen to reach the balance.
    scenery.play(motion::fadeOut(), kResultFrom, kResultFrom + 24);
    background.sprite("", sockets, kScreenCenter);
    const Image lamp = folder.keep(flare(32));
    int number = 0;
    for (const Point at : places) background.light(std::to_string(++number), lamp, at);
    background.play(motion::fadeIn(), 0, 20);
}

void paintResult(const Node& parent, const Folder& folder) {
    constexpr std::array kParts{std::pair{"🎡", "WHEEL"}, std::pair{"📅", "RETURN"}, std::pair{"⭐", "LEVEL"}};
    constexpr int kFirstPart = kResultFrom + 50, kPartFrames = 30;
    // The parts start at 230, 260 and 290 and take 22 frames each, so the last has ended at 312
    // when the total slams in at 326.
    constexpr int kTotalFrom = kFirstPart + 3 * kPartFrames + 6;

    const Node panel = parent.group("zongjie", {596, 212});
    panel.sprite("", brush::panel({330, 340}));
    panel.sprite("", brush::ribbon({310, 60}, "Daily Bonus"), {0, 166});
    int row = 0;
    for (const auto& [glyph, caption] : kParts) {
        const int y = 104 - 46 * row;
        const int from = kFirstPart + kPartFrames * row;
        panel.sprite("", brush::pictogram(glyph, 28), {-126, y});
        panel.sprite("", brush::text(caption, style::caption(19)), {-106, y}).anchor({0, 0.5});
        // y and from were worked out before row is raised here, so qiantuo1 is at y 104 and
        // qiantuo3 at y 12.
        panel.sprite(fmt::format("qiantuo{}", ++row), brush::well({150, 36}), {68, y})
            .play(motion::flipIn(), from, from + 22);
    }
    panel.sprite("", brush::text("TOTAL", style::gold(17)), {0, -22});
    panel.sprite("", brush::well({286, 54}), {0, -62});
    panel.label("BitmapFontLabel_1", "$0", {0, -62}, {.font = "fonts/ziti30.fnt", .fit = 266})
        .scale(0.7)
        .play(motion::slamIn(), kTotalFrom, kTotalFrom + 20)
        .play(motion::pulse(), kTotalFrom + 30, kResultTo);
    panel.explosion(brush::coin(24), {0, -62}, 170, kTotalFrom + 14, kResultTo);

    const ButtonLooks collect = brush::button({190, 52}, "COLLECT");
    panel.button("ok", collect, {0, -126});
    folder.save("ok1.png", collect.normal);
    panel.particles("Particle_3", particles::sparkles({330, 340}));
    panel.play(motion::popIn(), kResultFrom + 18, kResultFrom + 42);
}

}  // namespace

void paintDailyBonus(Studio& studio) {
    const Folder folder = studio.res("dailybonus");
    const Node root = folder.layout("dailybonus.csb").group("dailybonus");
    paintBackground(root, folder);
    paintWheel(root, folder);
    paintResult(root, folder);
    // Fades the group that holds all three parts, once the result's motions have ended at 397.
    root.play(motion::fadeOut(), kCloseFrom, kCloseTo);
}

}  // namespace art

/*
 * Draws the mega bonus: a stage with three pedestals, the present that bursts open on it, and the
 * dialog that reckons up the prize. Each has its own layout, bg.csb, box.csb and dialog.csb,
 * painted in turn by paintStage, paintBox and paintResult. The painters share no nodes. What must
 * agree between them is the timing constants in the box's animation, and the heights of the
 * stage's rails, which the lamp rows repeat.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

// The box has two stretches of animation: 0 to 90 at rest, and 100 to 170 for the opening, with
// the burst at 136. The gap keeps them apart.
constexpr int kIdleEnd = 90;
constexpr int kOpenFrom = 100;
constexpr int kBurst = 136;
constexpr int kOpenTo = 170;

Picture lamp(bool lit) {
    Picture bulb({34, 34});
    bulb.fill(shape::circle(bulb.center(), 7.5), color::kBrown);
    // Lit or not, the bulb has the same size and the same brown socket, so one picture can take
    // the other's place without a jump.
    if (!lit) return bulb.fill(shape::circle(bulb.center(), 6), radial({color::kOrange, color::kBrown.lighter(0.2)}));
    bulb.draw(brush::glow(34));
    return bulb.fill(shape::circle(bulb.center(), 6), radial({color::kWhite, color::kCream, color::kGold}));
}

/// Three spotlit pedestals.
Picture stage() {
    Picture scene = brush::backdrop(color::kPink.darker(0.3));
    scene.fill(shape::box({0, 0, kScreen.width, 150}),
               vertical({color::kInk.alpha(0), color::kInk.alpha(0.85), color::kInk}));
    for (const int x : {180, 400, 620}) {
        Picture beam({240, 340});
        beam.fill(shape::polygon({{100, 340}, {140, 340}, {216, 14}, {24, 14}}),
                  vertical({color::kCream.alpha(0.45), color::kCream.alpha(0.05)}));
        // The beam's picture covers heights 120 to 460 and its light ends 14 above its lower edge,
        // at 134, which is the centre of the pedestal's top. It is drawn before the pedestal,
        // which then covers the beam's foot.
        scene.draw(beam.blurred(6), {x, 290}, {.blend = Blend::Add});
        scene.fill(shape::ellipse(Rect::around({x, 122}, {184, 46})), gold());
        // The top is the same ellipse as the golden one, 12 higher, so the gold below it shows as
        // the pedestal's side.
        const Shape top = shape::ellipse(Rect::around({x, 134}, {184, 46}));
        scene.fill(top, radial({color::kViolet, color::kNight}));
        brush::rim(scene, top);
    }
    // Wider than the screen by 10 on either side, so that its ends are not seen.
    const Picture rail = brush::bar({kScreen.width + 20, 28}, color::kRed.darker(0.3));
    return scene.draw(rail, {400, 436}).draw(rail, {400, 14});
}

void paintStage(const Folder& folder) {
    constexpr int kLamps = 22;
    const Image lit = folder.save("deng2.png", lamp(true));
    folder.save("deng3.png", lamp(false));
    folder.save("selectaprize.png", brush::text("SELECT A PRIZE!", style::gold(36)));

    const Node root = folder.layout("bg.csb");
    root.sprite("", folder.save("stage.jpg", stage()), kScreenCenter);
    root.particles("", particles::sparkles({760, 360}), kScreenCenter);
    root.sprite("", brush::text("MEGA BONUS", style::headline(66)).arched(14), {400, 364});
    // The heights are those of the two rails in stage(); move them together, or the lamps leave
    // their rails.
    for (const auto& [name, y] : {std::pair{"deng1", 436}, {"deng2", 14}}) {
        const Node row = root.group(name, {0, y});
        // Each lamp stands in the middle of its share of the width. On a screen 800 wide the
        // shares are 36.4, so lamp 1 is at 18.2 and lamp 22 at 781.8, equally far from the edges.
        for (int i = 1; i <= kLamps; ++i) row.sprite(std::to_string(i), lit, {(i - 0.5) * kScreen.width / kLamps, 0});
    }
}

/// A present, drawn rather than a pictogram, to stay sharp at this size.
Picture present() {
    Picture box({150, 160});
    // Draws a box with an upright ribbon down its middle; it serves for both the body and the lid.
    const auto wrap = [&box](Rect part, double radius) {
        const Shape form = shape::box(part, radius);
        box.fill(form, horizontal({color::kBlue.darker(0.3), color::kSky, color::kBlue, color::kBlue.darker(0.45)}));
        brush::innerGlow(box, form, color::kInk.alpha(0.5), 6);
        box.fill(shape::box(Rect::around(part.center(), {28, part.height})),
                 horizontal({color::kOrange, color::kCream, color::kGold, color::kOrange}));
    };
    wrap({17, 4, 116, 92}, 6);
    for (const Point at : {Point{36, 24}, {46, 62}, {104, 30}, {116, 64}})
        box.fill(shape::star(at, 8), color::kWhite.alpha(0.7));
    // The lid's shadow falls on the body, from 86 down to 72, so it goes between the two: after
    // the body and before the lid, whose lower edge is at 86.
    box.fill(shape::box({17, 72, 116, 14}), vertical({color::kInk.alpha(0.6), color::kInk.alpha(0)}));
    wrap({7, 86, 136, 30}, 7);

    const Shape loop = shape::polygon({{0, 0}, {0, 0}, {22, 46}, {62, 40}, {58, -2}}).smoothed();
    const Shape hollow = shape::polygon({{8, 4}, {8, 4}, {32, 26}, {46, 20}, {40, 6}}).smoothed();
    for (const double side : {-1.0, 1.0}) {
        // Scaling by -1 mirrors about the origin, so the loop has to start at {0, 0}, the knot,
        // and is moved to its place only afterwards.
        const Shape outer = loop.scaled(side, 1).moved({75, 115});
        box.fill(outer, shaded(color::kGold)).stroke(outer, color::kOrange.darker(0.3), 1.5);
        box.fill(hollow.scaled(side, 1).moved({75, 115}), color::kOrange.darker(0.35));
    }
    // Comes after the loops, to hide the point where they meet.
    brush::gloss(box, shape::box(Rect::around({75, 120}, {26, 22}), 8), color::kGold);
    return box.outlined(color::kInk, 2).shadowed(5);
}

void paintBox(const Folder& folder) {
    Image value;
    for (const int multiple : {3, 6, 10}) {
        // After the loop this holds the last picture, x10, which the sprite further down starts
        // with.
        value = folder.save(
            fmt::format("{}.png", multiple),
            brush::text(fmt::format("x{}", multiple),
                        style::headline(104).colored(vertical({color::kWhite, color::kCream, color::kGold}))));
    }

    const Node root = folder.layout("box.csb");
    const Node box = root.group("liwuhe1");
    box.light("guang1", brush::rays(290).draw(brush::glow(220)))
        .play(motion::spin(45) + motion::pulse(0.08), 0, kIdleEnd)
        .play(motion::spin(90) + motion::growTo(1.4), kOpenFrom, kOpenTo);
    box.sprite("liwuhe", present())
        .play(motion::hop(16).during(0, 0.45) + motion::sway(4).during(0.45, 1), 0, kIdleEnd)
        .play(motion::shake(7).times(2) + motion::pulse(0.14), kOpenFrom, kBurst)
        .play(motion::burst(1.7), kBurst, kBurst + 10);
    box.explosion(brush::coin(30), {}, 170, kBurst, kOpenTo, 16);
    box.sprite("6", value).play(motion::popIn(), kBurst, kBurst + 22);
    box.particles("Particle_2", particles::sparkles({190, 190}));
    root.particles("Particle_3", particles::embers({150, 20}, color::kGold), {0, -70});
}

/// One figure of the sum under its caption.
void addFigure(const Node& dialog, const std::string& name, std::string_view caption, double x, double width) {
    dialog.sprite("", brush::text(caption, style::caption(15).colored(color::kLilac)), {x, 82});
    dialog.sprite("", brush::well({width, 46}), {x, 46});
    // The fit is measured before scaling: in a well 190 wide the figure may be 174, which comes to
    // about 104 on the dialog.
    dialog.label(name, "0", {x, 46}, {.font = font::kWhiteDigits, .fit = width - 16}).scale(0.6);
}

void paintResult(const Folder& folder) {
    const Node root = folder.layout("dialog.csb");
    root.particles("", showtime::livingRays(color::kPink), kScreenCenter);
    const Node dialog = root.group("tuo", {400, 212});
    dialog.sprite("", brush::panel({580, 300}));
    dialog.sprite("", brush::ribbon({380, 66}, "Mega Bonus"), {0, 146});

    addFigure(dialog, "base", "BASE BONUS", -162, 190);
    addFigure(dialog, "vipMutiple", "VIP LEVEL", 38, 120);
    addFigure(dialog, "multiple", "YOUR BOX", 200, 114);
    dialog.label("vipLevel", "1", {84, 82}, {.size = 17, .color = color::kGold, .outline = color::kInk});
    // Each sign stands in the gap between two wells. The first ends at -162 + 95 = -67 and the
    // second begins at 38 - 60 = -22, so the middle is near -45; the next gap, 98 to 143, gives
    // 120.
    for (const int x : {-45, 120}) dialog.sprite("", brush::text("×", style::gold(38)), {x, 46});

    dialog.sprite("", brush::well({520, 64}), {0, -26});
    dialog.sprite("", brush::text("TOTAL", style::caption(24)), {-196, -26});
    dialog.sprite("", brush::coin(44).shadowed(2), {-118, -26});
    // Grows to the right from -86, beside the coin. At most it is 330 * 0.78, about 257, wide and
    // ends at 171, inside the well, which ends at 260.
    dialog.label("total", "$0", {-86, -26}, {.font = "fonts/ziti30.fnt", .align = Align::Left, .fit = 330}).scale(0.78);

    dialog.button("collect", brush::button({210, 58}, "COLLECT"), {-125, -102});
    dialog.button("buy", brush::button({230, 58}, "COLLECT & BUY\nONE MORE PICK", color::kOrange), {125, -102});
    dialog.button("about", brush::roundButton(28, brush::text("?", style::caption(18))), {112, 86});
    dialog.play(motion::popIn(), 0, 15);
}

}  // namespace

void paintMegaBonus(Studio& studio) {
    const Folder folder = studio.res("megabonus");
    paintStage(folder);
    paintBox(folder);
    paintResult(folder.sub("dialog"));
}

}  // namespace art

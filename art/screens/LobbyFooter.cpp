/*
 * Draws the bar at the foot of the lobby, with its buttons and the bonus panel in the middle, plus
 * the video button and a small badge. paintLobbyFooter builds the layout: first the background
 * group with the wings and three buttons, then the panel through paintPanel. The two are separate
 * nodes, so both play the same slide over the same frames in order to rise as one. The panel's
 * faces are drawn at one size and laid on one point, one for each state of the bonus. Frame
 * animations go into the effect subfolder.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size kPanel{256, 68};
// The visible plate, smaller than the panel. The faces are framed up to kPanel, so they can be
// exchanged without anything moving.
constexpr Size kPanelFace{252, 62};
constexpr Size kBar{36, 14};
constexpr int kEntranceEnd = 11;

/// Two wings with a notch between them, in which the bonus panel sits. The patrol light follows the golden edge.
Picture wings() {
    // The edge starts and ends 4 beyond the screen, where the ends of the line stay out of sight.
    // It is symmetrical about 400. At its foot the notch runs from 270 to 530, and the panel, 256
    // wide, covers 272 to 528.
    const std::vector<Point> edge{{-4, 67}, {236, 67}, {254, 58}, {270, 2}, {530, 2}, {546, 58}, {564, 67}, {804, 67}};
    std::vector<Point> outline = edge;
    outline.insert(outline.end(), {{804, -4}, {-4, -4}});

    Picture bar({kScreen.width, 76});
    bar.stroke(shape::line(edge), color::kBlack.alpha(0.7), 8);
    // The blur takes in whatever has been drawn so far, so the shadow must come first and the
    // sharp parts after it.
    bar = bar.blurred(3);
    bar.fill(shape::box({250, 0, 300, 58}), vertical({color::kNight, color::kInk}));
    bar.fill(shape::polygon(outline), vertical({color::kViolet.darker(0.1), color::kPurple.darker(0.25), color::kInk}));
    // The brown line is 2 wider than the golden one drawn over it, which leaves a dark border of 1
    // on either side.
    bar.stroke(shape::line(edge), color::kBrown, 4.5);
    bar.stroke(shape::line(edge), vertical({color::kCream, color::kGold, color::kOrange}), 2.5);
    return bar;
}

ButtonLooks iconButton(std::string_view glyph, std::string_view caption) {
    Picture face({104, 64});
    face.draw(brush::glow(62, color::kPink.alpha(0.5)), {52, 38});
    face.draw(brush::pictogram(glyph, 38), {52, 39});
    return brush::looks(face.draw(brush::text(caption, style::caption(13).fit(100)), {52, 10}));
}

/// The face of the panel in one state: a coloured plate with a caption.
Picture face(Color base, std::string_view caption, const TextStyle& look, Point at) {
    Picture plate = brush::plate(kPanelFace, base, 16).framed(kPanel);
    return plate.draw(brush::text(caption, look), at);
}

Picture countdownFace(std::string_view caption, const TextStyle& look) {
    Picture plate = brush::well(kPanelFace, color::kNight, 16).framed(kPanel);
    brush::rim(plate, shape::box(Rect::around(plate.center(), kPanelFace.grown(-1.5)), 15));
    return plate.draw(brush::text(caption, look.fit(130)), {84, 45});
}

Point barPlace(int bar) {
    // Bars count from 1. Bar 1 is centred at 38 and bar 4 at 38 + 3 * 41 = 161; at a width of 36
    // this leaves 5 between neighbours.
    return {38 + (bar - 1) * 41, 21};
}

/// Four sockets that lead up to the mega bonus's box.
Picture barBackground() {
    Picture ground(kPanel);
    for (int bar = 1; bar <= 4; ++bar) {
        const Shape socket = shape::pill(Rect::around(barPlace(bar), kBar.grown(1)));
        ground.fill(socket, color::kBlack.alpha(0.6)).stroke(socket, color::kViolet, 1);
    }
    ground.draw(brush::pictogram("🎁", 21), {195, 22});
    return ground.draw(brush::text("MEGA", style::gold(11)), {225, 20});
}

Frames shineOver(const Picture& subject, int count) {
    // Half a frame is added to the time, 1/14 for seven frames, so the first picture already has
    // the shine on its way.
    return film(count, subject.size(),
                [&](Picture& frame, double time) { frame.draw(subject.sheen(time + 0.5 / count)); });
}

void paintPanel(const Node& root, const Folder& effects) {
    const Node panel = root.touchArea("middlePanel", kPanel, {400, kPanel.height / 2});
    // The panel starts 80 lower, which is more than its height of 68, so at first it is wholly
    // below the screen.
    panel.play(motion::slideIn({0, -80}), 0, kEntranceEnd);
    const Point middle = panel.center();
    panel.sprite("freecoins", countdownFace("FREE COINS IN", style::caption(17)), middle);
    panel.sprite("megacoins", countdownFace("MEGA BONUS IN", style::gold(17)), middle);
    panel.sprite("bar_background", barBackground(), middle);
    for (int bar = 1; bar <= 5; ++bar)
        panel.sprite(fmt::format("bar_{}", bar), brush::meter(kBar, color::kGreen), barPlace(bar));

    Picture collect = face(color::kGreen, "COLLECT BONUS", style::caption(19), {128, 48});
    for (const int x : {28, 228}) collect.draw(brush::coin(30).shadowed(2), {x, 26});
    panel.sprite("collect_regular", collect, middle);
    panel.sprite("number_background", brush::well({164, 27}), {128, 22});

    const Picture mega = face(color::kPink, "COLLECT\nMEGA BONUS", style::gold(23).fit(170, 52), {156, 34});
    const Picture box = brush::pictogram("🎁", 50);
    panel.sprite("collect_mega", mega, middle);
    panel.sprite("box", box, {42, 36});
    effects.frames("label/%d.png", shineOver(mega, 7));
    effects.frames("box/%d.png", film(9, {96, 96}, [&](Picture& frame, double time) {
                       // The small lead keeps the first frame from being empty: at time 0 the
                       // swell is already about 0.16, and it reaches 1 at 0.45.
                       const double swell = std::sin((time + 0.05) * kTurn / 2);
                       frame.draw(brush::rays(96), frame.center(), {.rotation = time * 40, .opacity = swell * 0.8});
                       frame.draw(box.sheen(time));
                       frame.draw(brush::sparkle(40), frame.at(0.66, 0.68), {.scale = swell, .rotation = time * 90});
                   }));
}

void paintVideoButton(const Folder& folder) {
    Picture button = face(color::kBlue, "WATCH A VIDEO", style::caption(19), {156, 48});
    button.draw(brush::pictogram("🎬", 44), {42, 35}).draw(brush::coin(24).shadowed(2), {106, 23});
    folder.save(brush::looks(button), "anniu1.png", "anniu2.png");

    const Picture spark = brush::sparkle(26);
    const std::array<Point, 6> places{{{18, 58}, {150, 10}, {236, 56}, {70, 14}, {128, 62}, {228, 16}}};
    folder.frames("lizi/%d.png",
                  film(24, kPanel,
                       [&](Picture& frame, double time) {
                           for (const Point place : places) {
                               // The time is moved on for each spark and carried to the next, so
                               // the six are spread evenly: the first is 1/6 ahead, the second
                               // 2/6, and the sixth has come round to where it began. The fmod
                               // keeps it below 1. A spark twinkles in the first half of its
                               // round, so about three are lit at once.
                               time = std::fmod(time + 1.0 / places.size(), 1);
                               drawPosed(frame, spark, place, motion::twinkle().during(0, 0.5)(time));
                           }
                       }),
                  0);
}

Picture giftBadge() {
    Picture badge({24, 24});
    brush::gloss(badge, shape::circle(badge.center(), 11), color::kRed);
    return badge.stroke(shape::circle(badge.center(), 11), color::kWhite, 1.5);
}

}  // namespace

void paintLobbyFooter(Studio& studio) {
    const Folder folder = studio.res("lobby/footer");
    const Folder effects = folder.sub("effect");
    effects.save("1.png", brush::glow(44).draw(brush::sparkle(38)));
    effects.save("2.png",
                 Picture({60, 62}).draw(brush::glow(60, color::kCream.alpha(0.55)), {30, 31}, {.stretch = {0.7, 1}}));

    const Node root = folder.layout("lobbyfooter.csb");
    const Node background = root.group("background");
    background.sprite("", wings()).anchor({0, 0});
    // The three buttons stand on the wings, clear of the notch in the middle.
    background.button("tournaments", iconButton("🏆", "TOURNAMENTS"), {70, 33});
    background.button("gifts", iconButton("🎁", "GIFTS"), {186, 33});
    background.button("leaderboard", iconButton("🏅", "LEADERBOARD"), {680, 33});
    background.play(motion::slideIn({0, -80}), 0, kEntranceEnd);
    paintPanel(root, effects);

    paintVideoButton(studio.res("ads/lobby"));
    studio.res("gift").save("tishi.png", giftBadge());
}

}  // namespace art

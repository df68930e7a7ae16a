/*
 * Builds the level-up dialog, which has two sides in one layout, and the star fountain that goes
 * with it. addSide makes what the sides have in common (entrance, exit, turning rays, lamps, coin
 * heaps and title) and returns the inner node, to which addLevelSide and addThemeSide add their
 * own parts. The sides lie at the same place and run on the same frames. Entrances finish before
 * kGlowFrom, repeating motions run from there to kGlowTo, and the exit follows.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

// The frames between which the dialog rests and glows. The last entrance, the star's explosion,
// ends at 76, and the exit starts at 255, so a repeating motion never meets either of them.
constexpr int kGlowFrom = 86, kGlowTo = 253;
constexpr Size kPanel{620, 296};
constexpr double kButtonRow = -156;

/// One of the two sides of the card that the dialog turns over.
Node addSide(const Node& root, const std::string& name, const std::string& content, Color base,
             std::string_view title) {
    // Entrance and exit are played on the outer group, so whatever is added to the returned face
    // moves along with them.
    const Node side = root.group(name, {400, 206}).play(motion::popIn(), 0, 22).play(motion::popOut(), 255, 285);
    side.group("guang").sunburst({}, 1000, kGlowFrom, kGlowTo);
    const Node face = side.group(content);
    showtime::marquee(face, kPanel, base, kGlowFrom, kGlowTo);
    showtime::coinHeaps(face, {290, -138}, {130, 76}, 24);
    showtime::dancingWord(face, title, style::headline(80), {0, 164}, {8, kGlowFrom + 4, kGlowTo});
    return face;
}

// Arrow and equal belong together: addReward tests the arrow alone and then uses both names, so a
// reward with an arrow needs an equal sign too.
struct Reward {
    const char* caption;
    Picture icon;
    const char* label;
    /// Absent for a reward that is not compared with its old value.
    const char* arrow = nullptr;
    const char* equal = nullptr;
};

void addReward(const Node& face, const Reward& reward, int row) {
    // Rows go down by 58 and enter 9 frames apart. Row 2 lies at 74 - 116 = -42, starts at frame
    // 44 and is in place at 62.
    const Point at{96, 74 - row * 58};
    const int entrance = 26 + row * 9;
    const auto enter = [&](const Node& node) { return node.play(motion::slideIn({120, 0}), entrance, entrance + 18); };

    Picture strip = well({352, 52}, kNight, 14);
    strip.draw(reward.icon, {30, 26});
    const Picture caption = text(reward.caption, style::body(16, kLilac).wrap(100, Align::Left));
    enter(face.sprite("", strip.draw(caption, {58, 26}, {.anchor = {0, 0.5}}), at));
    // The amount ends further left when a mark needs room: the mark is centred at 152 and reaches
    // 13 to either side, so it begins at 139, past the amount's end at 130.
    const double right = reward.arrow ? 130 : 162;
    // The fit is measured before the label is scaled by 0.66. With an arrow, 160 becomes about
    // 106, so the amount starts at 24 or later, clear of the caption, which ends at -18.
    const LabelStyle amount{.font = font::kGoldDigits, .align = Align::Right, .fit = right + 30};
    enter(face.label(reward.label, "", at + Point{right, 0}, amount).scale(0.66));
    if (!reward.arrow) return;

    // Both marks are made for the same spot and start hidden, so a row shows neither until one of
    // them is turned on.
    const Shape up = shape::polygon({{0, 14}, {13, -1}, {5, -1}, {5, -13}, {-5, -13}, {-5, -1}, {-13, -1}});
    const Shape equal = shape::box({-9, 2, 18, 5}, 1) + shape::box({-9, -7, 18, 5}, 1);
    const Point mark = at + Point{152, 0};
    enter(face.sprite(reward.arrow, emblem(up, style::caption(24).colored(shaded(0x5ce83a))), mark).hidden())
        .play(motion::bob(3).times(4), kGlowFrom, kGlowTo);
    enter(face.sprite(reward.equal, emblem(equal, style::caption(24).colored(kLilac)), mark).hidden());
}

void addLevelSide(const Node& root) {
    const Node face = addSide(root, "levelup", "node1", kPurple, "LEVEL UP!");
    constexpr Point kStar{-184, 12};
    face.sunburst(kStar, 290, kGlowFrom, kGlowTo);
    const Node badge = face.sprite("levelup", star(186).glowing(kGold, 8), kStar);
    badge.play(motion::slamIn() + motion::spin(-360), 20, 48).play(motion::pulse(0.06).times(2), kGlowFrom, kGlowTo);
    // A child of the star, so the number slams in, spins and pulses with it.
    badge.label("levelLabel", "", badge.center() + Point{0, -4}, {.size = 76, .outline = kBrown});
    face.explosion(star(30), kStar, 260, 38, 76, 14);

    addReward(face, {"Level-up bonus", coin(38), "bonusLabel"}, 0);
    addReward(face, {"Max bet\nper line", pictogram("🎰", 34), "maxBet", "arrow1", "denghao"}, 1);
    addReward(face, {"Special\nbonus", pictogram("🎁", 34), "coinsLabel", "arrow2", "denghao2"}, 2);

    constexpr Point kShareBox{-88, -98};
    // The frame adds an empty border of 7 around the box, so the button is larger than what is
    // seen.
    face.button("shareBtn", looks(well({30, 30}, kNight, 7).framed({44, 44})), kShareBox);
    face.sprite("isShare", tick(30), kShareBox + Point{3, 3}).hidden();
    face.label("scwf", "Share with friends", kShareBox + Point{26, 0}, {.align = Align::Left});
    face.button("claim", button({200, 58}, "CLAIM"), {0, kButtonRow})
        .play(motion::popIn(), 50, 70)
        .play(motion::pulse(0.06).times(3), kGlowFrom, kGlowTo);
    face.twinkles(Rect::around({0, 30}, kPanel), 10, kGlowFrom, kGlowTo);
}

void addThemeSide(const Node& root) {
    const Node face = addSide(root, "newgame", "node2", kBlue.darker(0.2), "NEW GAME!");
    const Node icon = face.group("iconNode", {0, 20}).play(motion::pulse(0.05).times(2), kGlowFrom, kGlowTo);
    icon.sunburst({}, 360, kGlowFrom, kGlowTo);
    icon.sprite("", plate({156, 156}, kPurple, 78).draw(pictogram("🎰", 80)));
    // Starts without a picture, on top of the plate with the slot machine, which is what shows
    // until the sprite gets one.
    icon.sprite("theme", Image{}).scale(1.36);
    for (const int side : {-1, 1}) {
        // The right-hand one (side 1) is scaled by -1 and so mirrored, and its sway has the
        // opposite sign, so the pair moves symmetrically.
        face.sprite("", pictogram("🎉", 96), {side * 190, 20})
            .scale(-side, 1)
            .play(motion::sway(side * 8).times(3), kGlowFrom, kGlowTo);
    }
    face.sprite("", text("You have unlocked a new slot machine!", style::caption(23)), {0, -90});
    face.button("later", button({150, 56}, "LATER", kOrange), {-105, kButtonRow});
    face.button("pin", button({200, 56}, "PLAY IT NOW"), {84, kButtonRow});
    face.twinkles(Rect::around({0, 30}, kPanel), 10, kGlowFrom, kGlowTo);
}

}  // namespace

void paintLevelUp(Studio& studio) {
    const Folder folder = studio.res("levelup");
    const Node root = folder.layout("levelup.csb");
    addLevelSide(root);
    addThemeSide(root);

    // Emitted from the middle of the screen, behind the panel.
    Particles fountain = particles::coinFountain();
    fountain.texture = star(48);
    fountain.area = {420, 120};
    fountain.angle = {90, 70};
    fountain.speed = {330, 110};
    fountain.gravity = {0, -330};
    // Start and end size are the same, so a star keeps its size for as long as it lives.
    fountain.startSize = fountain.endSize = {30, 14};
    fountain.maxParticles = 110;
    folder.save("res/levelup.plist", fountain);
}

}  // namespace art

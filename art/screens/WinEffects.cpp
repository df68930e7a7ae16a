/*
 * Builds three full-screen win shows as layouts and two coin showers as particle files. A show
 * starts with a root that holds the dimmed rays, gets a stage for its words and explosions, and
 * ends with a group where a badge can hang. The helpers time the exit back from the show's length,
 * so the same kFrames has to reach them all, or the parts would leave at different times.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

// The closing stretch of a show: with 230 frames, backdrop, stage and badge hook all leave from
// frame 214 to 230.
constexpr int kExitFrames = 16;

/// Dims the screen behind turning rays. Gives the root.
Node beginShow(Studio& studio, const std::string& name, int frames, Color light) {
    const Node root = studio.res(name).layout(name + ".csb");
    const Node ground = root.group("");
    ground.colorLayer("", kInk.alpha(0.74));
    ground.group("", kScreenCenter).scale(2.1).opacity(0.7).sunburst({}, 440, 0, frames, light);
    // The fades play on the group that holds both the dark layer and the rays, so these come and
    // go together while the root's other children keep their own timing.
    ground.play(motion::fadeIn(), 0, 10).play(motion::fadeOut(), frames - kExitFrames, frames);
    return root;
}

/// The holder of the words, in the middle of the screen, which bursts away at the end.
Node addStage(const Node& root, const std::string& name, int frames) {
    return root.group(name, kScreenCenter).play(motion::burst(1.6), frames - kExitFrames, frames);
}

/// Where a tournament hangs its badge of extra stars.
void addBadgeHook(const Node& parent, const std::string& name, Point at, int frames) {
    // The entrance ends at frame 54 and the exit takes the last 16, so a show needs at least 70
    // frames to keep the two apart.
    parent.group(name, at).play(motion::popIn(), 36, 54).play(motion::fadeOut(), frames - kExitFrames, frames);
}

void paintMegaWinEffect(Studio& studio) {
    constexpr int kFrames = 230;
    const Node stage = addStage(beginShow(studio, "megawin", kFrames, kPink), "Node_1", kFrames);
    const TextStyle look = style::headline(112, 0x5a129e).glowing(kPink.alpha(0.7));
    stage.sprite("", pictogram("👑", 84), {0, 142})
        .play(motion::dropIn(180), 24, 60)
        .play(motion::sway().times(3), 60, 210);
    showtime::coinHeaps(stage, {218, -84}, {170, 104}, 30);
    showtime::dancingWord(stage, "MEGA", look, {0, 52}, {2, 48, kFrames});
    showtime::dancingWord(stage, "WIN", look, {0, -54}, {16, 60, kFrames});
    stage.explosion(star(34), {}, 330, 14, 60, 18);
    stage.explosion(diamond(36), {-210, 70}, 150, 80, 122, 9);
    stage.explosion(diamond(36, kPink), {210, 70}, 150, 130, 172, 9);
    stage.twinkles(Rect::around({}, {520, 240}), 18, 40, kFrames);
    addBadgeHook(stage, "megawin", {0, -140}, kFrames);
}

void paintBigWinEffect(Studio& studio) {
    constexpr int kFrames = 170;
    const Node root = beginShow(studio, "bigwin", kFrames, kGold);
    const Node stage = addStage(root, "", kFrames);
    showtime::coinHeaps(stage, {150, -62}, {190, 104}, 22);
    showtime::dancingWord(stage, "BIG WIN", style::headline(112).glowing(kOrange.alpha(0.7)), {0, 30},
                          {2, 44, kFrames});
    stage.explosion(star(30), {}, 300, 14, 58, 16);
    stage.twinkles(Rect::around({0, 20}, {520, 150}), 14, 36, kFrames);
    // Hung from the root and not from the stage, so the place needs the screen's centre added, and
    // the hook takes no part in the stage's burst.
    addBadgeHook(root, "bigwin", kScreenCenter + Point{0, -128}, kFrames);
}

void paintFiveOfAKindEffect(Studio& studio) {
    constexpr int kFrames = 150;
    const Node stage = addStage(beginShow(studio, "5ofakind", kFrames, kSky), "Node_1", kFrames);
    const Picture piece = star(52).shadowed();
    for (int place = -2; place <= 2; ++place) {
        // The stars enter from left to right, five frames apart, at 14, 19, 24, 29 and 34. The
        // last one finishes its flip at frame 110, well before the exit starts at 134.
        const int entrance = 24 + 5 * place;
        // The square of the place bends the row into an arch: heights run 84, 105, 112, 105, 84,
        // and the tilt follows from -20 to 20.
        stage.sprite("", piece, {place * 66, 112 - place * place * 7})
            .rotation(place * 10)
            .play(motion::popIn(), entrance, entrance + 16)
            .play(motion::flip(), entrance + 46, entrance + 76);
    }
    stage.sprite("", text("5", style::headline(170, 0x123f9e).glowing(kSky.alpha(0.7))), {-206, 0})
        .play(motion::slamIn(), 0, 18)
        .play(motion::pulse().times(3) + motion::shine(), 30, kFrames - kExitFrames);
    showtime::dancingWord(stage, "OF A KIND", style::headline(72, 0x123f9e), {66, 0}, {8, 50, kFrames});
    stage.explosion(sparkle(34), {-206, 0}, 200, 10, 50);
    stage.twinkles(Rect::around({}, {520, 130}), 10, 36, kFrames);
    addBadgeHook(stage, "Sprite_1", {0, -100}, kFrames);
}

/// Both start in the middle of the screen and are quick, for the game removes them 0.8 s after they stop.
void paintShowers(const Folder& folder) {
    // One object is saved twice. Whatever is not set again after the first save carries over, so
    // both files share life, angle, gravity and end size, and a change to those here reaches the
    // front shower too.
    Particles coins = particles::coinFountain();
    coins.maxParticles = 60;
    coins.life = {0.95, 0.1};
    coins.area = {160, 40};
    coins.angle = {90, 180};
    coins.speed = {620, 140};
    coins.gravity = {0, -420};
    coins.startSize = {14, 4};
    coins.endSize = {66, 14};
    folder.save("big_win_particle_b.plist", coins);

    // Fewer in front, and from all over, so that the words stay legible.
    coins.maxParticles = 30;
    coins.area = {560, 240};
    coins.speed = {480, 120};
    coins.startSize = {6, 2};
    folder.save("big_win_particle_f.plist", coins);
}

}  // namespace

void paintWinEffects(Studio& studio) {
    paintMegaWinEffect(studio);
    paintBigWinEffect(studio);
    paintFiveOfAKindEffect(studio);
    paintShowers(studio.res("theme"));
}

}  // namespace art

/*
 * Paints the Haunted machine, its graveyard scene for choosing free spins, and drifting spirits.
 * paintHaunted builds the Machine from describe() and animates the scatter and wild from sheets.
 * paintGraveyard then saves a backdrop, three tomb buttons, four prize pictures and a reveal
 * layout in the scattergame folder, while paintSpirits writes two particle files to the machine's
 * own folder.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kEctoplasm{0x7dff9b};
constexpr Color kPumpkin{0xe8650f};
constexpr Color kDusk{0x34205e};

// The help text names the prizes 8, 10, 15 and 20, which paintGraveyard paints from a list of its
// own, so the two have to be kept in step.
MachineArt describe() {
    return {
        .name = "Haunted",
        .title = "Haunted Night",
        .mascot = "👻",
        .dx = 47,
        .palette =
            {.main = kDusk, .accent = kPumpkin, .reels = 0x14122b, .freeReels = 0x0c2c1d, .trim = metal(0x9d93c4)},
        .scenery = {.sky = vertical({0x060418, 0x201450, 0x2c5a5c}),
                    .pattern = Pattern::Clouds,
                    .land = Land::Forest,
                    .ground = 0x0a0a1c,
                    .light = 0xcfeed0,
                    .orbAt = {752, 262},
                    .orbRadius = 36,
                    .props = {{"🏚️", {46, 140}, 100},
                              {"🪦", {738, 112}, 54},
                              {"🪦", {778, 128}, 42, false, 10},
                              {"🎃", {26, 86}, 38, true},
                              {"🦇", {760, 258}, 40, false, -12},
                              {"🦇", {60, 250}, 32, false, 14},
                              {"🦇", {26, 280}, 22},
                              {"🕸️", {778, 386}, 70}}},
        .posts = Posts::Stone,
        .tile = Tile::Arch,
        .royals = Royals::Script,
        .symbols = {{"0", "🧛", 0x9c1230},
                    {"1", "🧙‍♀️", kPurple},
                    {"2", "🧟", 0x3f7a2a},
                    {"3", "💀", 0x2a4f8f},
                    {"4", "🕯️", 0x7a3d14},
                    {"5", "A", kOrange},
                    {"6", "K", kViolet},
                    {"7", "Q", kGreen},
                    {"8", "J", kSky},
                    {"9", "10", kPink},
                    {"w", "👻", 0x13936a},
                    oversizeCaptioned({"s", "🎃", kPurple}, "SCATTER")},
        .features =
            {{"w", "WILD", "The ghost haunts reels 2 to 5 and stands in for every symbol but scatter and diamond."},
             {"s", "THE GRAVEYARD",
              "Scatters on reels 1, 3 and 5 open the graveyard: pick a tomb to find 8, 10, 15 or 20 free spins."},
             {"w", "FREE SPINS", "Many more ghosts walk during free spins, and three scatters let you pick again."}},
        .music = {.scale = Scale::HarmonicMinor,
                  .lead = Timbre::MusicBox,
                  .backing = Timbre::Organ,
                  .root = 57,
                  .tempo = 100,
                  .seed = 19},
    };
}

Picture tomb(const char* carving) {
    Picture stone(Size{150, 190});
    // A tombstone outline: the full box is rounded by half its width, which makes the top a half
    // circle, and a plain box over the lower half squares off the foot. This works while the area
    // is at least as tall as it is wide. Here, 120 by 170, the radius is 60 and the plain box is
    // 85 high, enough to cover the lower curves.
    const auto slab = [](Rect area) {
        return shape::box({area.x, area.y, area.width, area.height / 2}) + shape::box(area, area.width / 2);
    };
    stone.fill(slab({15, 14, 120, 170}), vertical({0xb9b6d0, 0x6c6a8c, 0x3b3a58}));
    // The embossing comes before the carving, the lettering and the plinth, so it shapes the bare
    // slab alone. The result has to be assigned back to take effect.
    stone = stone.embossed(5);
    stone.draw(brush::emoji(carving, 62).toned(0x77759a).shadowed(1.5), {75, 128});
    stone.draw(brush::text("R.I.P.", style::body(28, 0x211d3a).in(Face::Slab)), {75, 66});
    // The plinth spans y = 4 to 28 and is drawn over the slab, whose foot is at 14, so the stone
    // seems to stand in it.
    stone.fill(shape::box({4, 4, 142, 24}, 5), shaded(0x55537a));
    // The glow comes last so that it surrounds slab and plinth together.
    return stone.glowing(kEctoplasm.alpha(0.55), 9);
}

void paintGraveyard(const Machine& machine) {
    const Folder files = machine.folder().sub("scattergame");
    Picture yard = machine.landscape();
    // Only the crown of this wide ellipse shows. It peaks at y = 120 in the middle, x = 400, and
    // falls to about 81 at x = 0 and x = 800, which gives a low hill.
    yard.fill(shape::ellipse({-150, -130, 1100, 250}), vertical({0x24463c, 0x070712, 0x070712}));
    yard.draw(brush::pictogram("🏚️", 120), {70, 165}).draw(brush::pictogram("🦇", 56), {745, 262});
    for (double x : {50, 300, 500, 750}) yard.draw(brush::pictogram("🎃", 50), {x, 52});
    yard.draw(brush::ribbon({420, 72}, "The Graveyard", kPumpkin), {400, 396});
    yard.draw(brush::text("Pick a tomb to find your free spins!", style::caption(24)), {400, 334});

    const Node root = files.layout("gameScene.csb").event(20, "ready");
    const Node panel = root.group("Panel_1");
    panel.sprite("", files.save("yard.jpg", yard), kScreenCenter);
    panel.particles("", particles::embers({800, 20}, kEctoplasm), {400, 60});
    int number = 0;
    for (const char* carving : {"🦇", "💀", "🕷️"}) {
        // Raised before it is used, so the buttons are btn_1 to btn_3, centred at x = 200, 400 and
        // 600.
        ++number;
        panel.button(fmt::format("btn_{}", number), brush::looks(tomb(carving)), {200 * number, 185});
    }
    // Two separate stretches of one timeline, with frames 25 to 30 between them: the scene appears
    // in the first and disappears in the second. The ready event at frame 20 falls inside the
    // first.
    panel.play(motion::fadeIn(), 0, 25).play(motion::fadeOut(), 30, 40);

    // Overwritten on each pass, so after the loop it holds the last picture saved, the one for 20
    // spins. Reordering the list changes which picture the reveal layout is built with.
    Image shown;
    for (int spins : {8, 10, 15, 20}) {
        Picture prize(Size{170, 220});
        prize.draw(brush::pictogram("👻", 104), {85, 160});
        prize.draw(brush::text(std::to_string(spins), style::headline(76, kDusk)), {85, 78});
        prize.draw(brush::text("FREE SPINS", style::gold(26).fit(160)), {85, 22});
        shown = files.save(fmt::format("{}freespin.png", spins), prize);
    }
    const Node reveal = files.layout("itemAction.csb");
    // Rays and prize pop in over the same 15 frames, so they arrive as one.
    reveal.light("", brush::rays(300, kEctoplasm)).play(motion::popIn() + motion::spin(40), 0, 15);
    reveal.particles("", particles::burst(kEctoplasm));
    reveal.sprite("10freespin", shown).play(motion::popIn(), 0, 15);
}

void paintSpirits(const Folder& files) {
    Particles wisps = particles::embers({90, 20}, kEctoplasm);
    wisps.life = {3.5, 1};
    wisps.speed = {90, 25};
    wisps.gravity = {};
    files.save("freespin01.plist", wisps);

    // A copy taken after the wisps are tuned: the ghosts inherit their life, speed and cleared
    // gravity, and the changes below leave the wisps untouched. A later change to the wisps'
    // motion therefore reaches the ghosts too.
    Particles ghosts = wisps;
    ghosts.texture = brush::emoji("👻", 40);
    // At most four at a time, as these are far larger than sparks and would crowd the screen.
    ghosts.maxParticles = 4;
    ghosts.startSize = {26, 6};
    ghosts.endSize = {48, 8};
    ghosts.startColor = kWhite;
    // The end colour is fully transparent, so a ghost fades away as it grows from about 26 to 48
    // instead of vanishing at once.
    ghosts.endColor = kEctoplasm.alpha(0);
    files.save("freespin02.plist", ghosts);
}

}  // namespace

void paintHaunted(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateSheet("scatter_notify/scatter_notify", "scatter_notify_%d.png", "s", Cue::Notify, 18);
    machine.animateSheet("scatter/scatter", "scatter_%d.png", "s", Cue::Win, 36);
    machine.animateSheet("wild/wild", "wild_%d.png", "w", Cue::Win, 36);
    paintGraveyard(machine);
    paintSpirits(machine.folder());
}

}  // namespace art

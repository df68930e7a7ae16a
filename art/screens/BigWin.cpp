/*
 * Paints the win celebrations as two animated layouts, one with three tiers of win and one for the
 * jackpot, and the particle showers beside them. Both layouts are built the same way: addTier
 * makes a title with its light and treasure, then fireworks, the amount's plate and a flash are
 * laid over it. The parts of a layout share one Ending, which says when the idle motion stops and
 * when the closing runs.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

/// The later stages of a win start again at this frame, so the title's entrance lies after it and the plate's before.
constexpr int kTitleEntrance = 33;
constexpr Point kTitlePosition{400, 268};
// Order and number count: the gem showers are numbered by position, so a sixth colour would add
// baoshi8.plist, and in hoard a gem at x 190, the very edge of the picture.
constexpr std::array<Color, 5> kGemColors{0x45c4ff, 0xff3d5e, 0x3fe06a, 0xc060ff, 0xffd23d};

struct Tier {
    const char* name;
    const char* title;
    TextStyle lettering;
    Color light;
    /// Above the title, and to both sides of the amount.
    Picture crest;
    Picture treasure;
};

struct Ending {
    int lastFrame;
    int closingFrom;
    int closingTo;
};

Picture starCrest(int stars) {
    Picture crest(Size{300, 84});
    // From the outside in, so that the larger inner stars overlap the outer ones. Five stars give
    // step 2 with size 40 at 112 from the middle and 14 lower, step 1 with size 56 at 56, and step
    // 0 with size 72. An even number gives as many as the next odd one.
    for (int step = stars / 2; step >= 0; --step) {
        for (const int side : {-1, 1}) {
            crest.draw(star(72 - step * 16), crest.center() + Point{side * step * 56, -step * step * 3.5},
                       {.rotation = side * step * 12.0});
        }
    }
    return crest;
}

Picture hoard(const Picture& prize, bool withGems) {
    Picture heap(Size{190, 170});
    heap.draw(prize, heap.at(0.5, 0.6)).draw(coinPile({186, 84}, 34), heap.at(0.5, 0.26));
    if (!withGems) return heap;
    Dice dice(4);
    for (std::size_t i = 0; i < kGemColors.size(); ++i) {
        heap.draw(diamond(32, kGemColors[i]), {30 + i * 32, dice.between(18, 48)}, {.rotation = dice.between(-30, 30)});
    }
    return heap;
}

void addTier(const Node& root, const Tier& tier, Ending ending) {
    const int last = ending.lastFrame;
    const Node title = root.group(tier.name, kTitlePosition);
    title.play(motion::burst(1.6), ending.closingFrom, ending.closingTo);

    const Node sky = title.group("", {0, -20}).play(motion::popIn(), kTitleEntrance, kTitleEntrance + 24);
    sky.light("", glow(256, tier.light.alpha(0.8))).scale(4.4, 2.6).play(motion::blink(0.6).times(9), 70, last);
    // Sunburst and rays turn from frame 0 through the closing, so a stage that starts again at
    // kTitleEntrance finds them already moving.
    sky.sunburst({}, 1100, 0, ending.closingTo, tier.light.lighter(0.25));
    sky.light("", rays(400, kCream.alpha(0.55), 9)).scale(1.9).play(motion::spin(-120), 0, ending.closingTo);

    for (const int side : {-1, 1}) {
        const Node treasure = title.sprite("", tier.treasure, {side * 300, -112});
        treasure.play(motion::slideIn({side * 220, 0}), 56, 80).play(motion::pulse(0.05).times(8), 90, last);
    }
    title.sprite("", tier.crest, {0, 92}).play(motion::dropIn(160), 62, 100).play(motion::bob(4).times(5), 100, last);
    showtime::dancingWord(title, tier.title, tier.lettering, {0, 4}, {kTitleEntrance, 110, last});
    title.explosion(star(44), {}, 400, 66, 116, 18);
    title.twinkles({-300, -50, 600, 120}, 10, 76, last);
}

void addFireworks(const Node& root, Ending ending) {
    Dice dice(7);
    const Node sky = root.group("");
    // A shot takes 44 frames and the next starts after 42, so two overlap briefly, and the
    // condition admits only shots that end by lastFrame. With 598 that makes ten, the last from
    // 518 to 562.
    for (int frame = 140, shot = 0; frame + 44 <= ending.lastFrame; frame += 42, ++shot) {
        const Point at{400 + (shot % 2 ? 1 : -1) * dice.between(190, 340), dice.between(300, 380)};
        sky.explosion(sparkle(44, kGemColors.at(shot % kGemColors.size()).lighter(0.3)), at, 100, frame, frame + 44);
    }
}

/// The game writes the amount 10 points above the middle, at one size whatever its length: fifteen characters fit.
void addAmountPlate(const Node& root, Color base, Ending ending) {
    Picture picture(Size{684, 120});
    // The picture's middle is at y 60 and the body's at 70, so the body runs from 21 to 119 and
    // just fits the height of 120.
    const Rect body = Rect::around(picture.center() + Point{0, 10}, {680, 98});
    picture.draw(plate(body.size(), base, 26), body.center()).draw(well(body.size().grown(-19)), body.center());
    const Node holder = root.sprite("zituo", picture, {400, 136});
    // The entrance ends at frame 30, before the frame at which later stages start, so they find
    // the plate in place.
    holder.play(motion::popIn(), 6, kTitleEntrance - 3).play(motion::popOut(), ending.closingTo - 24, ending.closingTo);
    showtime::chaseLights(holder, body.inset(12), kTitleEntrance, ending.lastFrame);
}

void addFlash(const Node& root) {
    root.light("", glow(128, kWhite), kTitlePosition).scale(6).showDuring(64, 90).play(motion::burst(2.4), 64, 90);
}

void paintTiers(const Folder& folder) {
    constexpr Ending kEnding{598, 600, 630};
    const Node root = folder.layout("superbigwin.csb");
    addTier(root,
            {"bigwin1", "BIG WIN", style::headline(124), kOrange, starCrest(3), hoard(pictogram("💰", 110), false)},
            kEnding);
    addTier(
        root,
        {"megawin", "MEGA WIN", style::headline(112, 0x6a0fa8), kPink, starCrest(5), hoard(pictogram("🏆", 116), false)},
        kEnding);
    addTier(
        root,
        {"superwin", "SUPER WIN", style::headline(108, 0x0c3fa8), kBlue, pictogram("👑", 92), hoard(diamond(120), true)},
        kEnding);
    addFireworks(root, kEnding);
    addAmountPlate(root, kRed, kEnding);
    addFlash(root);
}

void paintJackpot(const Folder& folder) {
    constexpr Ending kEnding{530, 596, 630};
    const Node root = folder.layout("jackpot.csb");
    addTier(root,
            {"title", "JACKPOT", style::headline(126), kRed.mixed(kOrange, 0.3), pictogram("👑", 92),
             hoard(pictogram("💰", 110), true)},
            kEnding);
    addFireworks(root, kEnding);
    // Fills the frames between the end of the idle motion at 530 and the closing at 596.
    root.explosion(coin(52), kTitlePosition, 460, 530, 596, 24);
    addAmountPlate(root, kPurple, kEnding);
    addFlash(root);
}

void paintShowers(const Folder& folder) {
    Particles stars = particles::falling(star(22).glowing(kGold, 5));
    stars.maxParticles = 28;
    stars.speed = {150, 50};
    stars.life = {3, 0.2};
    folder.save("xing.plist", stars);
    // The showers fall in front of the amount, which has to stay readable.
    Particles coins = particles::coinRain();
    coins.maxParticles = 36;
    coins.startSize = coins.endSize = {32, 8};
    folder.save("jinbi.plist", coins);
    for (std::size_t i = 0; i < kGemColors.size(); ++i) {
        // Copied after the coins are tuned, so the gems fall alike and differ in texture and
        // number: baoshi3 holds up to 3, baoshi7 up to 7.
        Particles gems = coins;
        gems.texture = diamond(38, kGemColors[i]).framed({40, 40});
        gems.maxParticles = 3 + static_cast<int>(i);
        folder.save(fmt::format("baoshi{}.plist", i + 3), gems);
    }
}

}  // namespace

void paintBigWin(Studio& studio) {
    const Folder folder = studio.res("supperbigwin");
    paintTiers(folder);
    paintJackpot(folder);
    paintShowers(folder);
    folder.save("cha.png", closeButton(44).normal);
}

}  // namespace art

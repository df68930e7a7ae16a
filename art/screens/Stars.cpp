/*
 * Paints the star awards: a small badge, a dialog, and the lit stars that belong on both, saved in
 * the "star" folder. The two backs hold empty sockets while the stars are files of their own, so
 * that each can be lit separately. Sockets and stars are sized from the same constants, which
 * keeps them matched when one changes.
 */
#include <fmt/format.h>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr int kStars = 3;
constexpr double kBadgeStar = 25;
constexpr double kDialogStar = 96;
// One colour per star: paintStars reads entry `number - 1`, so star 1 takes the first and star 3
// the gold.
constexpr std::array<Color, kStars> kMetals{0xff9c4a, 0xd5e4f5, kGold};

/// The empty place of a star.
Picture socket(double diameter) {
    const Picture shape = star(diameter);
    // The outline grows with the star: 1.025 for the badge's 25, 2.8 for the dialog's 96.
    return shape.silhouette(vertical({kInk, kNight})).outlined(kViolet.alpha(0.8), diameter / 40 + 0.4);
}

Picture badgeBack() {
    Picture back = plate({88, 58}, kPurple, 16);
    for (const Point place : {Point{-25, 5}, Point{0, 10}, Point{25, 5}})
        back.draw(socket(kBadgeStar), back.center() + place);
    return back.draw(text("STARS", style::gold(14)), back.center() + Point{0, -15});
}

Picture dialogBack() {
    Picture back({540, 380});
    const Point middle = back.center();
    back.draw(panel({530, 320}), middle + Point{0, -6});
    back.draw(ribbon({320, 62}, "Star Wins"), middle + Point{0, 152});
    back.draw(well({330, 30}, kNight, 15), middle + Point{0, 100});
    for (int place = -1; place <= 1; ++place) {
        // Wells 150 wide stand 160 apart. The socket sits 16 above the middle of its well, which
        // leaves 11 free above it and 43 beneath.
        back.draw(well({150, 150}, kNight, 16), middle + Point{160 * place, 0});
        back.draw(socket(kDialogStar), middle + Point{160 * place, 16});
    }
    return back.draw(text("Win that much in a single spin to light a star!", style::body(16, kLilac)),
                     middle + Point{0, -93});
}

/// Without side margins, so that it can stand in a line with a number.
Picture word(std::string_view letters, const TextStyle& look, double gap) {
    const Picture lettering = text(letters, look);
    // The margins are cut at the sides alone; the full height of the lettering stays.
    return lettering.framed({lettering.trimmed().width() + gap, lettering.height()});
}

}  // namespace

void paintStars(Studio& studio) {
    const Folder folder = studio.res("star");
    folder.save("star_back.png", badgeBack().shadowed(4));
    for (int number = 1; number <= kStars; ++number) {
        const Color metal = kMetals.at(number - 1);
        // Two larger than its socket, so that it reaches a little past the edge all round.
        folder.save(fmt::format("star{}.png", number), star(kBadgeStar + 2));
        folder.save(fmt::format("star{}_light.png", number), glow(70, metal).draw(rays(76, kCream, 10)));
        folder.save(fmt::format("dialog_star{}.png", number),
                    rays(146, metal).draw(star(kDialogStar + 4).glowing(metal)).draw(sparkle(30), {94, 96}));
    }
    folder.save("back.png", dialogBack());
    folder.save(button({150, 46}, "OKAY"), "Okay.png", "Okay_press.png");
    folder.save("earned.png", text("EARNED", style::caption(21).colored(shaded(kGreen.lighter(0.4)))));
    folder.save("need.png", word("NEED $", style::caption(16), 0));
    folder.save("k.png", word("K", style::gold(18), 0));
    folder.save("m.png", word("M", style::gold(18), 0));
}

}  // namespace art

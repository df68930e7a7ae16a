/*
 * Paints the small square portraits of the practice player and friends into the server's folder,
 * and a neutral silhouette into the game's own resources. File names come from the friends'
 * records, so faces and friends are matched by index.
 */
#include "art/kit/Kit.h"
#include "native/services/PracticeFriends.h"

namespace art {
namespace {

constexpr Size kPortrait{50, 50};
// The size follows the list of friends: a surplus face fails to compile, but a missing one leaves
// a null pointer that `portrait` cannot take.
constexpr std::array<const char*, native::kPracticeFriends.size()> kFaces{"🦊", "🐻", "🐰",    "🐯", "🐨", "🐸",
                                                                          "🐼",    "🐵", "🦄", "🐶", "🐱", "🦁"};
constexpr std::array kGrounds{color::kTeal,  color::kSky,    color::kPink,  color::kBlue,
                              color::kGreen, color::kOrange, color::kViolet};

Picture portrait(std::string_view face, Color ground) {
    return Picture(kPortrait).fill(radial({ground.lighter(0.5), ground})).draw(brush::pictogram(face, 38));
}

Picture silhouette() {
    // The ellipse starts below the picture, so only its top shows, as shoulders reaching up to 19,
    // just under the head.
    return Picture(kPortrait)
        .fill(shaded(color::kPurple))
        .fill(shape::circle({25, 31}, 10), color::kLilac)
        .fill(shape::ellipse(Rect(7, -16, 36, 35)), color::kLilac);
}

}  // namespace

/// The members of the practice social network, and whoever has no picture.
void paintPortraits(Studio& studio) {
    studio.res().save("fb_default_statue.jpg", silhouette());
    studio.res().save("touxiang.png", silhouette());
    studio.server().save(native::kPracticePlayer.picture(), portrait("😎", color::kRed));
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        studio.server().save(native::kPracticeFriends[i].picture(), portrait(kFaces[i], kGrounds[i % kGrounds.size()]));
    }
}

}  // namespace art

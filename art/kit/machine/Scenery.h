#pragma once

#include <string>

#include "art/kit/Brushes.h"

namespace art {

/// An emoji, or any picture in its place: `brush::diamond(90)`, `brush::emoji("🦁", 90).toned(color::kGold)`.
class Figure {
public:
    Figure(const char* glyph = "") : glyph_(glyph) {}
    Figure(Picture painted) : painted_{std::move(painted)} {}

    bool empty() const { return glyph_.empty() && painted_.empty(); }
    /// Plain letters or digits, such as "A" or "10", or nothing when it is a picture.
    std::string letters() const;
    /// Edged and shadowed, within a square of `size`.
    Picture draw(double size) const;

private:
    std::string glyph_;
    Frames painted_;
};

/// What fills the sky.
enum class Pattern { None, Rays, Stars, Clouds, Scales, Bubbles, Harlequin, Bricks, Aurora, Curtain, Spotlights };
/// What stands against it.
enum class Land { None, Hills, Mountains, Dunes, Sea, Forest, City, Pyramids, Floor };

struct Prop {
    Figure figure;
    Point at;
    double size = 80;
    /// Also stands, mirrored, at the other side of the screen.
    bool paired = false;
    double rotation = 0;
};

/// A full-screen view. Beside the reels only x 0 to 100 and 700 to 800, y 66 to 408, can be seen, and icons cover
/// the upper corners: put the main props low.
struct Scenery {
    Fill sky = vertical({color::kNight, color::kPurple});
    Pattern pattern = Pattern::Rays;
    Land land = Land::None;
    Color ground = color::kNight;
    /// The colour of the pattern, of the haze over the land and of the orb.
    Color light = color::kCream;
    /// A sun or a moon, when its radius is above 0.
    Point orbAt{745, 290};
    double orbRadius = 0;
    std::vector<Prop> props;
};

/// Sky and land without the props.
Picture landscape(const Scenery& scenery);
void drawProps(Picture& canvas, const Scenery& scenery);

}  // namespace art

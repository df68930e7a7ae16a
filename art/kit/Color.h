#pragma once

#include <cmath>
#include <vector>

namespace art {

/// Components from 0 to 1, not premultiplied. Written as 0xRRGGBB wherever one is expected.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    constexpr Color() = default;
    constexpr Color(int rgb)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(1) {}

    constexpr Color alpha(double opacity) const {
        Color result = *this;
        result.a = opacity;
        return result;
    }
    constexpr Color mixed(Color other, double share) const {
        Color result;
        result.r = std::lerp(r, other.r, share);
        result.g = std::lerp(g, other.g, share);
        result.b = std::lerp(b, other.b, share);
        result.a = std::lerp(a, other.a, share);
        return result;
    }
    /// Towards white and towards black, by a share from 0 to 1. Both keep the colour rich on the way.
    Color lighter(double share) const;
    Color darker(double share) const;
};

/// A flat colour, or a gradient that is stretched over the shape it fills.
struct Fill {
    enum class Kind { Vertical, Horizontal, Radial };
    struct Stop {
        double at;
        Color color;
    };

    Kind kind = Kind::Vertical;
    std::vector<Stop> stops;

    Fill() = default;
    Fill(Color flat) : stops{{0, flat}} {}
    Fill(int rgb) : Fill(Color(rgb)) {}
    Fill(Kind direction, std::vector<Stop> colors) : kind(direction), stops(std::move(colors)) {}
};

/// Evenly spaced colours: top to bottom, left to right, centre to edge.
Fill vertical(std::initializer_list<Color> colors);
Fill horizontal(std::initializer_list<Color> colors);
Fill radial(std::initializer_list<Color> colors);

/// Polished metal of any hue, with a horizon across its middle.
Fill metal(Color base);
/// Light at the top, deep at the bottom.
Fill shaded(Color base);
Fill gold();
Fill silver();

/// The palette that all screens share: purple and gold, and the colours of buttons.
namespace color {
inline constexpr Color kClear{};
inline constexpr Color kWhite{0xffffff};
inline constexpr Color kBlack{0x000000};
inline constexpr Color kInk{0x1c0a30};
inline constexpr Color kNight{0x2a0f55};
inline constexpr Color kPurple{0x6528b8};
inline constexpr Color kViolet{0x9a45e8};
inline constexpr Color kLilac{0xdcc6ff};
inline constexpr Color kGold{0xffc531};
inline constexpr Color kCream{0xfff4cc};
inline constexpr Color kBrown{0x47200a};
inline constexpr Color kGreen{0x3fbb22};
inline constexpr Color kTeal{0x12b0ae};
inline constexpr Color kBlue{0x2585ee};
inline constexpr Color kSky{0x6fd4ff};
inline constexpr Color kOrange{0xf5861a};
inline constexpr Color kRed{0xdc2438};
inline constexpr Color kPink{0xf0459f};
inline constexpr Color kGrey{0x8b8898};
}  // namespace color

}  // namespace art

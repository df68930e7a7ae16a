/*
 * Computes light and edge effects pixel by pixel and returns them as new pictures. Effects that
 * depend on neighbouring pixels first copy a channel into a Plane of floats, blur it or turn it
 * into distances there, and read it back while eachPixel walks the picture. Colours travel
 * premultiplied from unpack to pack, which restores that rule when an effect overshoots. Shadow,
 * glow and outline enlarge the canvas first, build a layer from the enlarged picture and draw it
 * behind.
 */
#include <algorithm>
#include <array>

#include "art/kit/Picture.h"

namespace art {
namespace {

constexpr int kAlphaShift = 24;

/// One channel of a picture, from 0 to 1.
struct Plane {
    int columns;
    int rows;
    std::vector<float> values;

    explicit Plane(const Picture& picture, int shift = kAlphaShift)
        : columns(picture.columns()), rows(picture.rows()), values(picture.pixels().size()) {
        std::ranges::transform(picture.pixels(), values.begin(),
                               [shift](std::uint32_t pixel) { return (pixel >> shift & 255) * (1 / 255.0f); });
    }

    // Coordinates past the border read the nearest edge pixel, so callers may ask for x - 1 or y +
    // 1 unchecked.
    float at(int x, int y) const {
        return values[std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1)];
    }

    /// Two box blurs each way: close to a Gaussian, at a cost that does not grow with the reach.
    Plane& blur(double reach) {
        // In pixels: a reach of 6 gives radius 3, a box 7 wide. Even a reach of 0 still blurs with
        // radius 1.
        const int radius = std::max(1, static_cast<int>(reach / 2));
        std::vector<float> turned(values.size());
        // A pass turns rows into columns, so width and height trade places. Four passes blur twice
        // along each axis and leave the plane upright; an odd number would leave it transposed.
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = 0; y < rows; ++y) blurRow(values.data() + y * columns, turned.data() + y, radius);
            values.swap(turned);
            std::swap(columns, rows);
        }
        return *this;
    }

    /// Writes the row as a column, so that the next pass runs the other way.
    void blurRow(const float* row, float* column, int radius) const {
        const float share = 1.0f / (2 * radius + 1);
        const int last = columns - 1;
        float sum = 0;
        // The first window repeats the edge pixel on its left. From then on a step only adds the
        // value that enters and drops the one that leaves.
        for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, last)];
        for (int x = 0; x <= last; ++x) {
            column[x * rows] = sum * share;
            sum += row[std::min(x + radius + 1, last)] - row[std::max(x - radius, 0)];
        }
    }

    /// Turns coverage into the distance from what is covered, in pixels.
    Plane& measureDistance() {
        // The uncovered share of an edge pixel becomes its starting distance, 0.75 giving 0.25, so
        // soft edges stay smooth.
        for (float& value : values) value = value > 0.3f ? 1 - value : 1e6f;
        for (int pass = 0; pass < 2; ++pass) {
            // One sweep carries distances down from the rows above. Reversing the values turns the
            // plane by 180 degrees, so the second sweep covers the other direction and the second
            // reversal sets it upright again. The outermost columns keep their starting values,
            // which keeps x - 1 and x + 1 inside the row.
            for (int y = 1; y < rows; ++y) {
                float* row = values.data() + y * columns;
                const float* above = row - columns;
                for (int x = 1; x < columns - 1; ++x) {
                    const float straight = std::min(row[x - 1], above[x]) + 0.96f;
                    // Two across and one down from a covered pixel comes to 0.96 + 1.37 = 2.33,
                    // close to the true 2.24.
                    row[x] = std::min({row[x], straight, std::min(above[x - 1], above[x + 1]) + 1.37f});
                }
            }
            std::ranges::reverse(values);
        }
        return *this;
    }
};

/// Premultiplied, from 0 to 255.
struct Pixel {
    float r, g, b, a;

    float brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

// Colours are capped at alpha, not at 255, to stay valid premultiplied values: red 130 under alpha
// 100 is stored as 100.
std::uint32_t pack(Pixel pixel) {
    const float alpha = std::clamp(pixel.a, 0.0f, 255.0f);
    // Never negative, so adding a half rounds; a call per channel would slow every picture down.
    const auto byte = [alpha](float part) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint32_t>(std::clamp(part, 0.0f, alpha) + 0.5f);
    };
    return byte(alpha) << kAlphaShift | byte(pixel.r) << 16 | byte(pixel.g) << 8 | byte(pixel.b);
}

Pixel unpack(std::uint32_t pixel) {
    const auto part = [pixel](int shift) { return static_cast<float>(pixel >> shift & 255); };
    return {part(16), part(8), part(0), part(kAlphaShift)};
}

// `share` is not limited to 0 to 1; beyond 1 the result moves past `to`, which sharpening relies
// on.
Pixel mix(Pixel from, Pixel to, float share) {
    const auto part = [share](float a, float b) { return a + (b - a) * share; };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

// Premultiplies by `alpha` alone and does not read the colour's own alpha; haze multiplies that in
// itself.
Pixel covering(Color color, float alpha) {
    const auto part = [alpha](double value) { return static_cast<float>(value) * alpha; };
    return {part(color.r), part(color.g), part(color.b), alpha};
}

/// `shade` takes a pixel, its column and its row from the top, and gives the new pixel.
Picture eachPixel(Picture picture, auto shade) {
    // The picture came in by value, so writing here leaves the original intact for a `shade` that
    // reads neighbours from it.
    std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.rows(); ++y) {
        for (int x = 0; x < picture.columns(); ++x, ++pixel) *pixel = pack(shade(unpack(*pixel), x, y));
    }
    return picture;
}

Picture haze(const Picture& picture, Color color, double radius, float gain) {
    // Only alpha matters, so the haze has the form of the picture and none of its colours. A gain
    // above 1 thickens the faint outer part, and the cap at 1 keeps the core from overflowing.
    Plane cover(picture);
    cover.blur(radius * picture.density());
    return eachPixel(picture, [&](Pixel, int x, int y) {
        return covering(color, std::min(1.0f, cover.at(x, y) * gain) * static_cast<float>(255 * color.a));
    });
}

}  // namespace

Picture Picture::blurred(double radius) const {
    // The order must match the fields of Pixel, as the planes are read back by index. Blurring
    // premultiplied channels keeps clear pixels from bleeding their colour into the edges.
    std::array planes{Plane(*this, 16), Plane(*this, 8), Plane(*this, 0), Plane(*this)};
    for (Plane& plane : planes) plane.blur(radius * density_);
    return eachPixel(*this, [&](Pixel, int x, int y) {
        const auto part = [&](int channel) { return 255 * planes[channel].values[y * columns_ + x]; };
        return Pixel{part(0), part(1), part(2), part(3)};
    });
}

Picture Picture::sharpened(double radius) const {
    const Picture soft = blurred(radius);
    // Moves away from the blurred copy: 120 over a soft 100 becomes 100 + 20 * 1.7 = 134.
    return eachPixel(
        *this, [&](Pixel pixel, int x, int y) { return mix(unpack(soft.pixels_[y * columns_ + x]), pixel, 1.7f); });
}

Picture Picture::grey() const {
    return eachPixel(*this, [](Pixel pixel, int, int) {
        const float level = pixel.brightness();
        return Pixel{level, level, level, pixel.a};
    });
}

Picture Picture::toned(Color tone) const {
    constexpr float kMiddle = 0.6f;
    const Color shadow = tone.darker(0.7);
    const Color light = tone.lighter(0.9);
    return eachPixel(*this, [&](Pixel pixel, int, int) {
        // Dividing by alpha gives the true brightness of a translucent pixel; the floor of 1
        // avoids dividing by zero on clear ones. Level 0.3 lands halfway from shadow to tone, 0.8
        // halfway from tone to light.
        const float level = pixel.brightness() / std::max(pixel.a, 1.0f);
        const Pixel middle = covering(tone, pixel.a);
        return level < kMiddle ? mix(covering(shadow, pixel.a), middle, level / kMiddle)
                               : mix(middle, covering(light, pixel.a), (level - kMiddle) / (1 - kMiddle));
    });
}

Picture Picture::embossed(double depth, double strength) const {
    const double reach = std::max(2.0, depth * density_);
    Plane height(*this);
    height.blur(reach);
    const auto gain = static_cast<float>(reach * strength * 0.6);
    return eachPixel(*this, [&](Pixel pixel, int x, int y) {
        if (pixel.a == 0) return pixel;
        // Rows count downwards, so this is positive where the form rises from the top or, at half
        // weight, from the left: the light falls from the upper left.
        const float slope = height.at(x, y + 1) - height.at(x, y - 1) + (height.at(x + 1, y) - height.at(x - 1, y)) / 2;
        const float light = std::clamp(slope * gain, -1.0f, 1.0f);
        if (light >= 0) return mix(pixel, {pixel.a, pixel.a, pixel.a, pixel.a}, light * 0.9f);
        return mix(pixel, {pixel.r * 0.55f, pixel.g * 0.35f, pixel.b * 0.35f, pixel.a}, -light);
    });
}

Picture Picture::sheen(double progress) const {
    constexpr double kSlant = 0.5;
    const double length = columns_ + rows_ * kSlant;
    const double halfWidth = length * 0.16;
    // The band starts and ends just outside the picture, so progress 0 and 1 both give no light.
    // At 100 by 100 pixels the slanted length is 150, the half width 24, and the middle runs from
    // -24 to 174.
    const double middle = std::lerp(-halfWidth, length + halfWidth, progress);
    return eachPixel(*this, [&](Pixel pixel, int x, int y) {
        const double nearness = std::max(0.0, 1 - std::abs(x + y * kSlant - middle) / halfWidth);
        return covering(0xfffbe6, static_cast<float>(nearness * nearness * 0.75) * pixel.a);
    });
}

Picture Picture::arched(double rise) const {
    const Picture flat = framed({width(), height() + std::abs(rise)});
    const auto sample = [&](int x, int y) {
        return unpack(y < 0 || y >= flat.rows_ ? 0 : flat.pixels_[y * columns_ + x]);
    };
    return eachPixel(flat, [&](Pixel, int x, int y) {
        const double fromMiddle = 2.0 * x / columns_ - 1;
        // The middle reads half the rise further down and the left end half the rise further up,
        // which adds up to the full rise and fits the height added above.
        const double source = y + rise * density_ * (0.5 - fromMiddle * fromMiddle);
        // Rounds down for negative rows too, so the share passed to mix stays between 0 and 1.
        const int row = static_cast<int>(std::floor(source));
        return mix(sample(x, row), sample(x, row + 1), static_cast<float>(source - row));
    });
}

Picture Picture::shadowed(double radius, double opacity) const {
    // The margin must hold both the blur and the downward shift: radius 3 adds ceil(4.8) = 5
    // points for a shift of 1.8.
    Picture result = framed(size().grown(std::ceil(radius * 1.6)));
    result.draw(haze(result, Color(0x0c0214).alpha(opacity), radius, 1), result.center() - Point{0, radius * 0.6},
                {.blend = Blend::Behind});
    return result;
}

Picture Picture::glowing(Color light, double radius) const {
    Picture result = framed(size().grown(std::ceil(radius)));
    result.draw(haze(result, light, radius, 1.9f), result.center(), {.blend = Blend::Behind});
    return result;
}

Picture Picture::outlined(const Fill& paint, double lineWidth) const {
    Picture result = framed(size().grown(std::ceil(lineWidth + 0.5)));
    Plane distance(result);
    distance.measureDistance();
    // The extra pixel is a soft rim. Width 2 at density 2 gives 5: distance 4 is fully covered,
    // 4.5 half and 5 not at all.
    const auto reach = static_cast<float>(lineWidth * density_ + 1);
    const Picture cover = eachPixel(result, [&](Pixel, int x, int y) {
        return Pixel{0, 0, 0, 255 * std::clamp(reach - distance.at(x, y), 0.0f, 1.0f)};
    });
    result.draw(cover.silhouette(paint), result.center(), {.blend = Blend::Behind});
    return result;
}

}  // namespace art

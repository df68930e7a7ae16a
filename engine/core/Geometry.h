/*
 * Gives layout and drawing their value types: points, sizes, rectangles, affine maps and colours,
 * all copied freely and mostly usable in constant expressions. Coordinates are floats with y
 * upward. `Affine` ties them together: maps are chained with `*`, undone with `inverse`, and
 * applied to a `Vec2`.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // The casts let braces take int and double variables, which would otherwise be refused as
    // narrowing.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;  ///< The lower left corner.
    Size size;

    constexpr Vec2 center() const { return origin + size.center(); }
    // All four edges count as inside, so a point on the border of two touching rectangles is in
    // both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y && p.y <= origin.y + size.height;
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults are the identity, so an `Affine` made with `{}` changes nothing.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner shift goes through this whole map. With a scale of 2 and a tx of 10 here, an
        // inner tx of 5 becomes 2 * 5 + 10 = 20.
        const Vec2 shift = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    /// Nothing when the map collapses the plane, as a scale of 0 does.
    constexpr std::optional<Affine> inverse() const {
        // A scale of 2 with a tx of 10 has det 4; its inverse has scale 2 / 4 = 0.5 and tx -20 / 4
        // = -5, which takes 20 back to 5. Only a det of exactly 0 is refused.
        const float det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

// Alpha keeps its default of 255, so both are opaque.
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

enum class Blend : std::uint8_t { normal, add };

/// Everything is laid out in this space, y upward, and stretched per axis to the window.
inline constexpr Size kDesignSize{800, 450};
inline constexpr Vec2 kDesignCenter = kDesignSize.center();

namespace anchor {
// Shares of the width and the height, with 1 at the top because y points upward.
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
}  // namespace anchor

}  // namespace engine

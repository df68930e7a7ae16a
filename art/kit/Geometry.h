/*
 * Supplies the plain value types that positions and boxes are measured with, in double precision,
 * plus the screen's dimensions. The arithmetic returns new values and leaves its operands alone. A
 * Rect can be rebuilt from a centre and a Size, which is how shrinking one keeps it in place.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace art {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// Lets recipes mix whole and fractional numbers between braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// In points, y upward.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    // The parentheses convert whole numbers too; braces around a double member would refuse an int
    // variable as narrowing.
    constexpr Point(Number auto atX, Number auto atY) : x(atX), y(atY) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

/// The point `radius` away from the origin, `degrees` clockwise from straight up.
inline Point polar(double radius, double degrees) {
    // Sine gives x and cosine gives y because the angle starts at the top: polar(10, 90) is about
    // (10, 0).
    return {radius * std::sin(degrees * kTurn / 360), radius * std::cos(degrees * kTurn / 360)};
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto up) : width(across), height(up) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr double shorter() const { return width < height ? width : height; }
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    // The margin goes on both sides, so 100 by 50 grown by 10 is 120 by 70; a negative margin
    // shrinks.
    constexpr Size grown(double margin) const { return {width + 2 * margin, height + 2 * margin}; }
};

/// (x, y) is the lower left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto across, Number auto up)
        : x(left), y(bottom), width(across), height(up) {}
    constexpr explicit Rect(Size size) : width(size.width), height(size.height) {}

    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return at(0.5, 0.5); }
    /// The point at the given shares of the width and the height.
    constexpr Point at(double across, double up) const { return {x + width * across, y + height * up}; }
    // {0, 0, 100, 50} inset by 10 keeps its centre (50, 25) and becomes {10, 10, 80, 30}.
    constexpr Rect inset(double margin) const { return around(center(), size().grown(-margin)); }
};

inline constexpr Size kScreen{800, 450};
inline constexpr Point kScreenCenter = kScreen.center();

}  // namespace art

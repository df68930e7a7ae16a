#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/kit/Color.h"
#include "art/kit/Shape.h"

namespace art {

inline constexpr double kStillDensity = 2;
inline constexpr double kFrameDensity = 1;

enum class Blend {
    Normal,
    Add,
    Multiply,
    /// Deepens and lights what is there, keeping its hue.
    Overlay,
    /// Only where something is painted already.
    Atop,
    Behind,
    Erase,
};

/// How one picture is laid on another.
struct Placing {
    double scale = 1;
    /// Degrees clockwise.
    double rotation = 0;
    double opacity = 1;
    Blend blend = Blend::Normal;
    /// A further scale per axis; -1 mirrors.
    Point stretch{1, 1};
    /// The share of the picture's width and height that comes to lie on the given point.
    Point anchor{0.5, 0.5};
};

/// A picture and the canvas it is painted on: measured in points, origin at the lower left, clear at first.
class Picture {
public:
    Picture() : Picture(Size{1, 1}) {}
    explicit Picture(Size size, double density = kStillDensity);

    Size size() const { return {width(), height()}; }
    double width() const { return columns_ / density_; }
    double height() const { return rows_ / density_; }
    Rect box() const { return Rect(size()); }
    Point center() const { return size().center(); }
    /// The point at the given shares of the width and the height.
    Point at(double across, double up) const { return box().at(across, up); }

    // Painting, in place.
    Picture& fill(const Fill& paint, Blend blend = Blend::Normal);
    Picture& fill(const Shape& area, const Fill& paint, Blend blend = Blend::Normal);
    /// With the gradient stretched over `span` and not over the shape.
    Picture& fill(const Shape& area, const Fill& paint, Rect span);
    Picture& stroke(const Shape& outline, const Fill& paint, double lineWidth, Blend blend = Blend::Normal);
    Picture& draw(const Picture& other, Point where, const Placing& placing = {});
    Picture& draw(const Picture& other) { return draw(other, center()); }
    /// Clears everything outside the shape.
    Picture& clip(const Shape& area);
    /// Keeps as much of each pixel as the centred `stencil` covers.
    Picture& mask(const Picture& stencil);

    // Copies in another size. Those that grow the picture keep its centre.
    [[nodiscard]] Picture scaled(double factor) const;
    /// As large as fits in `room`, undistorted.
    [[nodiscard]] Picture fitted(Size room) const;
    [[nodiscard]] Picture withDensity(double density) const;
    /// Centred on a canvas of another size.
    [[nodiscard]] Picture framed(Size canvas) const;
    [[nodiscard]] Picture cropped(Rect area) const;
    /// Without its clear margins.
    [[nodiscard]] Picture trimmed() const;
    [[nodiscard]] Picture mirrored() const;
    [[nodiscard]] Picture rotated(double degrees) const;
    /// Bent so that the middle stands `rise` above the ends.
    [[nodiscard]] Picture arched(double rise) const;

    // Copies in another light, of the same size.
    [[nodiscard]] Picture blurred(double radius) const;
    [[nodiscard]] Picture sharpened(double radius) const;
    [[nodiscard]] Picture grey() const;
    /// Washed with a colour.
    [[nodiscard]] Picture tinted(Color wash, double share = 0.5) const;
    /// In shades of one colour: a golden lion, an ice wolf.
    [[nodiscard]] Picture toned(Color tone) const;
    [[nodiscard]] Picture faded(double opacity) const;
    [[nodiscard]] Picture silhouette(const Fill& paint) const;
    /// With its edges rounded off over `depth` points and lit from above.
    [[nodiscard]] Picture embossed(double depth, double strength = 1) const;
    /// Only the light of a band that has come `progress` (0 to 1) of the way across the picture.
    [[nodiscard]] Picture sheen(double progress) const;

    // Copies with something around them, grown to hold it.
    [[nodiscard]] Picture shadowed(double radius = 3, double opacity = 0.6) const;
    [[nodiscard]] Picture glowing(Color light, double radius = 8) const;
    [[nodiscard]] Picture outlined(const Fill& paint, double lineWidth) const;

    /// Premultiplied 0xAARRGGBB, row by row from the top.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    std::span<std::uint32_t> pixels() { return pixels_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double density() const { return density_; }

private:
    double density_;
    int columns_;
    int rows_;
    std::vector<std::uint32_t> pixels_;
};

using Frames = std::vector<Picture>;

}  // namespace art

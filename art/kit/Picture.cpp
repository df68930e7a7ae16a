/*
 * Draws shapes and other pictures into a pixel buffer with Cairo. Callers work in points with y
 * upward; `open` sets up that coordinate system for each operation, and `density_` says how many
 * pixels a point takes. Fills and strokes go through `setSource` and `trace`, while copying,
 * scaling and turning all end in `draw`. The const methods leave the picture as it is and build a
 * new one, so they can be chained.
 */
#include "art/kit/Picture.h"

#include <algorithm>

#include "art/kit/Cairo.h"

namespace art {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

constexpr double kHair = 1e-3;

// Rounds up, but forgives a tiny excess from floating-point arithmetic: 20.0000001 gives 20
// pixels, not 21. Even an empty size gets one pixel.
int pixelsFor(double points, double density) {
    return std::max(1, static_cast<int>(std::ceil(points * density - kHair)));
}

cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
        case Blend::Add: return CAIRO_OPERATOR_ADD;
        case Blend::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Blend::Overlay: return CAIRO_OPERATOR_OVERLAY;
        case Blend::Atop: return CAIRO_OPERATOR_ATOP;
        case Blend::Behind: return CAIRO_OPERATOR_DEST_OVER;
        case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
        default: return CAIRO_OPERATOR_OVER;
    }
}

/// A context that counts in points, y upward.
Context open(Picture& picture, Blend blend) {
    Context context(cairo_create(surfaceOf(picture).get()));
    // Cairo's origin is the upper left corner with y downward. Moving to the bottom and flipping y
    // puts the origin at the lower left: with 100 rows at density 2, y = 10 lands on row 80.
    cairo_translate(context.get(), 0, picture.rows());
    cairo_scale(context.get(), picture.density(), -picture.density());
    cairo_set_operator(context.get(), operatorOf(blend));
    return context;
}

void trace(cairo_t* context, const Shape& shape) {
    for (const auto& outline : shape.outlines) {
        // Without a new sub-path, an open outline would be joined to the next one by a line. All
        // outlines form one path, so inner ones can cut holes when they run the opposite way.
        cairo_new_sub_path(context);
        for (Point point : outline) cairo_line_to(context, point.x, point.y);
        if (shape.closed) cairo_close_path(context);
    }
}

// Gradients are defined on a unit square and stretched later by `setSource`. The vertical one runs
// from 1 to 0, so its first stop is at the top.
Pattern unitGradient(Fill::Kind kind) {
    if (kind == Fill::Kind::Radial) return Pattern(cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5));
    return Pattern(kind == Fill::Kind::Vertical ? cairo_pattern_create_linear(0, 1, 0, 0)
                                                : cairo_pattern_create_linear(0, 0, 1, 0));
}

void setSource(cairo_t* context, const Fill& paint, Rect span) {
    if (paint.stops.size() < 2) {
        const Color flat = paint.stops.empty() ? color::kClear : paint.stops[0].color;
        cairo_set_source_rgba(context, flat.r, flat.g, flat.b, flat.a);
        return;
    }
    const Pattern gradient = unitGradient(paint.kind);
    for (const auto& [at, c] : paint.stops) cairo_pattern_add_color_stop_rgba(gradient.get(), at, c.r, c.g, c.b, c.a);
    cairo_matrix_t toUnit;
    // A pattern matrix maps from the drawing to the pattern: with a span from 10 to 50, x = 30
    // becomes (30 - 10) / 40 = 0.5. The lower limit of 0.5 avoids dividing by zero for a flat
    // span, such as that of a straight line.
    cairo_matrix_init_scale(&toUnit, 1 / std::max(span.width, 0.5), 1 / std::max(span.height, 0.5));
    cairo_matrix_translate(&toUnit, -span.x, -span.y);
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    // Cairo takes its own reference, so the gradient may be released on return. It also fixes the
    // pattern to the current transformation, which `silhouette` relies on.
    cairo_set_source(context, gradient.get());
}

void fillShape(const Context& context, const Shape& area, const Fill& paint, Rect span) {
    setSource(context.get(), paint, span);
    trace(context.get(), area);
    cairo_fill(context.get());
}

/// A copy at the same size stays sharp, and is quick, when it lies on whole pixels.
void snapToPixels(cairo_t* context) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    if (std::abs(std::abs(matrix.xx) - 1) > kHair || std::abs(std::abs(matrix.yy) - 1) > kHair) return;
    // Rounds to the nearest pixel. The extra hair makes near-halves go the same way: centring 5
    // pixels in 10 gives 2.5, and both 2.5 and 2.4999 become 3.
    matrix.x0 = std::floor(matrix.x0 + 0.5 + kHair);
    matrix.y0 = std::floor(matrix.y0 + 0.5 + kHair);
    cairo_set_matrix(context, &matrix);
}

}  // namespace

Picture::Picture(Size size, double density)
    : density_(density),
      columns_(pixelsFor(size.width, density)),
      rows_(pixelsFor(size.height, density)),
      pixels_(static_cast<size_t>(columns_) * rows_) {}

Picture& Picture::fill(const Fill& paint, Blend blend) {
    return fill(shape::box(box()), paint, blend);
}

Picture& Picture::fill(const Shape& area, const Fill& paint, Blend blend) {
    fillShape(open(*this, blend), area, paint, area.bounds());
    return *this;
}

// Spreads the gradient over `span` instead of the shape's own bounds, so several shapes can share
// one.
Picture& Picture::fill(const Shape& area, const Fill& paint, Rect span) {
    fillShape(open(*this, Blend::Normal), area, paint, span);
    return *this;
}

Picture& Picture::stroke(const Shape& outline, const Fill& paint, double lineWidth, Blend blend) {
    const Context context = open(*this, blend);
    // Widened by half the line, because the stroke reaches that far beyond its outline.
    setSource(context.get(), paint, outline.bounds().inset(-lineWidth / 2));
    cairo_set_line_width(context.get(), lineWidth);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    trace(context.get(), outline);
    cairo_stroke(context.get());
    return *this;
}

Picture& Picture::draw(const Picture& other, Point where, const Placing& placing) {
    const Point scale = placing.stretch * (placing.scale / other.density_);
    // Target pixels per source pixel on the tighter axis. Nearly zero means nothing visible, and a
    // zero scale would give Cairo a matrix it can't invert.
    const double least = std::min(std::abs(scale.x), std::abs(scale.y)) * density_;
    if (least < 10 * kHair || placing.opacity <= 0) return *this;

    const Context owner = open(*this, placing.blend);
    cairo_t* context = owner.get();
    // Transformations apply to the source in reverse order: the anchor moves to the origin, then
    // come scaling, turning and the shift to `where`. The negative y scale undoes the flip from
    // `open`, as the source's rows run downward. The negated angle makes positive rotation
    // clockwise.
    cairo_translate(context, where.x, where.y);
    cairo_rotate(context, -placing.rotation * kTurn / 360);
    cairo_scale(context, scale.x, -scale.y);
    cairo_translate(context, -other.columns_ * placing.anchor.x, -other.rows_ * (1 - placing.anchor.y));
    if (placing.rotation == 0) snapToPixels(context);
    cairo_set_source_surface(context, surfaceOf(other).get(), 0, 0);
    // Bilinear sampling is several times faster, and as good down to half size.
    cairo_pattern_set_filter(cairo_get_source(context), least > 0.45 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(context, placing.opacity);
    return *this;
}

Picture& Picture::clip(const Shape& area) {
    const Context context = open(*this, Blend::Normal);
    // Keeps existing pixels in proportion to the shape's coverage and clears everything outside
    // it. The flat fill has no use for a span, hence the empty one.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_IN);
    fillShape(context, area, color::kWhite, {});
    return *this;
}

Picture& Picture::mask(const Picture& stencil) {
    // The cover is opaque where the stencil is clear, so erasing with it keeps the stencil's
    // share: an opacity of 0.25 leaves 0.75 in the cover and 0.25 of the picture. Beyond a smaller
    // stencil, everything goes.
    Picture cover(size(), density_);
    cover.fill(color::kWhite).draw(stencil, center(), {.blend = Blend::Erase});
    return draw(cover, center(), {.blend = Blend::Erase});
}

Picture Picture::scaled(double factor) const {
    Picture result(size() * factor, density_);
    result.draw(*this, result.center(), {.scale = factor});
    return result;
}

Picture Picture::fitted(Size room) const {
    // The smaller ratio keeps the proportions: 200 by 100 in a room of 100 by 100 is halved. Small
    // pictures are enlarged.
    return scaled(std::min(room.width / width(), room.height / height()));
}

Picture Picture::withDensity(double density) const {
    Picture result(size(), density);
    result.draw(*this);
    return result;
}

Picture Picture::framed(Size canvas) const {
    return cropped(Rect::around(center(), canvas));
}

// `area` may reach beyond the picture; the extra room stays clear, which is how `framed` adds a
// border.
Picture Picture::cropped(Rect area) const {
    Picture result(area.size(), density_);
    result.draw(*this, {-area.x, -area.y}, {.anchor = {0, 0}});
    return result;
}

Picture Picture::trimmed() const {
    int left = columns_, right = -1, top = rows_, bottom = -1;
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            if (pixels_[y * columns_ + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly clear picture has no bounds to cut to, so it comes back unchanged.
    if (right < 0) return *this;
    // Rows count from the top but `cropped` wants the lower edge: with 10 rows and the last used
    // row 7, two empty rows lie below.
    return cropped({left / density_, (rows_ - 1 - bottom) / density_, (right - left + 1) / density_,
                    (bottom - top + 1) / density_});
}

Picture Picture::mirrored() const {
    Picture result(size(), density_);
    result.draw(*this, center(), {.stretch = {-1, 1}});
    return result;
}

Picture Picture::rotated(double degrees) const {
    // Large enough for the turned corners, so nothing is cut off.
    Picture result(shape::box(box()).rotated(degrees).bounds().size(), density_);
    result.draw(*this, result.center(), {.rotation = degrees});
    return result;
}

Picture Picture::faded(double opacity) const {
    Picture result(size(), density_);
    result.draw(*this, center(), {.opacity = opacity});
    return result;
}

Picture Picture::tinted(Color wash, double share) const {
    Picture result = *this;
    // Atop colours only what is already there and leaves the opacity alone.
    result.fill(wash.alpha(share), Blend::Atop);
    return result;
}

Picture Picture::silhouette(const Fill& paint) const {
    Picture result(size(), density_);
    {
        const Context context = open(result, Blend::Normal);
        setSource(context.get(), paint, box());
        // Comes after `setSource`, so the gradient keeps its place in points while the mask lines
        // up pixel for pixel.
        cairo_identity_matrix(context.get());
        cairo_mask_surface(context.get(), surfaceOf(*this).get(), 0, 0);
    }
    return result;
}

}  // namespace art

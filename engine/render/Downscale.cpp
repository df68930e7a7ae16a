/*
 * Works out, before any row arrives, which source columns and rows each result pixel draws on and
 * with what weight, separately for each region. An incoming row is first summed across into a
 * shared scratch row, which is then added down into the result rows it reaches. A result row is
 * rounded and written once its last source row is in, so a region holds sums for unfinished rows
 * only. Rows must come in order from the top, since a counter alone tells which one is being
 * added.
 */
#include "engine/render/Downscale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How each pixel of `to` covers the pixels of `from`, along one axis. Both are spans of pixels; the first pixel of
/// `to` starts at `to.first`, and `scale` is the size of a pixel of `from` in pixels of `to`.
struct Axis {
    int fromFirst, fromEnd;
    double scale;

    // The weights for one pixel of `to`, starting at source pixel `first`. At a scale of 0.4,
    // pixel 0 spans source 0 to 2.5, so pixels 0, 1 and 2 weigh 0.4, 0.4 and 0.2.
    std::vector<float> weightsFor(int pixel, int& first) const {
        first = std::max(fromFirst, static_cast<int>(std::floor(pixel / scale)));
        const int end = std::min(fromEnd, static_cast<int>(std::ceil((pixel + 1) / scale)));
        std::vector<double> covered;
        double whole = 0;
        for (int source = first; source < end; ++source) {
            const double share = std::min(pixel + 1.0, (source + 1) * scale) - std::max<double>(pixel, source * scale);
            covered.push_back(std::max(share, 0.0));
            whole += covered.back();
        }
        // Dividing by what was covered makes the weights add up to 1 even where a frame ends
        // inside the pixel: source pixels 3 and 4 alone, at 0.4, give pixel 1 shares of 0.4 each
        // and so weights of 0.5.
        std::vector<float> weights;
        for (const double share : covered) weights.push_back(static_cast<float>(share / whole));
        return weights;
    }
};

bool overlap(PixelBox a, PixelBox b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::optional<Downscale> Downscale::of(PixelSize from, PixelSize to, std::span<const PixelBox> frames) {
    if (to.width < 1 || to.height < 1 || to.width > from.width || to.height > from.height) return std::nullopt;
    Downscale scale{from, to};
    if (frames.empty()) scale.addRegion({0, 0, from.width, from.height});
    for (const PixelBox frame : frames) {
        const PixelBox inside{std::max(frame.left, 0), std::max(frame.top, 0), std::min(frame.right, from.width),
                              std::min(frame.bottom, from.height)};
        // A reference, so it sees each region as it is added. A repeated frame is skipped, or it
        // would collide with its twin below.
        const auto& regions = scale.regions_;
        if (inside.isEmpty() || std::ranges::any_of(regions, [&](const Region& r) { return r.from == inside; })) {
            continue;
        }
        scale.addRegion(inside);
        const PixelBox placed = scale.regions_.back().to;
        // Boxes are rounded outwards, so even frames that only touch can collide: at 0.4, columns
        // 0 to 3 land on 0 to 2, and columns 3 to 5 on 1 to 2.
        if (std::any_of(regions.begin(), regions.end() - 1, [&](const Region& r) { return overlap(r.to, placed); })) {
            return std::nullopt;
        }
    }
    return scale;
}

void Downscale::addRegion(PixelBox from) {
    const double scaleX = static_cast<double>(image_.size.width) / from_.width;
    const double scaleY = static_cast<double>(image_.size.height) / from_.height;
    Region& region = regions_.emplace_back();
    region.from = from;
    region.to = {static_cast<int>(std::floor(from.left * scaleX)), static_cast<int>(std::floor(from.top * scaleY)),
                 std::min(image_.size.width, static_cast<int>(std::ceil(from.right * scaleX))),
                 std::min(image_.size.height, static_cast<int>(std::ceil(from.bottom * scaleY)))};
    const Axis across{from.left, from.right, scaleX};
    for (int x = region.to.left; x < region.to.right; ++x) {
        Span& span = region.columns.emplace_back();
        span.weights = across.weightsFor(x, span.first);
    }
    const Axis down{from.top, from.bottom, scaleY};
    for (int y = region.to.top; y < region.to.bottom; ++y) {
        Span& span = region.rows.emplace_back();
        span.weights = down.weightsFor(y, span.first);
    }
    region.nextRow = region.to.top;
    across_.resize(std::max(across_.size(), region.columns.size()));
}

void Downscale::addRow(std::span<const Color> row) {
    for (Region& region : regions_) {
        if (row_ >= region.from.top && row_ < region.from.bottom) addTo(region, row);
    }
    // Rows outside every region count too, as the regions' boxes are in source rows.
    ++row_;
}

void Downscale::addTo(Region& region, std::span<const Color> row) {
    for (std::size_t column = 0; column < region.columns.size(); ++column) {
        const Span& span = region.columns[column];
        Sum sum{};
        for (std::size_t i = 0; i < span.weights.size(); ++i) {
            const Color pixel = row[static_cast<std::size_t>(span.first) + i];
            const float weight = span.weights[i];
            sum[0] += weight * pixel.r;
            sum[1] += weight * pixel.g;
            sum[2] += weight * pixel.b;
            sum[3] += weight * pixel.a;
        }
        across_[column] = sum;
    }
    // Each row of the result that this row reaches, in order; the first is finished once this is its last row.
    for (int y = region.nextRow; y < region.to.bottom; ++y) {
        const Span& span = region.rows[static_cast<std::size_t>(y - region.to.top)];
        // Later result rows start no earlier, so this row reaches none of them either.
        if (span.first > row_) break;
        const auto index = static_cast<std::size_t>(y - region.nextRow);
        if (index == region.open.size()) region.open.emplace_back(region.columns.size(), Sum{});
        // Within the weights, because result rows whose last source row has passed are already
        // finished.
        const float weight = span.weights[static_cast<std::size_t>(row_ - span.first)];
        std::vector<Sum>& open = region.open[index];
        for (std::size_t column = 0; column < open.size(); ++column) {
            for (std::size_t channel = 0; channel < 4; ++channel)
                open[column][channel] += weight * across_[column][channel];
        }
    }
    // When 5 rows become 2, source row 2 adds 0.2 to both result rows and then completes the
    // first.
    while (region.nextRow < region.to.bottom) {
        const Span& span = region.rows[static_cast<std::size_t>(region.nextRow - region.to.top)];
        if (span.first + static_cast<int>(span.weights.size()) - 1 > row_) break;
        finishRow(region);
    }
}

void Downscale::finishRow(Region& region) {
    // Float sums can come out slightly above 255, which a byte cannot hold.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(255.0F, std::floor(value + 0.5F))); };
    const std::vector<Sum>& sums = region.open.front();
    for (std::size_t column = 0; column < sums.size(); ++column) {
        const Sum& sum = sums[column];
        image_.at(region.to.left + static_cast<int>(column), region.nextRow) = {byte(sum[0]), byte(sum[1]),
                                                                                byte(sum[2]), byte(sum[3])};
    }
    // These two steps belong together: the front of `open` must hold the sums for `nextRow`.
    region.open.pop_front();
    ++region.nextRow;
}

}  // namespace engine

#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Makes a smaller image of one handed over row by row, so that the whole of the larger one is never held. Each pixel
/// is the mean of the pixels it covers, each weighed by how much of it is covered.
///
/// Given frames, each is made of its own pixels alone: none blends with a gap or a neighbour, so a frame that fills its
/// box to the edge keeps that edge. Pixels outside every frame are clear.
class Downscale {
public:
    /// Nothing when `to` is not within `from`, or when two frames would come to share a pixel.
    static std::optional<Downscale> of(PixelSize from, PixelSize to, std::span<const PixelBox> frames = {});

    /// The next row from the top, its colours multiplied by their alpha.
    void addRow(std::span<const Color> row);
    /// Once every row is in.
    Image take() { return std::move(image_); }

private:
    using Sum = std::array<float, 4>;

    /// What one pixel of the result takes from the row or column of pixels it covers.
    struct Span {
        int first = 0;
        std::vector<float> weights;
    };

    /// A frame, or the whole image, and its place in the result.
    struct Region {
        PixelBox from;
        PixelBox to;
        std::vector<Span> columns;  ///< One for each column of `to`.
        std::vector<Span> rows;     ///< One for each row of `to`.
        /// The rows of the result that are still adding up, the first of them being `nextRow`.
        std::deque<std::vector<Sum>> open;
        int nextRow = 0;
    };

    Downscale(PixelSize from, PixelSize to) : from_(from), image_(Image::blank(to)) {}
    void addRegion(PixelBox from);
    void addTo(Region& region, std::span<const Color> row);
    void finishRow(Region& region);

    PixelSize from_;
    Image image_;
    std::vector<Region> regions_;
    int row_ = 0;
    std::vector<Sum> across_;
};

}  // namespace engine

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>
#include <utility>

#include "engine/files/FileError.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Densities are told in quarters, and a window that grows a little decodes nothing again.
constexpr float kDensityStep = 0.25F;

/// The least quarter step of density that shows all an output of `neededDensity` can, up to the file's own. A page of
/// frames is kept no smaller than half, so that its gaps of two pixels keep one.
PixelSize storedSizeFor(const ImageHeader& header, float neededDensity, bool hasFrames) {
    if (!(neededDensity < header.density)) return header.size;
    float density = std::max(kDensityStep, std::ceil(neededDensity / kDensityStep) * kDensityStep);
    if (hasFrames) density = std::max(density, header.density / 2);
    if (density >= header.density) return header.size;
    const double share = density / header.density;
    // Never below the step, whatever the rounding.
    const auto side = [&](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * share - 1e-6))); };
    return {side(header.size.width), side(header.size.height)};
}

Texture::WaitWatcher& waitWatcher() {
    static Texture::WaitWatcher watcher;
    return watcher;
}

bool isClear(Color pixel) {
    return pixel.a == 0 && pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

/// The least box that holds every pixel that is not clear; empty where there is none.
PixelBox markedPixels(const Image& image) {
    const auto [width, height] = image.size;
    const auto row = [&](int y) { return std::span{image.pixels}.subspan(static_cast<std::size_t>(y) * width, width); };
    const auto isClearRow = [&](int y) { return std::ranges::all_of(row(y), isClear); };
    int top = 0;
    while (top < height && isClearRow(top)) ++top;
    if (top == height) return {};
    int bottom = height;
    while (isClearRow(bottom - 1)) --bottom;
    int left = width, right = 0;
    for (int y = top; y < bottom; ++y) {
        const auto pixels = row(y);
        const auto first = std::ranges::find_if_not(pixels, isClear);
        if (first == pixels.end()) continue;
        left = std::min(left, static_cast<int>(first - pixels.begin()));
        const auto last = std::find_if_not(pixels.rbegin(), pixels.rend(), isClear);
        right = std::max(right, width - static_cast<int>(last - pixels.rbegin()));
    }
    return {left, top, right, bottom};
}

/// Cells along each edge of a picture large enough to be drawn cell by cell.
constexpr int kMarkGrid = 16;
/// The least width and height of such a picture, in stored pixels.
constexpr int kLeastGridded = 128;

/// Each cell that a pixel which is not clear reaches, or that smoothing between pixels carries it to: pixel x smooths
/// into what lies from half a pixel before it to half a pixel after x + 1.
Texture::MarkedCells marksOfCells(const Image& image) {
    const auto [width, height] = image.size;
    if (width < kLeastGridded || height < kLeastGridded) return {};
    // The pixels from which a cell takes something: its own, two before it and one after.
    const auto reachOf = [](int cell, int of) {
        const auto first = [of](int at) { return (at * of + kMarkGrid - 1) / kMarkGrid; };
        return std::pair{std::max(0, first(cell) - 2), std::min(of, first(cell + 1) + 1)};
    };
    std::vector<std::array<bool, kMarkGrid>> rowMarks(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto row = std::span{image.pixels}.subspan(static_cast<std::size_t>(y) * width, width);
        for (int column = 0; column < kMarkGrid; ++column) {
            const auto [from, to] = reachOf(column, width);
            rowMarks[y][column] = !std::ranges::all_of(row.subspan(from, to - from), isClear);
        }
    }
    Texture::MarkedCells cells{.side = kMarkGrid, .marks = std::vector<bool>(kMarkGrid * kMarkGrid)};
    for (int cellRow = 0; cellRow < kMarkGrid; ++cellRow) {
        const auto [from, to] = reachOf(cellRow, height);
        for (int y = from; y < to; ++y) {
            for (int column = 0; column < kMarkGrid; ++column) {
                if (rowMarks[y][column]) cells.marks[static_cast<std::size_t>(cellRow * kMarkGrid + column)] = true;
            }
        }
    }
    return cells;
}

/// With a pixel to spare on each side, for the smoothing between pixels.
Texture::UvBox uvBoxOf(PixelBox marked, PixelSize size) {
    if (marked.isEmpty()) return {0, 0, 0, 0};
    const auto share = [](int pixel, int of) { return static_cast<float>(std::clamp(pixel, 0, of)) / of; };
    return {share(marked.left - 1, size.width), share(marked.top - 1, size.height), share(marked.right + 1, size.width),
            share(marked.bottom + 1, size.height)};
}

}  // namespace

struct Texture::Decoding {
    Decoding(Files::Source source, ImageHeader header, std::vector<PixelBox> frames)
        : source(std::move(source)), header(header), frames(std::move(frames)) {}

    Files::Source source;
    ImageHeader header;
    Image image;
    std::string error;
    std::atomic<bool> done = false;
    /// Held by a decoder in the background for the whole of its work, so that no two of them do the same.
    std::mutex working;
    /// Held by the first to finish while it hands over what it made.
    std::mutex handing;
    /// Until the work begins, frames may still be named.
    std::mutex framesMutex;
    std::vector<PixelBox> frames;
    std::size_t framesUsed = 0;
    PixelBox marked;
    Texture::MarkedCells cells;

    void addFrame(PixelBox frame) {
        const std::lock_guard lock{framesMutex};
        frames.push_back(frame);
    }

    /// In the background: a decoder that comes after another waits for it.
    void finishAhead(float neededDensity) {
        const std::lock_guard lock{working};
        decode(neededDensity);
    }

    /// For a frame that waits for it. A decoder in the background yields to the frame's threads, so the frame does not
    /// wait for one that has begun, but does the work itself.
    void finishNow(float neededDensity) {
        const std::unique_lock lock{working, std::try_to_lock};
        decode(neededDensity);
    }

    void decode(float neededDensity) {
        if (done) return;
        std::vector<PixelBox> boxes;
        {
            const std::lock_guard framesLock{framesMutex};
            boxes = frames;
        }
        Image made;
        PixelBox madeMarked;
        Texture::MarkedCells madeCells;
        std::string failure;
        try {
            const PixelSize stored = storedSizeFor(header, neededDensity, !boxes.empty());
            made = decodeImage(source.path, Shrinking{.from = header.size, .to = stored, .frames = boxes});
            madeMarked = markedPixels(made);
            madeCells = marksOfCells(made);
        } catch (const FileError& failed) {
            failure = failed.what();
        }
        const std::lock_guard lock{handing};
        if (done) return;
        framesUsed = boxes.size();
        image = std::move(made);
        marked = madeMarked;
        cells = std::move(madeCells);
        error = std::move(failure);
        done = true;
    }
};

std::shared_ptr<Texture> Texture::load(const Files::Source& source) {
    auto texture = std::make_shared<Texture>(readImageHeader(source.path));
    texture->source_ = source;
    texture->decodeAgain();
    return texture;
}

bool Texture::awaitsDecoding() const {
    return decoding_ && !decoding_->done;
}

bool Texture::holdsDecodedPixels() const {
    return decoding_ && decoding_->done;
}

long Texture::decodedPixels(float neededDensity) const {
    const PixelSize stored = storedSizeFor(header_, neededDensity, !frames_.empty());
    return static_cast<long>(stored.width) * stored.height;
}

std::function<void()> Texture::decodingTask(float neededDensity) const {
    return [wanted = std::weak_ptr{decoding_}, neededDensity] {
        if (const auto decoding = wanted.lock()) decoding->finishAhead(neededDensity);
    };
}

void Texture::decodeNow(float neededDensity) const {
    if (decoding_) decoding_->finishNow(neededDensity);
}

bool Texture::isCoarserThan(float neededDensity) const {
    const float storedDensity = header_.density * static_cast<float>(stored_.width) / header_.size.width;
    return !decoding_ && storedDensity < std::min(header_.density, neededDensity);
}

void Texture::decodeAgain() {
    if (!source_) return;
    decoding_ = std::make_shared<Decoding>(*source_, header_, frames_);
}

void Texture::keepApart(PixelBox frame) {
    frames_.push_back(frame);
    if (decoding_) {
        decoding_->addFrame(frame);
    } else if (stored_ != header_.size) {
        decodeAgain();
    }
}

std::vector<Texture::Patch> Texture::takePatches(float neededDensity) {
    if (const auto decoding = std::exchange(decoding_, nullptr)) {
        if (waitWatcher() && !decoding->done) {
            const auto start = std::chrono::steady_clock::now();
            decoding->finishNow(neededDensity);
            tellWait(decoding->source.path, std::chrono::steady_clock::now() - start);
        }
        decoding->finishNow(neededDensity);
        // Made smaller before all its frames were named.
        if (decoding->error.empty() && decoding->framesUsed != frames_.size() && decoding->image.size != header_.size) {
            decodeAgain();
            return takePatches(neededDensity);
        }
        if (decoding->error.empty()) {
            stored_ = decoding->image.size;
            patch({.image = std::move(decoding->image)});
            marked_ = uvBoxOf(decoding->marked, stored_);
            cells_ = std::move(decoding->cells);
        } else {
            director().files().reportUnusable(decoding->source, decoding->error);
            // Not to be tried again on every frame.
            source_.reset();
        }
    }
    return std::exchange(patches_, {});
}

PixelBox Texture::markedBox() const {
    const auto at = [](float share, int of) { return static_cast<int>(std::lround(share * static_cast<float>(of))); };
    return {at(marked_.left, stored_.width), at(marked_.top, stored_.height), at(marked_.right, stored_.width),
            at(marked_.bottom, stored_.height)};
}

void Texture::patch(Patch patch) {
    patches_.push_back(std::move(patch));
    marked_ = {};
    cells_ = {};
}

void Texture::watchWaits(WaitWatcher watcher) {
    waitWatcher() = std::move(watcher);
}

void Texture::tellWait(const std::string& file, std::chrono::duration<double, std::milli> wait) {
    if (const auto& watcher = waitWatcher()) watcher(file, wait);
}

Picture pictureOf(std::shared_ptr<Texture> texture, PixelBox box) {
    const double width = texture->pixelSize().width;
    const double height = texture->pixelSize().height;
    const double density = texture->density();
    return {.texture = std::move(texture),
            .size = {(box.right - box.left) / density, (box.bottom - box.top) / density},
            .uvBottomLeft = {box.left / width, box.bottom / height},
            .uvTopRight = {box.right / width, box.top / height}};
}

}  // namespace engine

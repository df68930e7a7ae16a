#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "engine/files/FileError.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Halving keeps every pixel that the output shows, and an even size keeps the frames of a sheet apart.
bool isWorthHalving(const ImageHeader& header, float neededDensity) {
    return header.density >= 2 * neededDensity && header.size.width % 2 == 0 && header.size.height % 2 == 0;
}

}  // namespace

struct Texture::Decoding {
    Files::Source source;
    ImageHeader header;
    std::atomic<bool> keepsWhole = false;
    Image image;
    std::string error;
    std::atomic<bool> done = false;
    std::mutex mutex;

    /// Whoever comes first does the work; the others wait for it.
    void finish(float neededDensity) {
        const std::lock_guard lock{mutex};
        if (done) return;
        try {
            const bool halve = !keepsWhole && isWorthHalving(header, neededDensity);
            image = decodeImage(source.path, halve);
            const PixelSize expected = halve ? PixelSize{header.size.width / 2, header.size.height / 2} : header.size;
            if (image.size != expected) error = "the picture has changed since it was opened";
        } catch (const FileError& failure) {
            error = failure.what();
        }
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

std::function<void()> Texture::decodingTask(float neededDensity) const {
    return [wanted = std::weak_ptr{decoding_}, neededDensity] {
        if (const auto decoding = wanted.lock()) decoding->finish(neededDensity);
    };
}

bool Texture::isCoarserThan(float neededDensity) const {
    const float storedDensity = header_.density * static_cast<float>(stored_.width) / header_.size.width;
    return !decoding_ && storedDensity < std::min(header_.density, neededDensity);
}

void Texture::decodeAgain() {
    if (!source_) return;
    decoding_ = std::make_shared<Decoding>(*source_, header_);
    decoding_->keepsWhole = keepsWhole_;
}

void Texture::keepWhole() {
    keepsWhole_ = true;
    if (decoding_) decoding_->keepsWhole = true;
    if (stored_ != header_.size) decodeAgain();
}

std::vector<Texture::Patch> Texture::takePatches(float neededDensity) {
    if (const auto decoding = std::exchange(decoding_, nullptr)) {
        decoding->finish(neededDensity);
        // A decoding that began before the page was known to be kept whole.
        if (keepsWhole_ && decoding->error.empty() && decoding->image.size != header_.size) {
            decodeAgain();
            return takePatches(kFileDensity);
        }
        if (decoding->error.empty()) {
            stored_ = decoding->image.size;
            patch({.image = std::move(decoding->image)});
        } else {
            director().files().reportUnusable(decoding->source, decoding->error);
            // Not to be tried again on every frame.
            source_.reset();
        }
    }
    return std::exchange(patches_, {});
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

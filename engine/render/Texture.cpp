#include "engine/render/Texture.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/files/FileError.h"

namespace engine {

struct Texture::Decoding {
    Files::Source source;
    PixelSize expectedSize;
    Image image;
    std::string error;
    std::atomic<bool> done = false;
    std::mutex mutex;

    /// Whoever comes first does the work; the others wait for it.
    void finish() {
        const std::lock_guard lock{mutex};
        if (done) return;
        try {
            image = decodeImage(source.path);
            if (image.size != expectedSize) error = "the picture has changed since it was opened";
        } catch (const FileError& failure) {
            error = failure.what();
        }
        done = true;
    }
};

std::shared_ptr<Texture> Texture::load(const Files::Source& source) {
    auto texture = std::make_shared<Texture>(readImageHeader(source.path));
    texture->decoding_ = std::make_shared<Decoding>(source, texture->pixelSize());
    return texture;
}

bool Texture::awaitsDecoding() const {
    return decoding_ && !decoding_->done;
}

std::function<void()> Texture::decodingTask() const {
    return [wanted = std::weak_ptr{decoding_}] {
        if (const auto decoding = wanted.lock()) decoding->finish();
    };
}

std::vector<Texture::Patch> Texture::takePatches() {
    if (const auto decoding = std::exchange(decoding_, nullptr)) {
        decoding->finish();
        if (decoding->error.empty()) {
            patch({.image = std::move(decoding->image)});
        } else {
            reportUnusable(decoding->source.name, decoding->error);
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

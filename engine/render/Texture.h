#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pixels for the renderer. Those of a file are decoded as late as possible, and kept by the renderer alone.
///
/// A file's pixels are kept no finer than the output shows them: where it needs less than the file's density, at the
/// least quarter step of density that is enough. They then look the same and take less memory, a quarter of it where
/// the file is twice as fine. Pictures and sheets still measure in the file's pixels.
class Texture {
public:
    /// A part of it in texture coordinates, from 0 to 1 from the top left.
    struct UvBox {
        float left = 0, top = 0, right = 1, bottom = 1;

        bool isEmpty() const { return right <= left || bottom <= top; }
        friend bool operator==(const UvBox&, const UvBox&) = default;
    };

    /// Pixels that the renderer has yet to take, and their place from the top left.
    struct Patch {
        int x = 0, y = 0;
        Image image;
    };

    /// The renderer's copy.
    struct Uploaded {
        virtual ~Uploaded() = default;
        /// Not while the renderer is still being handed a large picture band by band.
        virtual bool isWhole() const { return true; }
    };

    /// Reads no more than the file's header.
    static std::shared_ptr<Texture> load(const Files::Source& source);
    /// Its pixels are undefined until they are patched.
    explicit Texture(ImageHeader header) : header_(header) {}

    /// As the file has it.
    PixelSize pixelSize() const { return header_.size; }
    float density() const { return header_.density; }
    /// As the renderer keeps it.
    PixelSize storedSize() const { return stored_; }
    /// The file that it is decoded from, if any.
    std::string_view file() const { return source_ ? std::string_view{source_->path} : std::string_view{}; }

    bool awaitsDecoding() const;
    /// Decoded, and not yet taken by the renderer.
    bool holdsDecodedPixels() const;
    /// About how many pixels decoding it for an output of `neededDensity` gives.
    long decodedPixels(float neededDensity) const;
    /// Decodes the file for an output of `neededDensity`. It may run on any thread, any number of times, and after
    /// the texture is gone.
    std::function<void()> decodingTask(float neededDensity) const;
    /// The same on this thread, for a frame that waits for it: without waiting for a decoding task that has begun.
    void decodeNow(float neededDensity) const;
    /// Whether it is kept coarser than an output of `neededDensity` shows. `decodeAgain` mends that.
    bool isCoarserThan(float neededDensity) const;
    void decodeAgain();
    /// A frame of a page, such as a sheet's: kept smaller, each frame is made of its own pixels alone, so that none
    /// blends with the gaps or its neighbours. Nor is a page kept smaller than half, as the gaps might then close.
    void keepApart(PixelBox frame);

    /// Also forgets where it is marked.
    void patch(Patch patch);
    /// Decodes first where that is still to do. A corrupt file is reported and gives nothing.
    std::vector<Patch> takePatches(float neededDensity = kFileDensity);

    /// Told of each decoding that the renderer waited for, with its file and how long the wait took, until it is
    /// given none. For measuring: the frame that waits is late.
    using WaitWatcher = std::function<void(const std::string& file, std::chrono::duration<double, std::milli> wait)>;
    static void watchWaits(WaitWatcher watcher);
    /// For a renderer that decodes what a frame draws itself, rather than wait for a decoder: tells the watcher.
    static void tellWait(const std::string& file, std::chrono::duration<double, std::milli> wait);

    /// Outside this, its pixels are clear, and so are those that smoothing between pixels blends them with: drawing
    /// them leaves no mark. That is known from its file once it is decoded, and is all of it until then or where code
    /// paints it; it is empty where the file is clear throughout.
    UvBox markedArea() const { return marked_; }
    /// The same in stored pixels.
    PixelBox markedBox() const;

    /// Which cells of an even grid over it leave a mark, in the same sense, from the top left row by row. A large
    /// picture that is clear in places is drawn cell by cell where that saves pixels. Empty where that is not known.
    struct MarkedCells {
        int side = 0;  ///< Cells along each edge.
        std::vector<bool> marks;

        bool at(int column, int row) const { return marks[static_cast<std::size_t>(row * side + column)]; }
    };
    const MarkedCells& markedCells() const { return cells_; }

    /// Whether the renderer holds all of it.
    bool isResident() const { return uploaded && uploaded->isWhole(); }

    std::unique_ptr<Uploaded> uploaded;

private:
    struct Decoding;

    ImageHeader header_;
    PixelSize stored_ = header_.size;
    std::optional<Files::Source> source_;
    std::vector<PixelBox> frames_;
    std::shared_ptr<Decoding> decoding_;
    std::vector<Patch> patches_;
    UvBox marked_;
    MarkedCells cells_;
};

/// A box of a texture's pixels.
Picture pictureOf(std::shared_ptr<Texture> texture, PixelBox box);

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A PNG or JPEG file, read by its format's own library, whatever its name says. Opening it reads the header alone,
/// so that a picture too large to hold is refused before any pixels are allocated; the same reader then decodes
/// what was checked. Throws a FileError that gives the reason.
class PictureFile {
public:
    explicit PictureFile(const std::string& path);
    ~PictureFile();

    /// Whether the file begins as a PNG or a JPEG does.
    static bool isPicture(const std::string& path);

    const ImageHeader& header() const { return header_; }
    /// The pixels as the file has them, unmultiplied, row by row from the top left. Once only.
    std::vector<Color> decode();
    /// The same, handed over a row at a time from the top, so that the whole need not be held. Once only, instead.
    using RowSink = std::function<void(std::span<Color> row)>;
    void decodeRows(const RowSink& take);

    class Reader;

private:
    std::unique_ptr<Reader> reader_;
    ImageHeader header_;
};

}  // namespace engine

/*
 * Turns a property list of named boxes into pictures that share one texture, loaded from the
 * `.png` beside the list; a list or box that does not fit throws a FileError.
 */
#include "engine/render/Sheet.h"

#include <filesystem>

#include "engine/files/FileError.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

PixelBox readFrame(const PropertyList& frame, const Texture& texture) {
    // Each side is bounded by what the position leaves over, so the box stays within the picture:
    // at x 60 of 100 pixels, a width may be 0 to 40.
    const auto field = [&](std::string_view key, int most) {
        const auto value = frame[key].integer();
        if (!value || *value < 0 || *value > most) throw FileError{"frame " + frame.key() + " is off the picture"};
        return static_cast<int>(*value);
    };
    const PixelSize whole = texture.pixelSize();
    const int x = field("x", whole.width);
    const int y = field("y", whole.height);
    return {x, y, x + field("width", whole.width - x), y + field("height", whole.height - y)};
}

}  // namespace

std::shared_ptr<Sheet> Sheet::load(const Files::Source& source) {
    const auto list = PropertyList::parse(source.read());
    if (!list || (*list)["frames"].isAbsent()) throw FileError{"it is no sprite sheet"};
    const auto texture =
        director().files().load<Texture>(std::filesystem::path{source.name}.replace_extension(".png").string());
    if (!texture) throw FileError{"the sheet has no picture"};

    auto sheet = std::make_shared<Sheet>();
    for (const PropertyList& frame : (*list)["frames"].items()) {
        const PixelBox box = readFrame(frame, *texture);
        // Told before the texture is decoded for drawing, so that a smaller copy can be made frame
        // by frame.
        texture->keepApart(box);
        sheet->frames[frame.key()] = pictureOf(texture, box);
    }
    return sheet;
}

}  // namespace engine

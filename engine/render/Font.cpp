/*
 * Chooses the kind of font by the file name's ending, case-sensitively, and loads it through the
 * director's files.
 */
#include "engine/render/Font.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/OutlineFont.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<Font> Font::named(std::string_view file) {
    if (file.ends_with(".fnt")) return director().files().load<BitmapFont>(file);
    return director().files().load<OutlineFont>(file);
}

}  // namespace engine

#pragma once

#include "art/kit/Encoding.h"
#include "art/kit/Text.h"

namespace art {

using NamedPictures = std::map<std::string, Picture>;

struct Sheet {
    Picture page;
    std::map<std::string, SheetSlot> slots;
};

/// Lays pictures in rows on one page, at the density of the first.
Sheet packSheet(const NamedPictures& pictures);

struct BitmapFont {
    Picture page;
    /// The text of the ".fnt" file.
    std::string description;
};

/// Printable ASCII with `look.size` pixels to the em. Capitals and digits are centred in the line, and all digits
/// are equally wide, so that a counter stands still.
BitmapFont packFont(const TextStyle& look, const std::string& pageName);

}  // namespace art

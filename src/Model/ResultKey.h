#pragma once

#include <any>
#include <string_view>

#include "src/Common/Field.h"

namespace valtoria {

/// Names a key of a spin result that belongs to one machine, and the type of its value:
///
///     constexpr ResultKey<Board> kLastRespin{"theme_buffalo_item_list_2"};
template <class T>
struct ResultKey {
    std::string_view name;
};

/// The value of a key that only has to be there.
struct Mark {};

inline void read(const Field&, Mark&) {}

/// How one such key is read from a message.
struct KeyReader {
    template <class T>
    KeyReader(ResultKey<T> key) : name(key.name), read([](const Field& field) { return std::any(field.as<T>()); }) {}

    std::string_view name;
    std::any (*read)(const Field&);
};

}  // namespace valtoria

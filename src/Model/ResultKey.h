#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// How one such key is read from a message. A list keeps the records that can be read.
struct KeyReader {
    template <class T>
    KeyReader(ResultKey<T> key)
        : name(key.name), read([](const Field& field) { return std::any(readValue<T>(field)); }) {}

    std::string_view name;
    std::any (*read)(const Field&);

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class T>
    struct IsList<std::vector<T>> : std::true_type {};

    template <class T>
    static T readValue(const Field& field) {
        if constexpr (IsList<T>::value) {
            return readEach<typename T::value_type>(field);
        } else {
            return field.as<T>();
        }
    }
};

}  // namespace valtoria

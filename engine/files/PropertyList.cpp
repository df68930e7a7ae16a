#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <plist/plist.h>

#include "engine/core/Owned.h"

namespace engine {
namespace {

/// The library frees its tree by recursion, so a file is checked for depth before it gets there.
bool isShallow(std::string_view xml) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    for (auto open = xml.find('<'); open != std::string_view::npos; open = xml.find('<', open + 1)) {
        const std::string_view rest = xml.substr(open + 1);
        if (rest.starts_with("/array") || rest.starts_with("/dict")) depth = std::max(0, depth - 1);
        if (!rest.starts_with("array") && !rest.starts_with("dict")) continue;
        const bool isEmptyElement = rest.substr(0, rest.find('>')).ends_with('/');
        if (!isEmptyElement && ++depth > kMaxDepth) return false;
    }
    return true;
}

template <class T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

std::string takeText(char* text) {
    const Owned<char, std::free> owned{text};
    return text ? text : "";
}

template <class T, class Variant>
std::optional<T> held(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional{*value} : std::nullopt;
}

}  // namespace

class PropertyList::Reader {
public:
    static PropertyList read(plist_t node) {
        PropertyList list;
        switch (plist_get_node_type(node)) {
            case PLIST_BOOLEAN: list.value_ = valueOf(node, plist_get_bool_val) != 0; break;
            case PLIST_UINT: list.value_ = static_cast<std::int64_t>(valueOf(node, plist_get_uint_val)); break;
            case PLIST_REAL: list.value_ = valueOf(node, plist_get_real_val); break;
            case PLIST_STRING: list.value_ = takeText(valueOf(node, plist_get_string_val)); break;
            case PLIST_ARRAY: readArray(node, list); break;
            case PLIST_DICT: readDictionary(node, list); break;
            default: break;
        }
        return list;
    }

private:
    static void readArray(plist_t node, PropertyList& list) {
        list.value_ = Container{};
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
            list.items_.push_back(read(plist_array_get_item(node, i)));
        }
    }

    static void readDictionary(plist_t node, PropertyList& list) {
        list.value_ = Container{};
        const Owned<void, std::free> cursor{valueOf(node, plist_dict_new_iter)};
        while (true) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, cursor.get(), &key, &item);
            if (!item) return;
            list.items_.emplace_back(read(item)).key_ = takeText(key);
        }
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    if (!isShallow(xml)) return std::nullopt;
    plist_t root = nullptr;
    const std::string terminated{xml};
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const Owned<void, plist_free> owned{root};
    return root ? std::optional{Reader::read(root)} : std::nullopt;
}

std::optional<bool> PropertyList::boolean() const {
    return held<bool>(value_);
}

std::optional<std::int64_t> PropertyList::integer() const {
    return held<std::int64_t>(value_);
}

std::optional<double> PropertyList::number() const {
    if (const auto whole = integer()) return static_cast<double>(*whole);
    const auto real = held<double>(value_);
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::optional<std::string> PropertyList::text() const {
    return held<std::string>(value_);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kAbsent;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? kAbsent : *found;
}

}  // namespace engine

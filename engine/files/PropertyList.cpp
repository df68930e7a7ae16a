/*
 * Turns the text of an XML property list into a tree of values that no longer depends on the
 * library. The text is first scanned for the depth of its containers, since only then may the
 * library build a tree that it later frees by recursion. The library's tree is then copied node by
 * node and released. The same depth limit bounds the recursion of the copying.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <plist/plist.h>

#include "engine/core/Owned.h"

namespace engine {
namespace {

// Containers nested 64 deep are accepted; the 65th makes the text refused.
constexpr int kMaxDepth = 64;

/// Whether the text from a '<' to the next '>' is a tag that every XML reader ends there: no '<' inside, no quote
/// left open, no CDATA and no declaration with an inner part.
bool isPlainTag(std::string_view tag) {
    if (tag.starts_with("![") || (tag.starts_with('!') && tag.find('[') != tag.npos)) return false;
    char quote = 0;
    for (const char c : tag) {
        if (c == '<' && !quote) return false;
        // An open quote is closed only by its own kind, so the apostrophe in "it's" between double
        // quotes changes nothing.
        if (c == '"' || c == '\'') quote = quote == c ? 0 : quote ? quote : c;
    }
    return quote == 0;
}

/// How a plain tag changes the depth of containers. Nullopt for a closing tag that only nearly names one.
std::optional<int> depthChange(std::string_view tag) {
    const auto isContainer = [](std::string_view name) {
        return name.starts_with("array") || name.starts_with("dict");
    };
    if (tag.starts_with('/')) {
        // The slash makes the index of the last character that is no space equal to the length of
        // the name: in "/dict " it is 4, and four characters from 1 on give "dict".
        const std::string_view name = tag.substr(1, tag.find_last_not_of(" \t\r\n"));
        if (name == "array" || name == "dict") return -1;
        return isContainer(name) ? std::nullopt : std::optional{0};
    }
    // An opening tag matches by its beginning, so attributes do not hide a container. A tag closed
    // in itself, such as "dict/", adds no depth.
    return isContainer(tag) && !tag.ends_with('/') ? 1 : 0;
}

/// The library frees its tree by recursion, so a file is checked for depth before it gets there. Whatever could be
/// read in two ways is refused.
bool isShallow(std::string_view xml) {
    int depth = 0;
    for (auto open = xml.find('<'); open != xml.npos; open = xml.find('<', open + 1)) {
        const std::string_view rest = xml.substr(open + 1);
        if (rest.starts_with("!--")) {
            const auto end = rest.find("-->", 1);
            // The end mark must not share dashes with the start: "!-->" finds it at 1 and "!--->"
            // at 2, and both are refused. "!---->" finds it at 3, an empty comment.
            if (end == rest.npos || end < 3) return false;
            open += end + 3;
            continue;
        }
        const auto close = rest.find('>');
        if (close == rest.npos || !isPlainTag(rest.substr(0, close))) return false;
        const auto change = depthChange(rest.substr(0, close));
        if (!change) return false;
        // Stopping at 0 keeps surplus closing tags from earning credit: ten of them in front would
        // otherwise let 74 levels through.
        depth = std::max(0, depth + *change);
        if (depth > kMaxDepth) return false;
        open += close + 1;
    }
    return true;
}

template <class T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    // Starts as zero or null, which is what remains if the getter writes nothing.
    T value{};
    get(node, &value);
    return value;
}

// Takes over a string that the library allocated and frees it even if copying it throws. Null
// becomes an empty text.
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
            // The library hands integers over as unsigned; the cast keeps the bits, so 2^64 - 1 is
            // read as -1.
            case PLIST_UINT: list.value_ = static_cast<std::int64_t>(valueOf(node, plist_get_uint_val)); break;
            case PLIST_REAL: list.value_ = valueOf(node, plist_get_real_val); break;
            case PLIST_STRING: list.value_ = takeText(valueOf(node, plist_get_string_val)); break;
            case PLIST_ARRAY: readArray(node, list); break;
            case PLIST_DICT: readDictionary(node, list); break;
            // Other kinds of node stay absent but keep their place among the items, so later
            // positions do not shift.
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
        // Marks the value as present, so that an empty dictionary differs from an absent one.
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
    // The view need not end in a NUL, so the library gets a copy that does.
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
    // Infinity and NaN count as no number, so callers can calculate with any result they get.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::optional<std::string> PropertyList::text() const {
    return held<std::string>(value_);
}

// The search is linear, and the first of several equal keys wins. The shared absent value lives
// on, so a chain of look-ups may go through it.
const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kAbsent;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found == items_.end() ? kAbsent : *found;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One value of an XML property list. Asking for what is not there gives an absent value, so look-ups chain:
/// `list["frames"]["coin"]["x"].integer()`.
class PropertyList {
public:
    /// Nothing when the text is no property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }

    // Each gives nothing for a value of another type. An integer is a number too.
    std::optional<bool> boolean() const;
    std::optional<std::int64_t> integer() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;

    /// A dictionary's value.
    const PropertyList& operator[](std::string_view key) const;
    /// The values of an array or a dictionary, in the file's order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// The key of a value that is in a dictionary.
    const std::string& key() const { return key_; }

private:
    struct Container {};
    class Reader;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Container> value_;
    std::string key_;
    std::vector<PropertyList> items_;
};

}  // namespace engine

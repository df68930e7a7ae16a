#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/config/Coins.h"

namespace valtoria {

using Json = nlohmann::json;

/// Thrown while a message is read, and caught at the door. It names the field, never its value.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One place in a message or stored record, from which typed values are read:
///
///     void read(const Field& field, WinLine& line) {
///         field["count"].into(line.count);       // required
///         field["symbol"].into(line.symbol);     // a std::optional: may be absent
///         line.line = field["line"].valueOr(1);
///     }
///
/// A record type becomes readable, also inside vectors and optionals, by such a `read` in its namespace.
class Field {
public:
    /// `json` must outlive the Field.
    explicit Field(const Json& json, std::string name = {});

    /// Absent when the key is missing, or this is no object.
    Field operator[](std::string_view key) const;

    /// Neither missing nor null.
    bool present() const;
    /// Present and not false: how the protocol marks a flag.
    bool isSet() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    /// The entries of a list. An empty object counts as an empty list.
    std::vector<Field> items() const;
    /// The entries of an object. An empty list counts as an empty object.
    std::vector<std::pair<std::string, Field>> members() const;

    template <class T>
    void into(T& value) const {
        read(*this, value);
    }

    template <class T>
    T as() const {
        T value{};
        into(value);
        return value;
    }

    template <class T>
    T valueOr(T fallback) const {
        return present() ? as<T>() : fallback;
    }

    [[noreturn]] void reject(std::string_view expected) const;

    /// The key that this was read under; the entries of a list share their list's.
    const std::string& name() const { return name_; }

private:
    Field(const Json* json, std::string name);

    friend void read(const Field&, bool&);
    friend void read(const Field&, double&);
    friend void read(const Field&, std::string&);

    const Json* json_;
    std::string name_;
};

/// Whole numbers are bounded well inside their types, so that the game's sums cannot overflow: a million for an int
/// and `kLargestAmount` for 64 bits. Anything that can be larger than a million is therefore read as 64 bits.
inline constexpr int kLargestCount = 1'000'000;

void read(const Field& field, int& value);
void read(const Field& field, std::int64_t& value);
void read(const Field& field, double& value);
/// A boolean, or a number that is not 0.
void read(const Field& field, bool& value);
/// A text, or the digits of a whole number: ids come as either.
void read(const Field& field, std::string& value);

template <class T>
void read(const Field& field, std::optional<T>& value) {
    value = field.present() ? std::optional<T>(field.as<T>()) : std::nullopt;
}

template <class T>
void read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.items()) values.push_back(item.as<T>());
}

/// Runs `read`, and logs what it could not read under `what`. True when it could.
bool readOrLog(std::string_view what, const std::function<void()>& read);

/// The entries of a list that can be read, for a list the server sends: one record that cannot be read is logged by
/// name and left out, so that it costs no more than itself. An absent list is empty; one that is no list is logged.
template <class T, class Read>
std::vector<T> readEach(const Field& list, Read readOne) {
    std::vector<T> values;
    if (!list.present()) return values;
    std::vector<Field> items;
    if (!readOrLog(list.name(), [&] { items = list.items(); })) return values;
    for (const Field& item : items) {
        readOrLog(list.name(), [&] { values.push_back(readOne(item)); });
    }
    return values;
}

template <class T>
std::vector<T> readEach(const Field& list) {
    return readEach<T>(list, [](const Field& item) { return item.as<T>(); });
}

}  // namespace valtoria

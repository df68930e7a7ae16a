/*
 * Puts typed getters and setters over two private virtuals, find and store, so that a subclass
 * deals with a single variant type and the type check stays in one place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace native {

/// Small settings, kept across runs. A key that is absent, or holds another type, gives the fallback.
class Preferences {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;

    virtual ~Preferences() = default;

    bool getBool(const std::string& key, bool fallback = false) const { return get(key, fallback); }
    std::int64_t getInteger(const std::string& key, std::int64_t fallback = 0) const { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback = "") const { return get(key, fallback); }

    void setBool(const std::string& key, bool value) { store(key, value); }
    void setInteger(const std::string& key, std::int64_t value) { store(key, value); }
    // The parameter's type picks the variant's alternative, which is what the matching getter
    // later asks for.
    void setString(const std::string& key, const std::string& value) { store(key, value); }

    virtual void remove(const std::string& key) = 0;

private:
    virtual std::optional<Value> find(const std::string& key) const = 0;
    virtual void store(const std::string& key, Value value) = 0;

    // T is deduced from the fallback and must be one of the variant's three types, or the code
    // does not compile.
    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto value = find(key);
        // Nothing is converted: a stored integer 1 read with getBool gives the fallback, not true.
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
    }
};

}  // namespace native

#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Nothing secret may be passed here: no credential, token, social id, receipt or message data.
namespace valtoria::log {

/// The text of one entry: a line for each value, tables spread out.
class Entry {
public:
    void add(std::string_view text);
    void add(std::nullopt_t);
    void add(std::same_as<bool> auto flag) { add(flag ? "true" : "false"); }
    void add(std::same_as<nlohmann::json> auto const& value) { addJson(value); }

    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) void add(T number) {
        if constexpr (std::integral<T>) {
            add(std::to_string(number));
        } else {
            addFraction(number);
        }
    }

    template <class T>
    void add(const std::optional<T>& value) {
        value ? add(*value) : add(std::nullopt);
    }

    const std::string& text() const { return text_; }

private:
    void addFraction(double number);
    void addJson(const nlohmann::json& value);
    void addMembers(const nlohmann::json& table, int depth);

    std::string text_ = "\n";
};

bool isDebugOn();
void write(const Entry& entry);

/// Always written. Takes texts, numbers, optionals and Json.
template <class... Values>
void i(const Values&... values) {
    Entry entry;
    (entry.add(values), ...);
    write(entry);
}

/// Written only at the log level DEBUG.
template <class... Values>
void d(const Values&... values) {
    if (isDebugOn()) i(values...);
}

}  // namespace valtoria::log

/*
 * Turns values into the text of one log entry and hands it to the director's log. Json passes
 * through addJson, and addMembers walks its tables recursively, indenting one tab more per level.
 */
#include "src/Utils/Log.h"

#include "src/App.h"
#include "src/Common/Config.h"

namespace valtoria::log {
namespace {

std::string plainText(const nlohmann::json& value) {
    if (value.is_null()) return "nil";
    // A dumped string would carry quotes and escapes, so strings are taken out as they are.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void Entry::add(std::string_view text) {
    text_.append(text) += '\n';
}

void Entry::add(std::nullopt_t) {
    // Ends in a tab, not a line break, so the next value follows on the same line.
    text_ += "nil\t";
}

void Entry::addFraction(double number) {
    add(fmt::format("{:.14g}", number));
}

void Entry::addJson(const nlohmann::json& value) {
    if (value.is_null()) return add(std::nullopt);
    if (!value.is_structured()) return add(plainText(value));
    text_ += "table{\n";
    addMembers(value, 1);
    text_ += "\t}\n";
}

void Entry::addMembers(const nlohmann::json& table, int depth) {
    const std::string indent(depth, '\t');
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        // Array elements are numbered from 1, although items() names the first one 0.
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        if (!value.is_structured()) {
            text_ += fmt::format("{}{}:{}\n", indent, key, plainText(value));
        } else if (key == "__index") {
            // Only the address is printed here; the members under this key are not walked.
            text_ += fmt::format("{}{}:Table{{{}}}\n", indent, key, fmt::ptr(&value));
        } else {
            text_ += fmt::format("{}{}:Table={}{{\n", indent, key, fmt::ptr(&value));
            addMembers(value, depth + 1);
            text_ += indent + "\t}\n";
        }
    }
}

bool isDebugOn() {
    return app().config().logLevel == LOGLEVEL::DEBUG;
}

void write(const Entry& entry) {
    director().log().write(entry.text());
}

}  // namespace valtoria::log

/*
 * Turns symbol keys into file-name text and reads them from fields; input that breaks the rules
 * leaves the key at "no symbol".
 */
#include "src/Model/Symbol.h"

#include <algorithm>
#include <cctype>

#include "src/Common/Field.h"

namespace valtoria {

std::string Symbol::text() const {
    return isNumber() ? std::to_string(number_) : std::string(name_.data());
}

bool isPlainWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void read(const Field& field, Symbol& symbol) {
    symbol = {};
    if (field.isNumber()) {
        if (const int number = field.as<int>(); number >= 0) symbol = number;
    } else if (field.isText()) {
        const auto name = field.as<std::string>();
        // The length limit leaves a zero at the end of the array, which text() needs to stop
        // reading.
        if (name.size() <= Symbol::kLongestName && isPlainWord(name)) symbol = Symbol(name);
    }
}

}  // namespace valtoria

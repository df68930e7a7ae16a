/*
 * Converts symbols from and to text and JSON, with numbers and lower-case letters sharing one
 * range of codes.
 */
#include "server/slots/Symbol.h"

#include <charconv>
#include <memory>

namespace server {

Symbol Symbol::parse(std::string_view key) {
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return Symbol{key[0]};
    int number = -1;
    const char* end = std::to_address(key.end());
    // The number must use up the whole key, so "3x" fails, and must stay below 97, where the
    // letters begin. An empty key leaves -1 and fails too.
    if (std::from_chars(std::to_address(key.begin()), end, number).ptr != end || number < 0 || number >= 'a') {
        throw std::invalid_argument{"not a symbol: " + std::string{key}};
    }
    return Symbol{number};
}

void to_json(Json& value, Symbol symbol) {
    if (symbol.isNumber()) {
        value = symbol.code();
    } else {
        value = std::string(1, static_cast<char>(symbol.code()));
    }
}

void from_json(const Json& value, Symbol& symbol) {
    symbol = Symbol::parse(value.is_string() ? value.get<std::string>() : value.dump());
}

}  // namespace server

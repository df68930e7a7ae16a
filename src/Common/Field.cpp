/*
 * Reads typed values out of JSON and reports whatever does not fit as a Malformed that names the
 * field. Looking up a key does not fail by itself: a missing one gives a Field without JSON, for
 * which the type tests are false and a required read rejects. Whole numbers go through the reading
 * of doubles first, so they share its checks. readOrLog stops such a fault, so that a caller can
 * go on with the next record.
 */
#include "src/Common/Field.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// Accepts 5.0 as 5 but rejects 5.5, whose floor is 5.
std::int64_t readWhole(const Field& field, std::int64_t largest) {
    const double number = field.as<double>();
    if (number != std::floor(number) || std::abs(number) > static_cast<double>(largest)) {
        field.reject("a whole number in range");
    }
    // reject does not return, so only a value within the limit gets here; converting a double too
    // large for the type would be undefined.
    return static_cast<std::int64_t>(number);
}

}  // namespace

Field::Field(const Json& json, std::string name) : Field(&json, std::move(name)) {}

Field::Field(const Json* json, std::string name) : json_(json), name_(std::move(name)) {}

Field Field::operator[](std::string_view key) const {
    // Lookups can thus be chained through a missing object, and a later fault names the last key
    // asked for.
    if (!isObject()) return {nullptr, std::string(key)};
    const auto found = json_->find(key);
    return {found == json_->end() ? nullptr : &*found, std::string(key)};
}

bool Field::present() const {
    return json_ && !json_->is_null();
}

// 0, an empty text and an empty list all count as set.
bool Field::isSet() const {
    return present() && !(json_->is_boolean() && !json_->get<bool>());
}

bool Field::isNumber() const {
    return json_ && json_->is_number();
}

bool Field::isText() const {
    return json_ && json_->is_string();
}

bool Field::isList() const {
    return json_ && json_->is_array();
}

bool Field::isObject() const {
    return json_ && json_->is_object();
}

std::vector<Field> Field::items() const {
    if (!isList() && !(isObject() && json_->empty())) reject("a list");
    std::vector<Field> items;
    items.reserve(json_->size());
    for (const Json& item : *json_) items.emplace_back(item, name_);
    return items;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (!isObject() && !(isList() && json_->empty())) reject("an object");
    std::vector<std::pair<std::string, Field>> members;
    for (auto it = json_->begin(); it != json_->end(); ++it) members.emplace_back(it.key(), Field(*it, name_));
    return members;
}

void Field::reject(std::string_view expected) const {
    throw Malformed(fmt::format("\"{}\" is not {}", name_, expected));
}

// Catches Malformed alone; other exceptions pass through. Whatever the callback changed before it
// threw stays changed.
bool readOrLog(std::string_view what, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Malformed& fault) {
        log::i("skipped a record that cannot be read", what, fault.what());
        return false;
    }
}

void read(const Field& field, int& value) {
    value = static_cast<int>(readWhole(field, kLargestCount));
}

void read(const Field& field, std::int64_t& value) {
    value = readWhole(field, kLargestAmount);
}

void read(const Field& field, double& value) {
    if (!field.isNumber()) field.reject("a number");
    value = field.json_->get<double>();
    // Negating the comparison also rejects NaN, for which every ordered comparison is false.
    if (!(std::abs(value) <= static_cast<double>(kLargestAmount))) field.reject("a number in range");
}

void read(const Field& field, bool& value) {
    // Booleans are handled first because JSON does not count them as numbers, so the reading as a
    // double would reject them.
    value = field.json_ && field.json_->is_boolean() ? field.json_->get<bool>() : field.as<double>() != 0;
}

void read(const Field& field, std::string& value) {
    if (field.isText()) {
        value = field.json_->get<std::string>();
    } else if (field.json_ && field.json_->is_number_integer()) {
        // Writing the integer out directly keeps all digits of a large id, which a double could
        // round. 9001 becomes "9001", while 9001.5 is rejected below.
        value = field.json_->dump();
    } else {
        field.reject("a text");
    }
}

}  // namespace valtoria

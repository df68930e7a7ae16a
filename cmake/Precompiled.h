// The precompiled header of every target.
#pragma once

// The stable sorts of libstdc++ 12 call a function that it has itself deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma GCC diagnostic pop

#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Never called. Clang instantiates what this uses once, in the header, and not again in every source file.
namespace precompiled {
// Only the types and overloads used here matter, not the values. It must stay uncalled: json is an
// object, so json[0] and the conversion to an integer would throw. Being inline lets several
// source files include the definition without a clash at link time.
inline void useCommonTemplates() {
    using Json = nlohmann::json;
    std::string text = fmt::format("{} {} {} {}", 1, std::int64_t{}, 1.0, std::string{});
    const std::string_view view = text;
    // Each plus meets a different mix of literal, named string and temporary, and so reaches
    // several overloads of the operator.
    text = "" + std::string(view) + "" + text + std::to_string(1) + fmt::format("{}{}", view, "");
    // Pairs that begin with a string make an object. Each value has another C++ type and so needs
    // its own conversion to json.
    Json json{{"", 1}, {"", std::int64_t{}}, {"", 1.0}, {"", true}, {"", text}, {"", view}, {"", Json::array({1})}};
    json[""] = Json::parse(json.dump());
    json[text].push_back(json.at("").get<std::string>());
    json.merge_patch(Json::object());
    if (json == json[0] || json.contains("") || json.value("", 0) == json.get<std::int64_t>()) json.erase("");
    std::vector<std::string> texts{text};
    texts.push_back(text);
    // Deduces a vector of strings, not a vector of vectors: this copies the list, then
    // move-assigns the copy.
    texts = std::vector(texts);
    std::vector<int> numbers{1};
    numbers.push_back(1);
    std::vector<std::int64_t> amounts{1};
    amounts.push_back(1);
    std::set<int> set{1};
    std::map<int, int> map{{1, 1}};
    std::map<int, std::vector<int>> lists;
    lists[1] = numbers;
    std::function<void()> callback = [] {};
    // Covers copying and move assignment as well as the construction from a lambda above.
    callback = std::function<void()>(callback);
    std::optional<int> number = 1;
    std::optional<std::int64_t> amount = 1;
    std::optional<std::string> maybe = text;
    std::optional<std::chrono::duration<double>> time = std::chrono::seconds(1);
    std::weak_ptr<const void> weak = std::shared_ptr<const void>(std::make_shared<char>());
    (void)number, (void)amount, (void)time;
}
}  // namespace precompiled

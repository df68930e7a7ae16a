/*
 * Fills the in-memory values from a JSON object once, and writes all of them out again whenever
 * one changes. Getters are answered from memory and do not touch the file.
 */
#include "native/storage/FilePreferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/async/Worker.h"
#include "native/storage/Files.h"

namespace native {

FilePreferences::FilePreferences(std::filesystem::path file, Worker& worker, engine::LogSink& log)
    : file_(std::move(file)), worker_(worker), log_(log) {
    // A file that cannot be read counts as an empty object, so a first start is not taken for
    // damage.
    const auto saved = fromText(readFile(file_).value_or("{}"));
    if (!saved.is_object()) {
        log_.write(fmt::format("{} is damaged; starting it afresh", file_.filename().string()));
        setAside(file_);
        return;
    }
    // Values of other kinds, such as fractions, are skipped, and the next save drops them from the
    // file.
    for (const auto& [key, value] : saved.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number_integer()) values_[key] = value.get<std::int64_t>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

void FilePreferences::onChange() {
    auto saved = nlohmann::json::object();
    for (const auto& entry : values_) {
        saved[entry.first] = std::visit([](const auto& value) { return nlohmann::json(value); }, entry.second);
    }
    // The text is made before the job is queued, so the worker does not touch the live map.
    worker_.run([file = file_, text = toText(saved)] { writeAtomically(file, text); },
                logFailure(log_, "preferences not saved"));
}

}  // namespace native

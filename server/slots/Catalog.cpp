/*
 * Parses machine files into one sorted list and answers lookups with pointers into it. No method
 * changes the list after construction, so the pointers hold as long as the catalog does.
 */
#include "server/slots/Catalog.h"

#include <fstream>

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view kReducedEdition = "slots.pelorix.casino.fenlow";

}  // namespace

Catalog::Catalog(const std::vector<MachineFile>& files) {
    for (const MachineFile& file : files) {
        // Parsing, building and the id check all lie inside the try, so that each failure is
        // reported with its file's name.
        try {
            Machine machine{file.name, Json::parse(file.text)};
            if (find(machine.id)) throw std::invalid_argument{"its id is taken"};
            machines_.push_back(std::move(machine));
        } catch (const std::exception& error) {
            throw std::runtime_error{fmt::format("{}.json: {}", file.name, error.what())};
        }
    }
    // Orders by level and then id: (5, 12) comes before (5, 30), and both before (8, 3).
    std::ranges::sort(machines_, {}, [](const Machine& machine) { return std::pair{machine.lobby.level, machine.id}; });
}

const Catalog& Catalog::builtIn() {
    static const Catalog catalog{builtInMachineFiles()};
    return catalog;
}

Catalog Catalog::fromFolder(const std::filesystem::path& folder) {
    std::vector<MachineFile> files;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in{entry.path()};
        // Folder order is unspecified, which does no harm as the constructor sorts. A file that
        // cannot be opened gives empty text and fails there in parsing.
        files.push_back({entry.path().stem(), {std::istreambuf_iterator<char>{in}, {}}});
    }
    return Catalog{files};
}

const Machine* Catalog::find(std::int64_t id) const {
    const auto found = std::ranges::find(machines_, id, &Machine::id);
    return found == machines_.end() ? nullptr : &*found;
}

std::vector<const Machine*> Catalog::machinesOf(std::string_view package) const {
    std::vector<const Machine*> playable;
    for (const Machine& machine : machines_) {
        if (package != kReducedEdition || !machine.lobby.fullEditionOnly) playable.push_back(&machine);
    }
    return playable;
}

}  // namespace server

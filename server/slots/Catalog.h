#pragma once

#include <filesystem>
#include <span>

#include "server/slots/Machine.h"

namespace server {

struct MachineFile {
    std::string name;
    std::string text;
};

/// The files of server/machines, which the build copies into the program.
std::vector<MachineFile> builtInMachineFiles();

/// Every machine, in lobby order: by level, then by id.
class Catalog {
public:
    /// Throws, naming the file, when one is not sound.
    explicit Catalog(const std::vector<MachineFile>& files);

    static const Catalog& builtIn();
    static Catalog fromFolder(const std::filesystem::path& folder);

    std::span<const Machine> machines() const { return machines_; }
    const Machine* find(std::int64_t id) const;

    /// The machines that the edition with this package can play.
    std::vector<const Machine*> machinesOf(std::string_view package) const;

private:
    std::vector<Machine> machines_;
};

}  // namespace server

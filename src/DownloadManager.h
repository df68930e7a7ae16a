#pragma once

#include <deque>
#include <set>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

inline constexpr Seconds DOWNLOAD_INTERVAL = 120s;

/// Fetches art that the player will want later, one task for each DOWNLOAD_INTERVAL.
class DownloadManager : public Tracked {
public:
    /// The name of a zip is also the folder that it is unpacked into.
    enum class Kind { file = 1, zip = 2 };

    static DownloadManager& getInstance();

    /// A name is accepted once in a run.
    void addTask(const std::string& name, Kind kind);
    /// Starts the oldest task, if any, and schedules the next poll.
    void download();

private:
    struct Task {
        std::string name;
        Kind kind;
    };

    std::deque<Task> tasks_;
    std::set<std::string> taskNames_;
};

}  // namespace valtoria

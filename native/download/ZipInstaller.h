#pragma once

#include <string_view>

#include "engine/core/LogSink.h"
#include "native/download/Unzip.h"
#include "native/download/ZipUpdater.h"

namespace native {

class Fetcher;
class Worker;

/// The zip updater. The worker builds the folder's next state aside, the record of the version last, and then swaps
/// it into place, so that no interruption leaves half a zip.
class ZipInstaller final : public ZipUpdater {
public:
    ZipInstaller(Fetcher& fetcher, Worker& worker, engine::LogSink& log, UnzipLimits limits = {});

    void update(ZipRequest request) override;
    bool isInstalled(const ZipRequest& request) const override;

private:
    void onVersion(const ZipRequest& request, const std::string& version);
    void install(const ZipRequest& request, const std::string& version, std::string zip);
    void fail(const ZipRequest& request, ZipOutcome outcome, std::string_view reason);

    Fetcher& fetcher_;
    Worker& worker_;
    engine::LogSink& log_;
    UnzipLimits limits_;
};

}  // namespace native

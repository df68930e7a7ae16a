#pragma once

#include "engine/core/LogSink.h"
#include "native/download/KODownload.h"

namespace native {

class Fetcher;
class Mailbox;
class Worker;

class FileDownloader final : public KODownload {
public:
    FileDownloader(Fetcher& fetcher, Worker& worker, Mailbox& mailbox, engine::LogSink& log);

    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    void setFolder(const std::filesystem::path& folder) override { folder_ = folder; }
    void download(const std::string& url, const std::string& saveName) override;

private:
    void store(const std::string& saveName, std::string bytes);
    void refuse(const std::string& saveName, const char* reason);
    void fail(const std::string& saveName, std::string_view reason);
    void report(const std::string& saveName, bool stored) const;

    Fetcher& fetcher_;
    Worker& worker_;
    Mailbox& mailbox_;
    engine::LogSink& log_;
    Handler handler_;
    std::filesystem::path folder_;
};

}  // namespace native

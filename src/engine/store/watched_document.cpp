#include "engine/store/watched_document.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/store/store_error.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// The app's own save file holds about 1 MB after a long tour. A file far beyond that is not read whole, which could
// take more memory than there is.
constexpr std::size_t LargestFile = 64 << 20;

// What a call to the file system throws, as the store reports it.
template <class Call>
auto AsStorageFailure(const Call& call) {
    try {
        return call();
    } catch (const std::runtime_error& error) {
        throw StoreError(StoreFailure::Storage, error.what());
    }
}

}  // namespace

const SaveDocument* WatchedDocument::Current(const std::filesystem::path& path) {
    const std::optional<Stamp> seen = StampOf(path);
    if (!seen) return nullptr;
    if (seen == vouchedBy_) return &*document_;
    return AsStorageFailure([&] { return Reread(path); });
}

// The stamp and the text are taken from one open file, so that they belong together even while another process
// puts new versions in its place.
const SaveDocument* WatchedDocument::Reread(const std::filesystem::path& path) {
    const std::optional<ReadableFile> file = ReadableFile::IfPresent(path);
    if (!file) return nullptr;
    const Stamp stamp = StampOf(file->Status());
    const bool settled = HasSettled(stamp);
    std::optional<std::string> text = file->ContentUpTo(LargestFile);
    if (!text)
        document_ = SaveDocument::Unreadable(fmt::format("{} is larger than any save file", path.string()));
    else if (!document_ || document_->Text() != *text)
        document_.emplace(std::move(*text));
    vouchedBy_ = settled ? std::optional(stamp) : std::nullopt;
    return &*document_;
}

void WatchedDocument::Adopt(SaveDocument document) {
    document_ = std::move(document);
    vouchedBy_.reset();
}

std::optional<WatchedDocument::Stamp> WatchedDocument::StampOf(const std::filesystem::path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0) return StampOf(status);
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw StoreError(StoreFailure::Storage, "Cannot reach " + path.string());
}

WatchedDocument::Stamp WatchedDocument::StampOf(const struct stat& status) {
    return {status.st_ino, status.st_size, status.st_ctim.tv_sec * 1s + status.st_ctim.tv_nsec * 1ns};
}

// File times advance in ticks, so a second change within the same tick leaves the stamp as it was. A stamp vouches
// for the content only once its tick is over; until then the bytes are compared.
bool WatchedDocument::HasSettled(const Stamp& stamp) {
    const bool wholeSeconds = stamp.changed % 1s == 0s;
    const std::chrono::milliseconds longestTick = wholeSeconds ? 2s : 20ms;
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - stamp.changed) > longestTick;
}

}  // namespace Engine

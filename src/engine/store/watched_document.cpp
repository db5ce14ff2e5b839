#include "engine/store/watched_document.h"

#include <sys/stat.h>

#include <array>
#include <fstream>

#include "engine/base/files.h"
#include "engine/store/store_error.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

bool FileHolds(const std::filesystem::path& path, std::string_view text) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 1 << 16> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        const std::string_view piece(block.data(), file.gcount());
        if (!text.starts_with(piece)) return false;
        text.remove_prefix(piece.size());
    }
    return file.eof() && text.empty();
}

std::string ReadStoredText(const std::filesystem::path& path) {
    try {
        return ReadFile(path);
    } catch (const std::runtime_error& error) {
        throw StoreError(StoreFailure::Storage, error.what());
    }
}

}  // namespace

const SaveDocument* WatchedDocument::Current(const std::filesystem::path& path) {
    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp) return nullptr;
    if (stamp != vouchedBy_) {
        const bool settled = HasSettled(*stamp);
        if (!document_ || !FileHolds(path, document_->Text())) document_.emplace(ReadStoredText(path));
        vouchedBy_ = settled ? stamp : std::nullopt;
    }
    return &*document_;
}

void WatchedDocument::Adopt(SaveDocument document) {
    document_ = std::move(document);
    vouchedBy_.reset();
}

std::optional<WatchedDocument::Stamp> WatchedDocument::StampOf(const std::filesystem::path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
        return Stamp{status.st_ino, status.st_size, status.st_ctim.tv_sec * 1s + status.st_ctim.tv_nsec * 1ns};
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw StoreError(StoreFailure::Storage, "Cannot reach " + path.string());
}

// File times advance in ticks, so a second change within the same tick leaves the stamp as it was. A stamp vouches
// for the content only once its tick is over; until then the bytes are compared.
bool WatchedDocument::HasSettled(const Stamp& stamp) {
    const bool wholeSeconds = stamp.changed % 1s == 0s;
    const std::chrono::milliseconds longestTick = wholeSeconds ? 2s : 20ms;
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - stamp.changed) > longestTick;
}

}  // namespace Engine

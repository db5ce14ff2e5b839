#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/store/save_document.h"

namespace Engine {

// Keeps a file's document in memory, and asks the file system on every access whether it still is the file's content.
class WatchedDocument {
public:
    // Null when the file does not exist.
    const SaveDocument* Current(const std::filesystem::path& path);
    // The document last read or adopted, whatever the file holds now; null when there is none.
    const SaveDocument* Last() const { return document_ ? &*document_ : nullptr; }
    // Takes the document that was just written as the file's content.
    void Adopt(SaveDocument document);

private:
    struct Stamp {
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::chrono::nanoseconds changed{};  // since the epoch
        bool operator==(const Stamp&) const = default;
    };

    const SaveDocument* Reread(const std::filesystem::path& path);
    static std::optional<Stamp> StampOf(const std::filesystem::path& path);
    static Stamp StampOf(const struct stat& status);
    static bool HasSettled(const Stamp& stamp);

    std::optional<SaveDocument> document_;
    std::optional<Stamp> vouchedBy_;
};

}  // namespace Engine

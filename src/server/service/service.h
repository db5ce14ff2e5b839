#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "server/service/phrase_book.h"
#include "server/storage/database_pool.h"

namespace Zentara::Server {

// The body is JSON; for a status other than 200 it is an object whose "error" gives the reason.
struct Reply {
    int status = 0;
    std::string body;
};

// What one translation may ask. The app sends a scene's texts at once: at most 277 texts of 6.5 kB in all today.
inline constexpr std::size_t MostTranslatedTexts = 4000;
inline constexpr std::size_t MostTranslatedBytes = 64 << 10;

// The server's eight endpoints, without the network. Any number of threads may ask at once.
class Service {
public:
    // Throws when the catalogue or a phrase table cannot be read.
    Service(std::filesystem::path catalogue, const std::filesystem::path& phraseFolder);

    // `path` is already unescaped; `body` is a POST's url-encoded form.
    Reply Answer(std::string_view method, std::string_view path, std::string_view body = {}) const;
    // Whether the answer may read much of the catalogue, where the others are quick look-ups.
    bool MayTakeLong(std::string_view method, std::string_view path) const;

private:
    mutable Storage::DatabasePool catalogue_;
    PhraseBook phrases_;
};

Reply ErrorReply(int status, std::string_view reason);

}  // namespace Zentara::Server

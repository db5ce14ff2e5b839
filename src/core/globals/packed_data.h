#pragma once

#include <optional>

#include "core/records/prelude.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"
#include "engine/store/store_error.h"

namespace Zentara {

// The value in a packed file. A missing or damaged file is logged and gives nothing, so that no scene waits for ever.
template <class T>
std::optional<T> LoadPacked(std::string_view path, std::string_view key) {
    try {
        return PackedFile(path).Load<T>(key);
    } catch (const StoreError& error) {
        const bool missing = error.Failure() == StoreFailure::FileNotFound;
        Log((missing ? "Can't find file" : "Can't read file ") + std::string(error.what()));
        return std::nullopt;
    }
}

}  // namespace Zentara

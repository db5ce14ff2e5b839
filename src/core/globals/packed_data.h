#pragma once

#include <optional>

#include "core/records/prelude.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"
#include "engine/store/store_error.h"

namespace Zentara {

// The value in a packed file. A missing file is logged and gives nothing; other failures throw.
template <class T>
std::optional<T> LoadPacked(std::string_view path, std::string_view key) {
    try {
        return PackedFile(path).Load<T>(key);
    } catch (const StoreError& error) {
        if (error.Failure() != StoreFailure::FileNotFound) throw;
        Log(std::string("Can't find file") + error.what());
        return std::nullopt;
    }
}

}  // namespace Zentara

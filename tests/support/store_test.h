#pragma once

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/store/saves.h"

namespace Engine {

// Gives a test an empty save file of its own.
struct FreshSaves {
    FreshSaves() { OpenSaves(folder.Path(), Durability::Cached); }

    static std::string SavedText() { return ReadFile(Saves().Path()); }
    static void PutSavedText(std::string_view text) { WriteFile(Saves().Path(), text); }

    TemporaryDirectory folder;
};

// None when the operation succeeds.
inline std::optional<StoreFailure> FailureOf(const std::function<void()>& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const StoreError& error) {
        return error.Failure();
    }
}

}  // namespace Engine

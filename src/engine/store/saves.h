#pragma once

#include <filesystem>
#include <string_view>

#include "engine/store/save_file.h"

namespace Engine {

// Makes `dataDirectory` the home of the app's save file, and recovers that file. The app calls it once, at its start.
// Where storage cannot read or write that file, the app goes on with its values in memory (SaveFile::WhyUnkept).
void OpenSaves(const std::filesystem::path& dataDirectory, Durability durability = Durability::Flushed);

// The app's save file. Until OpenSaves is called it lies in a temporary folder that goes with the process.
SaveFile& Saves();

// Another save file. A relative path starts at the data directory.
SaveFile NamedSaveFile(std::string_view path, Durability durability = Durability::Flushed);

// A read-only data file that comes with the app, such as "LocalDB/0/0/0_0_0.bytes".
SaveFile PackedFile(std::string_view path);
// Replaces the folder "packed" of the resources as the home of the packed files.
void SetPackedRoot(std::filesystem::path folder);

}  // namespace Engine

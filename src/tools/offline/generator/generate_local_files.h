#pragma once

#include <filesystem>
#include <string>

namespace Zentara {

// Turns JSON texts shaped like the server's replies into files in the save-file format.
// Each generator throws when its text is missing or unreadable.
class GenerateLocalFiles {
public:
    // The texts are "<name>.json" in `resources`.
    GenerateLocalFiles(std::filesystem::path resources, std::filesystem::path output)
        : resources_(std::move(resources)), output_(std::move(output)) {}

    // "GalStructuresS1" to "GalStructuresS1.bytes".
    void GenerateS1() const;
    // "Sectors" to "x/y/x_y_z.bytes". It extends the files of an earlier run; the systems before a faulty one are kept.
    void GenerateSectors() const;
    // "Planets" to "Components.bytes".
    void GenerateComponents() const;
    // "S2Noms", unread, to "S2NomsCommon.bytes".
    void GenerateNomenclators() const;

private:
    std::string ReadResource(const std::string& name) const;

    std::filesystem::path resources_;
    std::filesystem::path output_;
};

// Writes every packed file under the path at which the app looks for it. `packed` must be empty or missing.
void WritePackedFiles(const std::filesystem::path& resources, const std::filesystem::path& packed);

}  // namespace Zentara

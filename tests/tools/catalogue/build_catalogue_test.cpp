/*
 * Builds the catalogue from the data folder into a temporary directory and compares five of its
 * files byte for byte with the packed ones, so a change that alters the output needs those packed
 * again.
 */
#include "tools/catalogue/output/build_catalogue.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"

namespace Zentara::Catalogue {
namespace {

TEST(BuildCatalogue, GivesTheSameBytesAsTheBuildGot) {
    const Engine::TemporaryDirectory output;
    EXPECT_GT(BuildCatalogue(Engine::ResourcePath("data"), output.Path()), 100'000u);
    for (const char* name : {"catalogue.sqlite", "GalStructuresS1.json", "Sectors.json", "Planets.json", "S2Noms.json"})
        EXPECT_TRUE(Engine::ReadFile(output.Path() / name) ==
                    Engine::ReadFile(Engine::ResourcePath("catalogue") / name))
            << name;
}

}  // namespace
}  // namespace Zentara::Catalogue

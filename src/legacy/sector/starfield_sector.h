#pragma once

#include "core/globals/common_globals.h"
#include "engine/space/starfields/starfield.h"
#include "system/controller/scene2_common.h"
#include "system/sector/sector_rules.h"

namespace Zentara::SectorScene {

// Draws the current sector as one starfield, with an object under its own for each system.
class StarfieldSector : public Scene2Common {
public:
    static constexpr float UnitsPerParsec = 10;

    // The user has not been told yet that the server is down.
    bool firstTime = true;
    // Child 0 of a star carries a TextMesh.
    Template StarTemplate, MagnetarTemplate, BlackHoleTemplate, NeutronStarTemplate;
    Ref<Text> SectorLabel;
    Ref<CustomStarfield> sectorScript;
    NullableRecords<SpectralClass> specClass;
    int sectorX = 0, sectorY = 0, sectorZ = 0;
    // The labels of the neighbours: +X, -X, +Y, -Y, +Z, -Z.
    std::vector<Ref<Text>> directions;
    ObjectList NamedStarColliders;
    RecordList<ObjectInfo> LocalObjects;
    // A sector has been asked for; the one asked for last is on show.
    Signal<> onRequested, onBuilt;

    void GetStatsAndNoms(const NomenclatorVersion& version);
    // Empties the view and asks for the sector. The answers to earlier calls are ignored.
    void CreateSector();
    void setCustomSector(int x, int y, int z);
    void minusX() { Step(sectorX, -1); }
    void plusX() { Step(sectorX, 1); }
    void minusY() { Step(sectorY, -1); }
    void plusY() { Step(sectorY, 1); }
    void minusZ() { Step(sectorZ, -1); }
    void plusZ() { Step(sectorZ, 1); }
    // Stores the packed sector, which is empty when there is no such file, as "CurrentSector".
    void UseLocalDatabase(int x, int y, int z);

private:
    SectorIndex Sector() const { return {sectorX, sectorY, sectorZ}; }
    Vec3 PlaceOf(const Systems& sy) const { return OffsetInSector(sy, Sector()) * UnitsPerParsec; }
    void Step(int& index, int by);
    void ClearStars();
    void AfterSectorRequest(bool succeeded);
    void AddSystem(const Systems& sy);
    void CreateObject(const Systems& sy, Vec3 coordsAdjust, Object& trn);
    void SetSpectralClass(const Systems& sy, const std::string& code, int number, int allObj, int vsCount,
                          Vec3 coordsAdjust);
    void calculateDirections() const { ShowNeighbours(directions, Sector()); }

    int latestRequest_ = 0;
};

}  // namespace Zentara::SectorScene

#pragma once

#include "engine/space/floating_spawner.h"
#include "engine/space/floating_target.h"
#include "engine/ui/input_field.h"
#include "system/sector/sector_rules.h"

namespace Zentara::SectorScene::S3 {

// Builds the sector view: an object with icons for each system of the current sector, and their names.
// Its template has a FloatingTarget, and a Billboard on child 0.
class FloatingSpawnerSector : public FloatingSpawner {
public:
    Template TextAboveTemplate;
    Ref<Object> PinHolder, ExitSystemButton;
    Ref<Text> SectorLabel;
    Ref<InputField> ChangeSectorX, ChangeSectorY, ChangeSectorZ;
    // Metres from the sector's origin to the system that the view is centred on.
    Vec3 displacement{0};

    // A request has begun; no request is under way any more; the view has been built.
    Signal<> onRequested, onSettled, onBuilt;
    // The view on show was rebuilt round another centre: the metres from the new one to the old.
    Signal<Vec3> onMoved;

    void GoToSector() { CheckSector(); }
    // Rebuilds from the stored sector when that is the current one, and else asks for it.
    void CheckSector();
    // Drops a request that is under way, and puts the index back to the sector on show.
    void CancelMove();
    // For when the user leaves the sector view: nothing of it follows into the system view.
    void Leave();
    void ResetScene();
    // Shows the current index in the fields and the neighbours' labels.
    void ShowIndex();

    void setX() { ReadField(0); }
    void setY() { ReadField(1); }
    void setZ() { ReadField(2); }
    void minusX(bool check) { Step(0, -1, check); }
    void plusX(bool check) { Step(0, 1, check); }
    void minusY(bool check) { Step(1, -1, check); }
    void plusY(bool check) { Step(1, 1, check); }
    void minusZ(bool check) { Step(2, -1, check); }
    void plusZ(bool check) { Step(2, 1, check); }

private:
    InputField& Field(int axis) const;
    void ReadField(int axis);
    void Step(int axis, int by, bool check);
    void AfterSectorRequest(SectorIndex sector, bool succeeded);
    void CreateSector();
    void CheckDisplacement();
    void CreateSystemObject(const Systems& system, int index);
    void CreateExtraBillboard(Object& instance, const SystemIcon& icon) const;
    void addStarName(const Systems& system, FloatingTarget& target) const;
    Task HideExitButton();

    // The sector under "CurrentSector"; none before the first request has ended.
    std::optional<SectorIndex> stored_;
    // Metres from the Sun to the centre of the view; none while no sector is on show.
    std::optional<DVec3> centre_;
    TaskHandle request_, handOver_;
};

}  // namespace Zentara::SectorScene::S3

#pragma once

#include "core/records/prelude.h"
#include "core/records/system_records.h"

namespace Engine {
class Sprite;
}

namespace Zentara {

using PictureRef = std::shared_ptr<const Sprite>;

// A child marker of a structure, or a custom star of a picture.
struct ChildrenInfo {
    int OID = 0;           // 0 for a custom star
    NullableString NAME;   // absent for a custom star
    NullableString COLOR;  // hexadecimal digits without "#"
    float RADIUS = 0;      // 0 or less means none given
    Vec3 POSITION = Vec3(0);

    ChildrenInfo() = default;
    ChildrenInfo(int oid, NullableString name, NullableString color, float radius, Vec3 position);
};

// One picture of a structure, with the nebula (NI_) and elliptical (EI_) starfields of its close-up.
struct ImgInfo {
    NullableString NAME;         // of the sprite
    NullableString DESC;         // English caption
    NullableString TRANSLATION;  // caption in the chosen language
    NullableString GRADIENT_TYPE;
    int NI_STARCOUNT = 0;  // 0 means no nebula starfield
    int NI_SAMPLES = 0;
    float NI_HZBRI = 0;   // horizontal brightness
    float NI_HZPOW = 0;   // horizontal power
    float NI_RADMIN = 0;  // of a particle
    float NI_RADMAX = 0;
    Vec3 NI_SIZE = Vec3(0);
    int EI_STARCOUNT = 0;  // 0 means no elliptical starfield
    float EI_RADIUS = 0;
    float EI_OFFSET = 0;
    float EI_RADMIN = 0;  // of a particle
    float EI_RADMAX = 0;
    float EI_BIAS = 0;
    PictureRef SPRITEIMAGE;            // set at run time
    NullableRecords<ChildrenInfo> CI;  // custom stars
};

// One galactic structure: an arm, a cluster, a nebula, a satellite galaxy or the like.
struct GalacticObject {
    NullableString TYPE;
    NullableString NAME;
    NullableString TRANSLATED_NAME;
    NullableString WIKIPAGE;
    NullableString PARENT;
    NullableString GALAXYTYPE;  // morphology code
    NullableString BASE;
    NullableString MASS_SOL;  // display text
    NullableString CONSTELLATION;
    NullableRecords<ImgInfo> IMG;
    Vec3 POSITION = Vec3(0);
    float DISTANCE_PC = 0;
    float RADIUS_PC = 0;
    float DIAMETER = 0;  // parsecs
    float APP_MAG = 0;
    float ABS_MAG = 0;
    float REDSHIFT = 0;
    float RAJ2000_s = 0;
    float DEJ2000_s = 0;
    float PARALLAX = 0;
    int NO_STARS_BIL = 0;
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    PictureRef SpriteImage;            // set at run time
    NullableRecords<ChildrenInfo> CI;  // child markers
    NullableRecords<CatalogInfo> CATALOGS = NullableRecords<CatalogInfo>::Empty();
};

}  // namespace Zentara

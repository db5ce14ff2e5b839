#include "savetypes/serializers.h"

namespace SaveTypes {

using Engine::StoredField;

namespace {

// The picture is looked up again at run time, so its property always holds null.
StoredField<Zentara::GalacticObject> SpriteImageField() {
    return {"SpriteImage", [](const Zentara::GalacticObject&, Engine::SaveWriter& writer) { writer.WriteNull(); },
            [](Zentara::GalacticObject& object, Engine::SaveReader& reader) {
                reader.SkipValue();
                object.SpriteImage = nullptr;
            }};
}

}  // namespace

ChildrenInfoSerializer::ChildrenInfoSerializer()
    : FieldSerializer("ChildrenInfo", {STORED_FIELD(OID), STORED_FIELD(NAME), STORED_FIELD(COLOR), STORED_FIELD(RADIUS),
                                       STORED_FIELD(POSITION)}) {
    Instance = this;
}

ImgInfoSerializer::ImgInfoSerializer()
    : FieldSerializer("ImgInfo",
                      {STORED_FIELD(NAME), STORED_FIELD(DESC), STORED_FIELD(TRANSLATION), STORED_FIELD(GRADIENT_TYPE),
                       STORED_FIELD(NI_STARCOUNT), STORED_FIELD(NI_SAMPLES), STORED_FIELD(NI_HZBRI),
                       STORED_FIELD(NI_HZPOW), STORED_FIELD(NI_RADMIN), STORED_FIELD(NI_RADMAX), STORED_FIELD(NI_SIZE),
                       STORED_FIELD(EI_STARCOUNT), STORED_FIELD(EI_RADIUS), STORED_FIELD(EI_OFFSET),
                       STORED_FIELD(EI_RADMIN), STORED_FIELD(EI_RADMAX), STORED_FIELD(EI_BIAS), STORED_FIELD(CI)}) {
    Instance = this;
}

GalacticObjectSerializer::GalacticObjectSerializer()
    : FieldSerializer("GalacticObject",
                      {STORED_FIELD(TYPE),      STORED_FIELD(NAME),      STORED_FIELD(TRANSLATED_NAME),
                       STORED_FIELD(WIKIPAGE),  STORED_FIELD(PARENT),    STORED_FIELD(GALAXYTYPE),
                       STORED_FIELD(BASE),      STORED_FIELD(MASS_SOL),  STORED_FIELD(CONSTELLATION),
                       STORED_FIELD(IMG),       STORED_FIELD(POSITION),  STORED_FIELD(DISTANCE_PC),
                       STORED_FIELD(RADIUS_PC), STORED_FIELD(DIAMETER),  STORED_FIELD(APP_MAG),
                       STORED_FIELD(ABS_MAG),   STORED_FIELD(REDSHIFT),  STORED_FIELD(RAJ2000_s),
                       STORED_FIELD(DEJ2000_s), STORED_FIELD(PARALLAX),  STORED_FIELD(NO_STARS_BIL),
                       STORED_FIELD(RAJ2000_h), STORED_FIELD(RAJ2000_m), STORED_FIELD(DEJ2000_d),
                       STORED_FIELD(DEJ2000_m), SpriteImageField(),      STORED_FIELD(CI),
                       STORED_FIELD(CATALOGS)}) {
    Instance = this;
}

}  // namespace SaveTypes

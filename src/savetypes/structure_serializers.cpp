/*
 * Describes three kinds of saved record to FieldSerializer, each as a type name with a list of
 * fields, and makes each serializer reachable through Instance. The lists hold no logic of their
 * own, except for the picture of a galactic object, whose field brings its own functions for
 * writing and reading.
 */
#include "savetypes/serializers.h"

namespace SaveTypes {

using Engine::StoredField;

namespace {

// The picture is looked up again at run time, so its property always holds null.
StoredField<Zentara::GalacticObject> SpriteImageField() {
    // The writer ignores the object it is given, so a picture that is loaded at the time of saving
    // leaves no trace in the data.
    return {"SpriteImage", [](const Zentara::GalacticObject&, Engine::SaveWriter& writer) { writer.WriteNull(); },
            [](Zentara::GalacticObject& object, Engine::SaveReader& reader) {
                // The value has to be consumed although it is thrown away, or the reader would
                // still stand on it when the next property is due.
                reader.SkipValue();
                object.SpriteImage = nullptr;
            }};
}

}  // namespace

ChildrenInfoSerializer::ChildrenInfoSerializer()
    : FieldSerializer("ChildrenInfo", {RECORD_FIELD(OID), RECORD_FIELD(NAME), RECORD_FIELD(COLOR), RECORD_FIELD(RADIUS),
                                       RECORD_FIELD(POSITION)}) {
    // The body runs once the base has its name and its complete list, so Instance is never set to
    // a serializer without fields.
    Instance = this;
}

ImgInfoSerializer::ImgInfoSerializer()
    : FieldSerializer("ImgInfo",
                      {RECORD_FIELD(NAME), RECORD_FIELD(DESC), RECORD_FIELD(TRANSLATION), RECORD_FIELD(GRADIENT_TYPE),
                       RECORD_FIELD(NI_STARCOUNT), RECORD_FIELD(NI_SAMPLES), RECORD_FIELD(NI_HZBRI),
                       RECORD_FIELD(NI_HZPOW), RECORD_FIELD(NI_RADMIN), RECORD_FIELD(NI_RADMAX), RECORD_FIELD(NI_SIZE),
                       RECORD_FIELD(EI_STARCOUNT), RECORD_FIELD(EI_RADIUS), RECORD_FIELD(EI_OFFSET),
                       RECORD_FIELD(EI_RADMIN), RECORD_FIELD(EI_RADMAX), RECORD_FIELD(EI_BIAS), RECORD_FIELD(CI)}) {
    Instance = this;
}

GalacticObjectSerializer::GalacticObjectSerializer()
    : FieldSerializer("GalacticObject",
                      {RECORD_FIELD(TYPE),      RECORD_FIELD(NAME),      RECORD_FIELD(TRANSLATED_NAME),
                       RECORD_FIELD(WIKIPAGE),  RECORD_FIELD(PARENT),    RECORD_FIELD(GALAXYTYPE),
                       RECORD_FIELD(BASE),      RECORD_FIELD(MASS_SOL),  RECORD_FIELD(CONSTELLATION),
                       RECORD_FIELD(IMG),       RECORD_FIELD(POSITION),  RECORD_FIELD(DISTANCE_PC),
                       RECORD_FIELD(RADIUS_PC), RECORD_FIELD(DIAMETER),  RECORD_FIELD(APP_MAG),
                       RECORD_FIELD(ABS_MAG),   RECORD_FIELD(REDSHIFT),  RECORD_FIELD(RAJ2000_s),
                       RECORD_FIELD(DEJ2000_s), RECORD_FIELD(PARALLAX),  RECORD_FIELD(NO_STARS_BIL),
                       RECORD_FIELD(RAJ2000_h), RECORD_FIELD(RAJ2000_m), RECORD_FIELD(DEJ2000_d),
                       RECORD_FIELD(DEJ2000_m), SpriteImageField(),      RECORD_FIELD(CI),
                       RECORD_FIELD(CATALOGS)}) {
    // Instance is set without a look at its old value, so it points to the serializer that was
    // constructed last.
    Instance = this;
}

}  // namespace SaveTypes

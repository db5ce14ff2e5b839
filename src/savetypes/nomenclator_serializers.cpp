#include "savetypes/serializers.h"

namespace SaveTypes {

using Engine::StoredField;

DefaultInfoSerializer::DefaultInfoSerializer()
    : FieldSerializer("DefaultInfo",
                      {STORED_FIELD(CODE), STORED_FIELD(NAME), STORED_FIELD(LINK), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
    priority = 1;
}

ConstellationSerializer::ConstellationSerializer()
    : FieldSerializer("Constellation", {STORED_FIELD(CODE), STORED_FIELD(NAME), STORED_FIELD(DESCRIPTION),
                                        STORED_FIELD(LINK), STORED_FIELD(GENITIVE), STORED_FIELD(FAMILY),
                                        STORED_FIELD(COMPONENTS), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
}

AsterismSerializer::AsterismSerializer()
    : FieldSerializer("Asterism",
                      {STORED_FIELD(NAME), STORED_FIELD(LINK), STORED_FIELD(COMPONENTS), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
}

GalaxyTypeSerializer::GalaxyTypeSerializer()
    : FieldSerializer("GalaxyType", {STORED_FIELD(NAME), STORED_FIELD(CODE), STORED_FIELD(LINK),
                                     STORED_FIELD(CATEGORIES), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
}

SpectralClassSerializer::SpectralClassSerializer()
    : FieldSerializer("SpectralClass", {STORED_FIELD(CODE), STORED_FIELD(NAME), STORED_FIELD(DESCRIPTION),
                                        STORED_FIELD(LINK), STORED_FIELD(CATEGORIES), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
}

PlanetClassSerializer::PlanetClassSerializer()
    : FieldSerializer("PlanetClass",
                      {STORED_FIELD(CODE), STORED_FIELD(NAME), STORED_FIELD(DESCRIPTION), STORED_FIELD(LINK),
                       STORED_FIELD(MASS_EARTH), STORED_FIELD(RADIUS_EARTH), STORED_FIELD(TRANSLATION)}) {
    Instance = this;
}

}  // namespace SaveTypes

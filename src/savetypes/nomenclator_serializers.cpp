/*
 * Lists, for each kind of nomenclator record, the members that are stored, and publishes the
 * handler through its Instance pointer. A member missing from its list is not handled by that
 * serializer.
 */
#include "savetypes/serializers.h"

namespace SaveTypes {

DefaultInfoSerializer::DefaultInfoSerializer()
    : FieldSerializer("DefaultInfo",
                      {RECORD_FIELD(CODE), RECORD_FIELD(NAME), RECORD_FIELD(LINK), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
    // Of the handlers built here, this is the only one that sets a priority itself.
    priority = 1;
}

ConstellationSerializer::ConstellationSerializer()
    : FieldSerializer("Constellation", {RECORD_FIELD(CODE), RECORD_FIELD(NAME), RECORD_FIELD(DESCRIPTION),
                                        RECORD_FIELD(LINK), RECORD_FIELD(GENITIVE), RECORD_FIELD(FAMILY),
                                        RECORD_FIELD(COMPONENTS), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
}

// Asterisms are stored without a CODE, unlike the other five kinds here.
AsterismSerializer::AsterismSerializer()
    : FieldSerializer("Asterism",
                      {RECORD_FIELD(NAME), RECORD_FIELD(LINK), RECORD_FIELD(COMPONENTS), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
}

GalaxyTypeSerializer::GalaxyTypeSerializer()
    : FieldSerializer("GalaxyType", {RECORD_FIELD(NAME), RECORD_FIELD(CODE), RECORD_FIELD(LINK),
                                     RECORD_FIELD(CATEGORIES), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
}

// The starfield sector loads a list of these records and compares their CODE to choose a star's
// colour, so that field has to survive storage.
SpectralClassSerializer::SpectralClassSerializer()
    : FieldSerializer("SpectralClass", {RECORD_FIELD(CODE), RECORD_FIELD(NAME), RECORD_FIELD(DESCRIPTION),
                                        RECORD_FIELD(LINK), RECORD_FIELD(CATEGORIES), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
}

// If a listed member is a float, a Vec3 or a pair of floats, RECORD_FIELD also checks it on
// reading and fails the record when it is out of range.
PlanetClassSerializer::PlanetClassSerializer()
    : FieldSerializer("PlanetClass",
                      {RECORD_FIELD(CODE), RECORD_FIELD(NAME), RECORD_FIELD(DESCRIPTION), RECORD_FIELD(LINK),
                       RECORD_FIELD(MASS_EARTH), RECORD_FIELD(RADIUS_EARTH), RECORD_FIELD(TRANSLATION)}) {
    Instance = this;
}

}  // namespace SaveTypes

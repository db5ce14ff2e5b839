/*
 * Sets out which fields of systems, their components, catalogue entries and search results are
 * saved and loaded. Each constructor hands FieldSerializer a type name and the field list, and
 * only then stores itself in Instance. All but the one for catalogue entries also set a priority
 * of 1. The lists are the whole of the work here: a member that is missing from its list is not
 * passed to FieldSerializer at all.
 */
#include "savetypes/serializers.h"

namespace SaveTypes {

// Unlike the other constructors here, this one leaves priority at its initial value.
CatalogInfoSerializer::CatalogInfoSerializer()
    : FieldSerializer("CatalogInfo", {RECORD_FIELD(CAT), RECORD_FIELD(DESIGNATION)}) {
    Instance = this;
}

// LUMINOSITY_ERG calls RecordField directly because it passes LargestFloat as a third argument,
// which RECORD_FIELD, with its single name, has no place for. Its name is written twice there, as
// a string and as a member, and the compiler does not notice if the two drift apart. The order is
// not uniform either: BASE1SPECSEP stands between its MIN and MAX, but BASE2SPECSEP stands before
// them, so look for each name rather than for a pattern.
SystemComponentSerializer::SystemComponentSerializer()
    : FieldSerializer("SystemComponent",
                      {RECORD_FIELD(NAME),
                       RECORD_FIELD(TYPE),
                       RECORD_FIELD(PLANETTYPE),
                       RECORD_FIELD(PLANETSUBTYPE),
                       RECORD_FIELD(BASE1),
                       RECORD_FIELD(BASE1SPECMIN),
                       RECORD_FIELD(BASE1SPECSEP),
                       RECORD_FIELD(BASE1SPECMAX),
                       RECORD_FIELD(BASESEP),
                       RECORD_FIELD(BASE2),
                       RECORD_FIELD(BASE2SPECSEP),
                       RECORD_FIELD(BASE2SPECMIN),
                       RECORD_FIELD(BASE2SPECMAX),
                       RECORD_FIELD(YERKESMIN),
                       RECORD_FIELD(YERKESSEP),
                       RECORD_FIELD(YERKESMAX),
                       RECORD_FIELD(ZONECLASS),
                       RECORD_FIELD(MASSCLASS),
                       RECORD_FIELD(COMPCLASS),
                       RECORD_FIELD(ATMOCLASS),
                       RECORD_FIELD(HABCLASS),
                       RECORD_FIELD(ALBEDO),
                       RECORD_FIELD(COLOR),
                       RECORD_FIELD(PULSE),
                       RECORD_FIELD(WATER_EMISSION),
                       RECORD_FIELD(RINGSIZE),
                       RECORD_FIELD(RADIUS_EARTH),
                       RECORD_FIELD(RADIUS_JUPITER),
                       RECORD_FIELD(MASS_EARTH),
                       RECORD_FIELD(MASS_JUPITER),
                       RECORD_FIELD(RADIUS_SOL),
                       RECORD_FIELD(MASS_SOL),
                       RECORD_FIELD(RAJ2000_s),
                       RECORD_FIELD(DEJ2000_s),
                       RECORD_FIELD(PARALLAX),
                       RECORD_FIELD(TEMPERATURE_MIN),
                       RECORD_FIELD(TEMPERATURE_MAX),
                       RECORD_FIELD(EST_TEMPERATURE),
                       RECORD_FIELD(LUMINOSITY_SOL),
                       RECORD_FIELD(AGE_BYR),
                       RECORD_FIELD(GRAVITY),
                       RECORD_FIELD(DENSITY),
                       RECORD_FIELD(VOLUME),
                       RECORD_FIELD(SMAXIS_AU),
                       RECORD_FIELD(PERIOD_DAYS),
                       RECORD_FIELD(ECCENTRICITY),
                       RECORD_FIELD(INCLINATION_DEG),
                       RECORD_FIELD(NODE_DEG),
                       RECORD_FIELD(SMAXISMIN_AU),
                       RECORD_FIELD(SMAXISAVG_AU),
                       RECORD_FIELD(SMAXISMAX_AU),
                       RECORD_FIELD(INCLINATIONMIN_DEG),
                       RECORD_FIELD(INCLINATIONMAX_DEG),
                       RECORD_FIELD(BARYCENTRICROT_HZ),
                       RECORD_FIELD(BARYCENTRICPER_S),
                       RECORD_FIELD(MAGNETICSTR_GAUSS),
                       RECORD_FIELD(CIRC_KM),
                       RecordField<Record>("LUMINOSITY_ERG", &Record::LUMINOSITY_ERG, Zentara::LargestFloat),
                       RECORD_FIELD(BLACKBODYTEMP_KEV),
                       RECORD_FIELD(OBLATENESS),
                       RECORD_FIELD(PARENT_SMAXIS_AU),
                       RECORD_FIELD(RAJ2000_h),
                       RECORD_FIELD(RAJ2000_m),
                       RECORD_FIELD(DEJ2000_d),
                       RECORD_FIELD(DEJ2000_m),
                       RECORD_FIELD(TIDALLOCK),
                       RECORD_FIELD(TAIL),
                       RECORD_FIELD(RETROGRADE),
                       RECORD_FIELD(ORBIT_RETROGRADE),
                       RECORD_FIELD(SPECTRALPECULIARITIES),
                       RECORD_FIELD(CATALOGS),
                       RECORD_FIELD(CHILDREN)}) {
    Instance = this;
    // Assigned in the body, after the base has been constructed, so this 1 replaces the initial
    // value.
    priority = 1;
}

// Several names differ slightly from those in the list for GalacticObject: GALAXY_TYPE here is
// GALAXYTYPE there, NOSTARS_BIL is NO_STARS_BIL, and ABSOLUTE_MAG and APPARENT_MAG are ABS_MAG and
// APP_MAG. Entries therefore cannot be carried over from one list to the other unchecked. RAJ2000
// and DEJ2000 are split over three entries each, and the two ending in _s stand further down than
// the rest, so a change to one coordinate touches two places.
ObjectInfoSerializer::ObjectInfoSerializer()
    : FieldSerializer("ObjectInfo", {RECORD_FIELD(NAME),
                                     RECORD_FIELD(TYPE),
                                     RECORD_FIELD(SYSTEMTYPE),
                                     RECORD_FIELD(CONSTELLATION),
                                     RECORD_FIELD(MASS_SOL),
                                     RECORD_FIELD(GALAXY_TYPE),
                                     RECORD_FIELD(GALAXY_CLASS),
                                     RECORD_FIELD(SECTORX),
                                     RECORD_FIELD(SECTORY),
                                     RECORD_FIELD(SECTORZ),
                                     RECORD_FIELD(DIAMETER),
                                     RECORD_FIELD(NOSTARS_BIL),
                                     RECORD_FIELD(RAJ2000_h),
                                     RECORD_FIELD(RAJ2000_m),
                                     RECORD_FIELD(DEJ2000_d),
                                     RECORD_FIELD(DEJ2000_m),
                                     RECORD_FIELD(DISTANCE_PC),
                                     RECORD_FIELD(RADIUS_PC),
                                     RECORD_FIELD(SMAXIS_AU),
                                     RECORD_FIELD(PERIOD_DAYS),
                                     RECORD_FIELD(ECCENTRICITY),
                                     RECORD_FIELD(INCLINATION_DEG),
                                     RECORD_FIELD(X),
                                     RECORD_FIELD(Y),
                                     RECORD_FIELD(Z),
                                     RECORD_FIELD(RAJ2000_s),
                                     RECORD_FIELD(DEJ2000_s),
                                     RECORD_FIELD(PARALLAX),
                                     RECORD_FIELD(ABSOLUTE_MAG),
                                     RECORD_FIELD(APPARENT_MAG),
                                     RECORD_FIELD(REDSHIFT),
                                     RECORD_FIELD(CATALOGS),
                                     RECORD_FIELD(COMPONENT),
                                     RECORD_FIELD(SYSTEMSUMMARY),
                                     RECORD_FIELD(SPTYPES)}) {
    Instance = this;
    // The same value as for SystemComponent, Systems and SearchResults, so priority alone does not
    // rank these four against each other.
    priority = 1;
}

// Each of these eight names also occurs in the list for ObjectInfo, but the two lists are
// independent: a field added to one does not appear in the other.
SystemsSerializer::SystemsSerializer()
    : FieldSerializer("Systems",
                      {RECORD_FIELD(X), RECORD_FIELD(Y), RECORD_FIELD(Z), RECORD_FIELD(DISTANCE_PC), RECORD_FIELD(NAME),
                       RECORD_FIELD(SYSTEMTYPE), RECORD_FIELD(SYSTEMSUMMARY), RECORD_FIELD(SPTYPES)}) {
    Instance = this;
    priority = 1;
}

// The sector is spelt SECX, SECY and SECZ here, but SECTORX, SECTORY and SECTORZ in ObjectInfo.
// NAME and SYSTEMNAME are separate entries, so a result can carry a name other than that of its
// system.
SearchResultsSerializer::SearchResultsSerializer()
    : FieldSerializer("SearchResults",
                      {RECORD_FIELD(NAME), RECORD_FIELD(SYSTEMNAME), RECORD_FIELD(DISTANCE_PC), RECORD_FIELD(SECX),
                       RECORD_FIELD(SECY), RECORD_FIELD(SECZ), RECORD_FIELD(SYSTEMSUMMARY), RECORD_FIELD(SPTYPES)}) {
    Instance = this;
    priority = 1;
}

}  // namespace SaveTypes

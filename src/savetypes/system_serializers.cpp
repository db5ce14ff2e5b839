#include "savetypes/serializers.h"

namespace SaveTypes {

using Engine::StoredField;

CatalogInfoSerializer::CatalogInfoSerializer()
    : FieldSerializer("CatalogInfo", {STORED_FIELD(CAT), STORED_FIELD(DESIGNATION)}) {
    Instance = this;
}

SystemComponentSerializer::SystemComponentSerializer()
    : FieldSerializer("SystemComponent", {STORED_FIELD(NAME),
                                          STORED_FIELD(TYPE),
                                          STORED_FIELD(PLANETTYPE),
                                          STORED_FIELD(PLANETSUBTYPE),
                                          STORED_FIELD(BASE1),
                                          STORED_FIELD(BASE1SPECMIN),
                                          STORED_FIELD(BASE1SPECSEP),
                                          STORED_FIELD(BASE1SPECMAX),
                                          STORED_FIELD(BASESEP),
                                          STORED_FIELD(BASE2),
                                          STORED_FIELD(BASE2SPECSEP),
                                          STORED_FIELD(BASE2SPECMIN),
                                          STORED_FIELD(BASE2SPECMAX),
                                          STORED_FIELD(YERKESMIN),
                                          STORED_FIELD(YERKESSEP),
                                          STORED_FIELD(YERKESMAX),
                                          STORED_FIELD(ZONECLASS),
                                          STORED_FIELD(MASSCLASS),
                                          STORED_FIELD(COMPCLASS),
                                          STORED_FIELD(ATMOCLASS),
                                          STORED_FIELD(HABCLASS),
                                          STORED_FIELD(ALBEDO),
                                          STORED_FIELD(COLOR),
                                          STORED_FIELD(PULSE),
                                          STORED_FIELD(WATER_EMISSION),
                                          STORED_FIELD(RINGSIZE),
                                          STORED_FIELD(RADIUS_EARTH),
                                          STORED_FIELD(RADIUS_JUPITER),
                                          STORED_FIELD(MASS_EARTH),
                                          STORED_FIELD(MASS_JUPITER),
                                          STORED_FIELD(RADIUS_SOL),
                                          STORED_FIELD(MASS_SOL),
                                          STORED_FIELD(RAJ2000_s),
                                          STORED_FIELD(DEJ2000_s),
                                          STORED_FIELD(PARALLAX),
                                          STORED_FIELD(TEMPERATURE_MIN),
                                          STORED_FIELD(TEMPERATURE_MAX),
                                          STORED_FIELD(EST_TEMPERATURE),
                                          STORED_FIELD(LUMINOSITY_SOL),
                                          STORED_FIELD(AGE_BYR),
                                          STORED_FIELD(GRAVITY),
                                          STORED_FIELD(DENSITY),
                                          STORED_FIELD(VOLUME),
                                          STORED_FIELD(SMAXIS_AU),
                                          STORED_FIELD(PERIOD_DAYS),
                                          STORED_FIELD(ECCENTRICITY),
                                          STORED_FIELD(INCLINATION_DEG),
                                          STORED_FIELD(NODE_DEG),
                                          STORED_FIELD(SMAXISMIN_AU),
                                          STORED_FIELD(SMAXISAVG_AU),
                                          STORED_FIELD(SMAXISMAX_AU),
                                          STORED_FIELD(INCLINATIONMIN_DEG),
                                          STORED_FIELD(INCLINATIONMAX_DEG),
                                          STORED_FIELD(BARYCENTRICROT_HZ),
                                          STORED_FIELD(BARYCENTRICPER_S),
                                          STORED_FIELD(MAGNETICSTR_GAUSS),
                                          STORED_FIELD(CIRC_KM),
                                          STORED_FIELD(LUMINOSITY_ERG),
                                          STORED_FIELD(BLACKBODYTEMP_KEV),
                                          STORED_FIELD(OBLATENESS),
                                          STORED_FIELD(PARENT_SMAXIS_AU),
                                          STORED_FIELD(RAJ2000_h),
                                          STORED_FIELD(RAJ2000_m),
                                          STORED_FIELD(DEJ2000_d),
                                          STORED_FIELD(DEJ2000_m),
                                          STORED_FIELD(TIDALLOCK),
                                          STORED_FIELD(TAIL),
                                          STORED_FIELD(RETROGRADE),
                                          STORED_FIELD(ORBIT_RETROGRADE),
                                          STORED_FIELD(SPECTRALPECULIARITIES),
                                          STORED_FIELD(CATALOGS),
                                          STORED_FIELD(CHILDREN)}) {
    Instance = this;
    priority = 1;
}

ObjectInfoSerializer::ObjectInfoSerializer()
    : FieldSerializer("ObjectInfo", {STORED_FIELD(NAME),
                                     STORED_FIELD(TYPE),
                                     STORED_FIELD(SYSTEMTYPE),
                                     STORED_FIELD(CONSTELLATION),
                                     STORED_FIELD(MASS_SOL),
                                     STORED_FIELD(GALAXY_TYPE),
                                     STORED_FIELD(GALAXY_CLASS),
                                     STORED_FIELD(SECTORX),
                                     STORED_FIELD(SECTORY),
                                     STORED_FIELD(SECTORZ),
                                     STORED_FIELD(DIAMETER),
                                     STORED_FIELD(NOSTARS_BIL),
                                     STORED_FIELD(RAJ2000_h),
                                     STORED_FIELD(RAJ2000_m),
                                     STORED_FIELD(DEJ2000_d),
                                     STORED_FIELD(DEJ2000_m),
                                     STORED_FIELD(DISTANCE_PC),
                                     STORED_FIELD(RADIUS_PC),
                                     STORED_FIELD(SMAXIS_AU),
                                     STORED_FIELD(PERIOD_DAYS),
                                     STORED_FIELD(ECCENTRICITY),
                                     STORED_FIELD(INCLINATION_DEG),
                                     STORED_FIELD(X),
                                     STORED_FIELD(Y),
                                     STORED_FIELD(Z),
                                     STORED_FIELD(RAJ2000_s),
                                     STORED_FIELD(DEJ2000_s),
                                     STORED_FIELD(PARALLAX),
                                     STORED_FIELD(ABSOLUTE_MAG),
                                     STORED_FIELD(APPARENT_MAG),
                                     STORED_FIELD(REDSHIFT),
                                     STORED_FIELD(CATALOGS),
                                     STORED_FIELD(COMPONENT),
                                     STORED_FIELD(SYSTEMSUMMARY),
                                     STORED_FIELD(SPTYPES)}) {
    Instance = this;
    priority = 1;
}

SystemsSerializer::SystemsSerializer()
    : FieldSerializer("Systems",
                      {STORED_FIELD(X), STORED_FIELD(Y), STORED_FIELD(Z), STORED_FIELD(DISTANCE_PC), STORED_FIELD(NAME),
                       STORED_FIELD(SYSTEMTYPE), STORED_FIELD(SYSTEMSUMMARY), STORED_FIELD(SPTYPES)}) {
    Instance = this;
    priority = 1;
}

SearchResultsSerializer::SearchResultsSerializer()
    : FieldSerializer("SearchResults",
                      {STORED_FIELD(NAME), STORED_FIELD(SYSTEMNAME), STORED_FIELD(DISTANCE_PC), STORED_FIELD(SECX),
                       STORED_FIELD(SECY), STORED_FIELD(SECZ), STORED_FIELD(SYSTEMSUMMARY), STORED_FIELD(SPTYPES)}) {
    Instance = this;
    priority = 1;
}

}  // namespace SaveTypes

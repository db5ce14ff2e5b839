/*
 * Creates one handler for each kind of stored record, as members of a single tuple at namespace
 * scope. They are therefore constructed during static initialisation, without any call. A handler
 * type takes effect by being listed in that tuple; defining the struct alone registers nothing.
 */
#include <tuple>

#include "savetypes/serializers.h"

namespace SaveTypes {
namespace {

// The small records that need no handler class of their own: they are stored member by member.
struct GalaxyCategoryFields : Engine::FieldSerializer<Zentara::NOM_GalaxyType> {
    // RECORD_FIELD stores a member under its own name, so renaming the member also changes the
    // name used in the save file.
    GalaxyCategoryFields()
        : FieldSerializer("NOM_GalaxyType", {RECORD_FIELD(CODE), RECORD_FIELD(ECCENTRICITY), RECORD_FIELD(TWIST)}) {}
};

struct SpectralCategoryFields : Engine::FieldSerializer<Zentara::NOM_SpectralCategories> {
    SpectralCategoryFields()
        : FieldSerializer("NOM_SpectralCategories", {RECORD_FIELD(CODE), RECORD_FIELD(COLOR), RECORD_FIELD(TEMPERATURE),
                                                     RECORD_FIELD(REALCOLOR)}) {}
};

// The base is given the record type and its name as text. The two are separate, so renaming the
// type leaves the name given here as it was.
struct TranslationFields : Engine::FieldSerializer<Zentara::SaveTranslations> {
    TranslationFields() : FieldSerializer("SaveTranslations", {RECORD_FIELD(ENGLISH), RECORD_FIELD(TRANSLATION)}) {}
};

struct LanguageFields : Engine::FieldSerializer<Zentara::GoogleLanguages> {
    LanguageFields() : FieldSerializer("GoogleLanguages", {RECORD_FIELD(LANGUAGE), RECORD_FIELD(CODE)}) {}
};

// Constructing a handler enters it in the store's table.
std::tuple<CatalogInfoSerializer, SystemComponentSerializer, ObjectInfoSerializer, SystemsSerializer,
           SearchResultsSerializer, ChildrenInfoSerializer, ImgInfoSerializer, GalacticObjectSerializer,
           DefaultInfoSerializer, ConstellationSerializer, AsterismSerializer, GalaxyTypeSerializer,
           SpectralClassSerializer, PlanetClassSerializer, GalaxyCategoryFields, SpectralCategoryFields,
           TranslationFields, LanguageFields>
    handlers;

}  // namespace
}  // namespace SaveTypes

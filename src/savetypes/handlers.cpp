#include <tuple>

#include "savetypes/serializers.h"

namespace SaveTypes {
namespace {

using Engine::StoredField;

// The small records that need no handler class of their own: they are stored member by member.
struct GalaxyCategoryFields : Engine::FieldSerializer<Zentara::NOM_GalaxyType> {
    GalaxyCategoryFields()
        : FieldSerializer("NOM_GalaxyType", {STORED_FIELD(CODE), STORED_FIELD(ECCENTRICITY), STORED_FIELD(TWIST)}) {}
};

struct SpectralCategoryFields : Engine::FieldSerializer<Zentara::NOM_SpectralCategories> {
    SpectralCategoryFields()
        : FieldSerializer("NOM_SpectralCategories", {STORED_FIELD(CODE), STORED_FIELD(COLOR), STORED_FIELD(TEMPERATURE),
                                                     STORED_FIELD(REALCOLOR)}) {}
};

struct TranslationFields : Engine::FieldSerializer<Zentara::SaveTranslations> {
    TranslationFields() : FieldSerializer("SaveTranslations", {STORED_FIELD(ENGLISH), STORED_FIELD(TRANSLATION)}) {}
};

struct LanguageFields : Engine::FieldSerializer<Zentara::GoogleLanguages> {
    LanguageFields() : FieldSerializer("GoogleLanguages", {STORED_FIELD(LANGUAGE), STORED_FIELD(CODE)}) {}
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

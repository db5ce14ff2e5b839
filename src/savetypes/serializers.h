/*
 * Declares the handler classes that turn records into named fields and back. Each one derives from
 * FieldSerializer for its record type and leaves the list of fields to its constructor. The
 * constructors take no arguments, which lets one tuple build them all by default. Four smaller
 * records have their handlers beside that tuple and no Instance pointer.
 */
#pragma once

#include "core/records/records.h"
#include "savetypes/record_fields.h"

// One handler for each record that the save file can hold. Linking this library enters them all in the store's table.
namespace SaveTypes {

struct CatalogInfoSerializer : Engine::FieldSerializer<Zentara::CatalogInfo> {
    CatalogInfoSerializer();
    // Being inline, the pointer is one object shared by all source files that include this header.
    // It starts as null before any constructor runs, so code that runs during static
    // initialisation must allow for null.
    static inline CatalogInfoSerializer* Instance = nullptr;
};

struct SystemComponentSerializer : Engine::FieldSerializer<Zentara::SystemComponent> {
    SystemComponentSerializer();
    static inline SystemComponentSerializer* Instance = nullptr;
};

struct ObjectInfoSerializer : Engine::FieldSerializer<Zentara::ObjectInfo> {
    ObjectInfoSerializer();
    static inline ObjectInfoSerializer* Instance = nullptr;
};

// The starfield sector reads its list of systems from "CurrentSector" as records of this type.
struct SystemsSerializer : Engine::FieldSerializer<Zentara::Systems> {
    SystemsSerializer();
    static inline SystemsSerializer* Instance = nullptr;
};

struct SearchResultsSerializer : Engine::FieldSerializer<Zentara::SearchResults> {
    SearchResultsSerializer();
    static inline SearchResultsSerializer* Instance = nullptr;
};

struct ChildrenInfoSerializer : Engine::FieldSerializer<Zentara::ChildrenInfo> {
    ChildrenInfoSerializer();
    static inline ChildrenInfoSerializer* Instance = nullptr;
};

struct ImgInfoSerializer : Engine::FieldSerializer<Zentara::ImgInfo> {
    ImgInfoSerializer();
    static inline ImgInfoSerializer* Instance = nullptr;
};

struct GalacticObjectSerializer : Engine::FieldSerializer<Zentara::GalacticObject> {
    GalacticObjectSerializer();
    static inline GalacticObjectSerializer* Instance = nullptr;
};

// Its constructor sets a priority besides the fields and Instance.
struct DefaultInfoSerializer : Engine::FieldSerializer<Zentara::DefaultInfo> {
    DefaultInfoSerializer();
    static inline DefaultInfoSerializer* Instance = nullptr;
};

struct ConstellationSerializer : Engine::FieldSerializer<Zentara::Constellation> {
    ConstellationSerializer();
    static inline ConstellationSerializer* Instance = nullptr;
};

struct AsterismSerializer : Engine::FieldSerializer<Zentara::Asterism> {
    AsterismSerializer();
    static inline AsterismSerializer* Instance = nullptr;
};

// The constructor stores `this` in Instance, so if a second handler were built, the pointer would
// move to that one.
struct GalaxyTypeSerializer : Engine::FieldSerializer<Zentara::GalaxyType> {
    GalaxyTypeSerializer();
    static inline GalaxyTypeSerializer* Instance = nullptr;
};

struct SpectralClassSerializer : Engine::FieldSerializer<Zentara::SpectralClass> {
    SpectralClassSerializer();
    static inline SpectralClassSerializer* Instance = nullptr;
};

// Instance is not reset on destruction, since no destructor is declared here, so it must not be
// used after the handler's life has ended.
struct PlanetClassSerializer : Engine::FieldSerializer<Zentara::PlanetClass> {
    PlanetClassSerializer();
    static inline PlanetClassSerializer* Instance = nullptr;
};

}  // namespace SaveTypes

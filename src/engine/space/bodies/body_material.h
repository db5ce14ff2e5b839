/*
 * Keeps a surface's parameters in three tables, one for each type of value, so the same name can
 * hold a float, a color and a map at once. Setters add or overwrite, and the getters share one
 * Lookup that adds nothing.
 */
#pragma once

#include <map>

#include "engine/space/draw/surface_map.h"

namespace Engine {

// The named parameters of a planet's or a star's surface. One that was never set is 0, clear or absent.
class BodyMaterial {
public:
    std::string name;

    void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
    void SetColor(const std::string& parameter, Color value) { colors_[parameter] = value; }
    void SetTexture(const std::string& parameter, MapRef value) { maps_[parameter] = std::move(value); }

    float GetFloat(std::string_view parameter) const { return Lookup(floats_, parameter); }
    Color GetColor(std::string_view parameter) const { return Lookup(colors_, parameter); }
    MapRef GetTexture(std::string_view parameter) const { return Lookup(maps_, parameter); }

    void PrepareTextures() const {
        for (const auto& [parameter, map] : maps_) {
            // A null map can be stored under a name, so each one is checked first.
            if (map) map->Prepare();
        }
    }

private:
    // std::less<> lets find compare a std::string_view with the keys directly, without making a
    // std::string for each lookup.
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    template <class Value>
    static Value Lookup(const Table<Value>& table, std::string_view parameter) {
        const auto found = table.find(parameter);
        return found == table.end() ? Value() : found->second;
    }

    Table<float> floats_;
    Table<Color> colors_;
    Table<MapRef> maps_;
};

using BodyMaterialRef = std::shared_ptr<BodyMaterial>;

}  // namespace Engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font.h"

namespace Engine {

class Texture;

// A named picture or icon, or none. Copies share it; its pixels are read or made when first needed.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, std::function<Bitmap()> paint);
    // A PNG, JPEG or SVG of the resources, named after its file without the extension.
    static Sprite Load(const std::string& resource);
    // An icon of the icon font, such as "search". It has no pixels, and only the interface can draw it.
    static Sprite Icon(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for none.
    const std::string& Name() const;
    // Unique in this process.
    std::uint32_t Id() const;
    std::optional<GlyphId> IconGlyphId() const;
    // Pixels; an icon is 1 by 1.
    Vec2 Size() const;
    // A picture that cannot be read is reported once and is clear from then on.
    const Bitmap& Pixels() const;
    // With mipmaps, and with the alpha multiplied in.
    const std::shared_ptr<Texture>& GetTexture() const;

    // Between frames: large pictures that have not been used for a while give their memory back until they are.
    static void ReleaseIdle();

private:
    struct Data;
    Data& Shared() const;

    std::shared_ptr<Data> data_;
};

// Sprites that belong together, found by name.
struct SpriteAtlas {
    std::string name;
    std::vector<Sprite> sprites;

    // The pictures of a resource folder, sorted by name. The atlas is named after the folder.
    static SpriteAtlas Load(const std::string& folder);
    // None when it has no such sprite.
    Sprite GetSprite(std::string_view spriteName) const;
};

// The bitmap at that size or smaller, with its alpha multiplied in.
Bitmap PremultipliedAtMost(const Bitmap& bitmap, int width, int height);

}  // namespace Engine

/*
 * Hands out sprites as light handles to shared data and paints their pixels on demand. Pixels runs
 * the paint function, and GetTexture builds a texture from the result; both stamp the time of use.
 * ReleaseIdle reads that stamp to free large pictures, which can be painted again because the
 * paint function is kept. Load and Icon each keep their own table by name, and an atlas gathers
 * its sprites through Load.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <map>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace Engine {
namespace {

// A 320 by 160 picture at four bytes a pixel has exactly 204,800 bytes and so just counts as
// heavy.
constexpr std::size_t HeavyBytes = 200 << 10;
constexpr double IdleSeconds = 3;

constexpr int Channels = 4;

// How much of the source pixel `index` lies between `from` and `to`.
float Covered(int index, float from, float to) {
    // Pixel 2 between 2.5 and 4 counts 0.5. The two must overlap, or the result is negative.
    return std::min(index + 1.0f, to) - std::max(static_cast<float>(index), from);
}

Vec4 PremultipliedAverage(const Bitmap& bitmap, Vec2 from, Vec2 to) {
    Vec4 sum{0};
    for (int y = static_cast<int>(from.y); y < to.y && y < bitmap.height; ++y) {
        for (int x = static_cast<int>(from.x); x < to.x && x < bitmap.width; ++x) {
            const std::uint8_t* pixel = &bitmap.bytes[(static_cast<std::size_t>(y) * bitmap.width + x) * Channels];
            const float weight = Covered(x, from.x, to.x) * Covered(y, from.y, to.y) * pixel[3] / 255;
            // Weighting by alpha multiplies it into the colours: a fully covered pixel with red
            // 200 and alpha 128 adds about 100 to red and 128 to alpha. Clear pixels therefore do
            // not tint the edges.
            sum += Vec4{pixel[0], pixel[1], pixel[2], 255} * weight;
        }
    }
    return sum / ((to.x - from.x) * (to.y - from.y));
}

}  // namespace

// The state that copies of a sprite share. `size` outlives released pixels, so asking for it does
// not paint the picture again.
struct Sprite::Data {
    std::string name;
    std::uint32_t id = 0;
    std::function<Bitmap()> paint;
    std::optional<GlyphId> icon;
    std::optional<Bitmap> pixels;
    std::shared_ptr<Texture> texture;
    std::optional<Vec2> size;
    double lastUsed = 0;  // seconds

    // The large sprites that hold their pixels or a texture.
    inline static std::vector<std::weak_ptr<Data>> heavy;
};

Sprite::Sprite(std::string name, std::function<Bitmap()> paint) {
    static std::uint32_t lastId = 0;
    data_ = std::make_shared<Data>(Data{std::move(name), ++lastId, std::move(paint)});
}

Sprite Sprite::Load(const std::string& resource) {
    // Weak entries let a picture go with its last sprite. Loading it after that makes a new one
    // with a new id.
    static std::map<std::string, std::weak_ptr<Data>> inUse;
    Sprite sprite;
    sprite.data_ = inUse[resource].lock();
    if (sprite) return sprite;
    sprite =
        Sprite(std::filesystem::path(resource).stem(), [resource] { return Bitmap::Load(ResourcePath(resource)); });
    inUse[resource] = sprite.data_;
    return sprite;
}

Sprite Sprite::Icon(std::string_view name) {
    // Unlike the table in Load, this one holds the sprites themselves, so an icon keeps its id for
    // as long as the process runs.
    static std::map<std::string, Sprite, std::less<>> icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    Sprite sprite(std::string(name), [] { return Bitmap(1, 1); });
    sprite.data_->icon = IconGlyph(name);
    return icons[std::string(name)] = sprite;
}

Sprite::Data& Sprite::Shared() const {
    if (!data_) throw std::logic_error("There is no sprite");
    return *data_;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

std::uint32_t Sprite::Id() const {
    return Shared().id;
}

std::optional<GlyphId> Sprite::IconGlyphId() const {
    return Shared().icon;
}

Vec2 Sprite::Size() const {
    if (!Shared().size) Pixels();
    return *Shared().size;
}

// The reference holds only until ReleaseIdle drops the pixels; do not keep it across frames.
const Bitmap& Sprite::Pixels() const {
    Data& data = Shared();
    data.lastUsed = Time().unscaledTime;
    if (!data.pixels) {
        // The placeholder goes in first. If painting throws, it stays, and later calls find pixels
        // and do not try again.
        data.pixels.emplace(1, 1);
        Guarded([&] { data.pixels = data.paint(); });
        data.size = {data.pixels->width, data.pixels->height};
        // A sprite with a texture is already listed if it is heavy, so painting its pixels again
        // must not list it twice.
        if (data.pixels->bytes.size() >= HeavyBytes && !data.texture) Data::heavy.push_back(data_);
    }
    return *data.pixels;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    Data& data = Shared();
    data.lastUsed = Time().unscaledTime;
    if (!data.texture)
        data.texture = std::make_shared<Texture>(PremultipliedAtMost(Pixels(), Pixels().width, Pixels().height),
                                                 TextureOptions{.mipmaps = true});
    return data.texture;
}

void Sprite::ReleaseIdle() {
    std::erase_if(Data::heavy, [](const std::weak_ptr<Data>& listed) {
        const auto data = listed.lock();
        if (!data) return true;
        // The distance counts in both directions, so a clock that was set back also makes a sprite
        // idle.
        const bool idle = std::abs(Time().unscaledTime - data->lastUsed) > IdleSeconds;
        if (idle) data->texture = nullptr;
        // A picture still in use gives up its pixels once it has a texture but stays listed, so
        // that the texture can go later. An idle one loses both and leaves the list until it is
        // painted again.
        if (idle || data->texture) data->pixels.reset();
        return idle;
    });
}

SpriteAtlas SpriteAtlas::Load(const std::string& folder) {
    SpriteAtlas atlas{std::filesystem::path(folder).filename()};
    for (const auto& file : std::filesystem::directory_iterator(ResourcePath(folder))) {
        const std::string extension = file.path().extension();
        if (extension == ".png" || extension == ".jpg" || extension == ".svg")
            atlas.sprites.push_back(Sprite::Load(folder + "/" + file.path().filename().string()));
    }
    // The directory iterator promises no order.
    std::ranges::sort(atlas.sprites, {}, &Sprite::Name);
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found != sprites.end() ? *found : Sprite{};
}

Bitmap PremultipliedAtMost(const Bitmap& bitmap, int width, int height) {
    // Each side is limited on its own, so proportions may change: 400 by 100 within 200 by 200
    // becomes 200 by 100, with a step of 2 by 1.
    Bitmap result(std::min(width, bitmap.width), std::min(height, bitmap.height));
    const Vec2 step = Vec2{bitmap.width, bitmap.height} / Vec2{result.width, result.height};
    auto byte = result.bytes.begin();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const Vec4 average = PremultipliedAverage(bitmap, Vec2{x, y} * step, Vec2{x + 1, y + 1} * step);
            for (int i = 0; i < Channels; ++i) *byte++ = static_cast<std::uint8_t>(std::min(average[i] + 0.5f, 255.0f));
        }
    }
    return result;
}

}  // namespace Engine

/*
 * Makes maps of spheres, painted slice by slice or loaded on another thread, and limits how many
 * stay in memory. Prepare queues a map, AdvancePrepared takes the front one a step further, and
 * Picture finishes at once what is left. Each use moves a map to the back of `kept`; when that
 * list grows too long, its front gives up its picture until it is wanted again.
 */
#include "engine/space/draw/surface_map.h"

#include <chrono>
#include <deque>
#include <utility>

#include "engine/base/random.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

constexpr int MapWidth = 1024;
constexpr int Slices = 7;
// Every map is sampled alike: a software renderer compiles a shader anew for each way of sampling.
constexpr TextureOptions MapOptions{.wrapX = Wrap::Repeat};

// More than one view needs; a painted map takes 2 MB.
constexpr std::size_t MostKept = 9;

std::deque<std::weak_ptr<SurfaceMap>> prepared;
// The one used longest ago comes first.
std::vector<SurfaceMap*> kept;

void PaintSlice(const MapRecipe& recipe, int slice) {
    // In the order of MapRecipe::Painter. Relief and Ground share a shader, and uColored tells
    // them apart.
    constexpr const char* Painters[] = {"map_terrain.frag", "map_terrain.frag", "map_bands.frag", "map_vapour.frag",
                                        "map_spots.frag"};
    Shader& shader = UseSpaceShader("map.vert", Painters[static_cast<int>(recipe.painter)], Blend::Opaque);
    std::array<Vec4, 5> palette;
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = {Rgb(recipe.palette[i]), 1};
    shader.Set("uPalette", std::span<const Vec4>(palette));
    shader.Set("uSeed", RandomSource(recipe.seed).OnUnitSphere() * 60.0f);
    shader.Set("uShape", recipe.shape);
    shader.Set("uColored", recipe.painter == MapRecipe::Painter::Ground ? 1 : 0);
    shader.Set("uRows", Vec2(slice, slice + 1) / static_cast<float>(Slices));
    DrawStrip(4);
}

}  // namespace

SurfaceMap::~SurfaceMap() {
    // `kept` holds plain pointers, so a map must leave it before it dies; `prepared` holds weak
    // ones.
    std::erase(kept, this);
}

void SurfaceMap::MarkUsed() {
    std::erase(kept, this);
    kept.push_back(this);
    if (kept.size() <= MostKept) return;
    // The map just used is at the back, so this is another one. It leaves the queue too, or
    // AdvancePrepared would make it again.
    SurfaceMap& oldest = *kept.front();
    kept.erase(kept.begin());
    std::erase_if(prepared, [&oldest](const auto& queued) { return queued.lock().get() == &oldest; });
    oldest.picture_ = nullptr;
    // A load still under way is left to finish: to drop it would wait for it.
    if (oldest.loading_.valid() && oldest.loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        oldest.loading_ = {};
    oldest.canvas_ = nullptr;
    oldest.paintedSlices_ = 0;
}

void SurfaceMap::Prepare() {
    MarkUsed();
    if (picture_) return;
    StartLoading();
    std::erase_if(prepared, [this](const auto& queued) { return queued.expired() || queued.lock().get() == this; });
    prepared.push_back(weak_from_this());
}

// The reference holds until nine other maps have been used: the ninth makes ten in `kept`, and
// this one gives up its picture.
const Texture& SurfaceMap::Picture() {
    MarkUsed();
    while (!picture_) Advance(true);
    return *picture_;
}

void SurfaceMap::StartLoading() {
    // A load left running when the map was dropped is still valid here, and is taken up rather
    // than started twice.
    if (load_ && !loading_.valid()) loading_ = std::async(std::launch::async, load_);
}

void SurfaceMap::AdvancePrepared() {
    while (!prepared.empty()) {
        const MapRef map = prepared.front().lock();
        prepared.pop_front();
        if (!map || map->picture_) continue;
        map->Advance(false);
        // Put back even when it is done: the next call drops it and goes on to the map behind it.
        return prepared.push_front(map);
    }
}

// Call it only while `picture_` is empty, as both callers check: after the last slice it would
// begin a new canvas.
void SurfaceMap::Advance(bool wait) {
    if (load_) {
        StartLoading();
        if (!wait && loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        picture_ = std::make_shared<Texture>(loading_.get(), MapOptions);
        return;
    }
    if (!canvas_) canvas_ = std::make_unique<RenderTarget>(MapWidth, MapWidth / 2, MapOptions);
    canvas_->Bind();
    PaintSlice(recipe_, paintedSlices_);
    BindScreen();
    if (++paintedSlices_ == Slices) picture_ = std::exchange(canvas_, nullptr)->Picture();
}

const Texture& PictureOr(const MapRef& map, Blank blank) {
    if (map) return map->Picture();
    constexpr std::uint8_t GreyPixel[] = {128, 128, 128, 255};
    constexpr std::uint8_t BlackPixel[] = {0, 0, 0, 0};
    static const Texture grey(1, 1, GreyPixel, MapOptions);
    static const Texture black(1, 1, BlackPixel, MapOptions);
    return blank == Blank::Grey ? grey : black;
}

}  // namespace Engine

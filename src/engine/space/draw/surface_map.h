#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/render_target.h"

namespace Engine {

// How to paint a map of a whole sphere. The painters' shaders (space/map_*.frag) say what `shape` means to each.
struct MapRecipe {
    enum class Painter { Relief, Ground, Bands, Vapour, Spots };

    Painter painter;
    // A relief and a ground of the same seed and shape show the same land.
    int seed = 0;
    Vec4 shape{0};
    std::array<Color, 5> palette{};
};

// A named picture for a body: longitude across, north at the top. It costs nothing until it is prepared or drawn,
// and gives its pixels up again once enough other maps have been used since. A loaded picture is read on a thread of
// its own once prepared, so that no frame waits for it unless it is drawn before it is ready.
class SurfaceMap : public std::enable_shared_from_this<SurfaceMap> {
public:
    SurfaceMap(std::string mapName, MapRecipe recipe) : name(std::move(mapName)), recipe_(recipe) {}
    SurfaceMap(std::string mapName, std::function<Bitmap()> load) : name(std::move(mapName)), load_(std::move(load)) {}

    ~SurfaceMap();

    const std::string name;

    // Queues it to be made, a slice a frame; a loaded picture starts loading.
    void Prepare();
    // Makes at once whatever is still missing; that changes the shader in use and the blend mode.
    const Texture& Picture();

    // One slice of the first queued map.
    static void AdvancePrepared();

private:
    // One step towards the picture; a load is waited for only when `wait` is set.
    void Advance(bool wait);
    void MarkUsed();
    void StartLoading();

    MapRecipe recipe_{};
    std::function<Bitmap()> load_;
    std::future<Bitmap> loading_;
    std::unique_ptr<RenderTarget> canvas_;
    int paintedSlices_ = 0;
    std::shared_ptr<Texture> picture_;
};

using MapRef = std::shared_ptr<SurfaceMap>;

// What stands in for a map that is absent: flat mid-grey (a level relief), or black (no spots, no clouds).
enum class Blank { Grey, Black };
const Texture& PictureOr(const MapRef& map, Blank blank);

}  // namespace Engine

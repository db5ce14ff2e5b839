#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Engine {

// Puts flat painting on the screen in a few draw calls.
class Batcher {
public:
    // `paint` may be called twice: again after a full atlas has been emptied.
    void Draw(float pixelsPerUnit, const std::function<void(Painter&)>& paint);

private:
    void Record(float pixelsPerUnit, const std::function<void(Painter&)>& paint);
    void Upload();

    DrawList list_;
    GlyphAtlas atlas_;
    Texture atlasTexture_{GlyphAtlas::Side, GlyphAtlas::Side, nullptr};
    Mesh mesh_{{{2}, {4}, {4, true}, {4, true}, {4}, {1}}};  // the members of FlatVertex
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine

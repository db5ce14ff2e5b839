/*
 * Records a painting as a list of batches, sends its vertices and indices along with the atlas's
 * new pixels to the GPU, then makes one draw call for each batch in list order.
 */
#include "engine/render/batcher.h"

#include "engine/device/screen.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"

namespace Engine {

void Batcher::Draw(float pixelsPerUnit, const std::function<void(Painter&)>& paint) {
    Record(pixelsPerUnit, paint);
    if (atlas_.Overflowed()) {
        // Clearing gives atlas places out anew, so texture coordinates recorded before are stale
        // and the whole painting is recorded again.
        atlas_.Clear();
        Record(pixelsPerUnit, paint);
    }
    if (list_.Batches().empty()) return;
    Upload();

    SetBlend(Blend::Over);
    Shader& plain = Shader::Get("ui/flat.vert", "ui/plain.frag");
    Shader& detailed = Shader::Get("ui/flat.vert", "ui/detailed.frag");
    // Uniforms belong to a shader program, so both programs need the screen size.
    for (Shader* shader : {&plain, &detailed}) {
        shader->Use();
        shader->Set("uScreenSize", Screen().Size());
    }
    // Upload joins the batches' indices in this same order, so a running sum finds each one:
    // batches of 6 and 12 indices start at 0 and 6.
    int first = 0;
    for (const DrawList::Batch& batch : list_.Batches()) {
        (batch.plain ? plain : detailed).Use();
        (batch.picture ? *batch.picture.GetTexture() : atlasTexture_).Bind(0);
        const int count = static_cast<int>(batch.indices.size());
        mesh_.Draw(Primitive::Triangles, first, count);
        first += count;
    }
}

void Batcher::Record(float pixelsPerUnit, const std::function<void(Painter&)>& paint) {
    list_.Clear();
    Painter painter(list_, atlas_, pixelsPerUnit);
    paint(painter);
}

void Batcher::Upload() {
    for (const GlyphAtlas::Patch& patch : atlas_.TakePatches())
        atlasTexture_.Update(patch.x, patch.y, patch.width, patch.height, patch.rgba.data());
    indices_.clear();
    for (const DrawList::Batch& batch : list_.Batches())
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    mesh_.SetVertices(list_.Vertices());
    mesh_.SetIndices(indices_);
}

}  // namespace Engine

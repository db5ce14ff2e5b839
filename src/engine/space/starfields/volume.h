#pragma once

#include <optional>

#include "engine/render/shader.h"
#include "engine/space/draw/space_view.h"

namespace Engine {

// The part of the screen (left, bottom, right, top; -1 to 1) that a box about an object's origin can cover.
std::optional<Vec4> BoxOnScreen(const Mat4& clip, Vec3 halfSize);

// With volume.vert: runs the fragment shader for every ray that may pass through that box.
void DrawVolume(Shader& shader, const SpaceView& view, const Object& object, Vec3 halfSize);

}  // namespace Engine

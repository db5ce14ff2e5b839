/*
 * Directs drawing into textures or the screen, and sets how colours blend there. Whatever binds
 * the screen goes through BindScreen, so a target in memory can take its place unnoticed.
 */
#include "engine/render/render_target.h"

#include "engine/device/screen.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

// When set, this stands in for framebuffer 0.
std::unique_ptr<RenderTarget> screenInMemory;

}  // namespace

RenderTarget::RenderTarget(int width, int height, TextureOptions options)
    : texture_(std::make_shared<Texture>(width, height, nullptr, options)) {
    // The former binding is put back below, so that a target can be made in the middle of drawing
    // to another.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

RenderTarget::~RenderTarget() {
    if (IsGlAlive()) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport belongs to the context, not the framebuffer, so each bind must set it.
    glViewport(0, 0, texture_->Width(), texture_->Height());
}

void BindScreen() {
    if (screenInMemory) return screenInMemory->Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen().width, Screen().height);
}

void ClearTarget(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Leaves the screen bound.
Bitmap ReadScreen() {
    BindScreen();
    Bitmap bottomUp(Screen().width, Screen().height);
    glReadPixels(0, 0, bottomUp.width, bottomUp.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.bytes.data());
    Bitmap picture(bottomUp.width, bottomUp.height);
    for (int y = 0; y < picture.height; ++y) {
        // GL returns the bottom row first: with a height of 100, row 0 comes from row 99. The
        // picture is made opaque whatever alpha the target holds.
        for (int x = 0; x < picture.width; ++x) picture.Set(x, y, bottomUp.At(x, picture.height - 1 - y).WithAlpha(1));
    }
    return picture;
}

// Binds nothing itself; drawing moves over at the next BindScreen.
void DrawScreenIntoMemory(int width, int height) {
    screenInMemory = std::make_unique<RenderTarget>(width, height);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is one because alpha is already multiplied in. Joining 0.5 to 0.5 gives 1
    // with Add but 0.5 + 0.5 * 0.5 = 0.75 with Screen.
    glBlendFunc(GL_ONE, blend == Blend::Over  ? GL_ONE_MINUS_SRC_ALPHA
                        : blend == Blend::Add ? GL_ONE
                                              : GL_ONE_MINUS_SRC_COLOR);
}

}  // namespace Engine

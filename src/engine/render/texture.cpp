#include "engine/render/texture.h"

#include <map>

#include "engine/base/files.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(PixelFormat format) {
    constexpr GlFormat Formats[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE}, {GL_R8, GL_RED, GL_UNSIGNED_BYTE}, {GL_RGBA16F, GL_RGBA, GL_FLOAT}};
    return Formats[static_cast<int>(format)];
}

GLint ToGl(Wrap wrap) {
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels, TextureOptions options)
    : width_(width), height_(height), options_(options) {
    glGenTextures(1, &id_);
    Bind(0);
    const GlFormat format = ToGl(options.format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, width, height, 0, format.channels, format.type, pixels);
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(options.wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(options.wrapY));
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(const Bitmap& bitmap, TextureOptions options)
    : Texture(bitmap.width, bitmap.height, bitmap.bytes.data(), options) {}

Texture::~Texture() {
    if (IsGlAlive()) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::Load(const std::string& resource, TextureOptions options) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    auto texture = loaded[resource].lock();
    if (!texture) loaded[resource] = texture = std::make_shared<Texture>(Bitmap::Load(ResourcePath(resource)), options);
    return texture;
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind(0);
    const GlFormat format = ToGl(options_.format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format.channels, format.type, pixels);
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::RefreshMipmaps() {
    Bind(0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace Engine

/*
 * Holds geometry in a vertex array with one vertex and one index buffer. The constructor fixes the
 * attribute layout, each upload swaps in a new buffer and ties it to the vertex array again, and
 * drawing goes by indices once some were set.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl.h"

namespace Engine {
namespace {

int SizeOf(Attribute attribute) {
    return attribute.components * (attribute.bytes ? 1 : 4);
}

// The vertex array must be bound already: it records each pointer together with the buffer bound
// at that moment. Three floats and four bytes give a stride of 16 and offsets 0 and 12.
void Describe(GLuint buffer, const std::vector<Attribute>& attributes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    int stride = 0;
    for (const Attribute attribute : attributes) stride += SizeOf(attribute);
    std::intptr_t offset = 0;
    GLuint location = 0;
    for (const Attribute attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.bytes, stride, reinterpret_cast<void*>(offset));
        offset += SizeOf(attribute);
    }
}

}  // namespace

Mesh::Mesh(std::initializer_list<Attribute> vertex) : attributes_(vertex) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(BufferCount, buffers_);
    glBindVertexArray(array_);
    Describe(buffers_[VertexBuffer], attributes_);
}

Mesh::~Mesh() {
    if (!IsGlAlive()) return;
    glDeleteBuffers(BufferCount, buffers_);
    glDeleteVertexArrays(1, &array_);
}

void Mesh::SetIndices(const std::vector<std::uint32_t>& indices) {
    // Nothing sets this back, so the mesh draws by indices from here on.
    indexed_ = true;
    Upload(IndexBuffer, std::as_bytes(std::span(indices)));
}

// Each upload goes to a new buffer, so that no draw still waiting to read the old contents holds it up: a mesh that is
// filled several times a frame would otherwise wait for the device to catch up each time.
void Mesh::Upload(Buffer buffer, std::span<const std::byte> data) {
    glDeleteBuffers(1, &buffers_[buffer]);
    glGenBuffers(1, &buffers_[buffer]);
    // The index buffer binding is part of the bound vertex array, so this must come before the
    // buffer is bound below.
    glBindVertexArray(array_);
    if (buffer == VertexBuffer) Describe(buffers_[buffer], attributes_);
    const GLenum target = buffer == IndexBuffer ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, buffers_[buffer]);
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

void Mesh::Draw(Primitive primitive, int first, int count) const {
    if (count <= 0) return;
    // In the order of Primitive, whose value is the index.
    constexpr GLenum Modes[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_POINTS, GL_LINES};
    const GLenum mode = Modes[static_cast<int>(primitive)];
    glBindVertexArray(array_);
    if (indexed_) {
        // The offset is in bytes: a `first` of 6 starts at byte 24.
        glDrawElements(mode, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(mode, first, count);
    }
}

}  // namespace Engine

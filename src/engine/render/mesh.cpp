#include "engine/render/mesh.h"

#include "engine/render/gl.h"

namespace Engine {
namespace {

int SizeOf(Attribute attribute) {
    return attribute.components * (attribute.bytes ? 1 : 4);
}

void Describe(GLuint buffer, std::initializer_list<Attribute> attributes, GLuint location, GLuint divisor) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    int stride = 0;
    for (const Attribute attribute : attributes) stride += SizeOf(attribute);
    std::intptr_t offset = 0;
    for (const Attribute attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.bytes, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += SizeOf(attribute);
    }
}

}  // namespace

Mesh::Mesh(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(BufferCount, buffers_);
    glBindVertexArray(array_);
    Describe(buffers_[VertexBuffer], vertex, 0, 0);
    Describe(buffers_[InstanceBuffer], instance, static_cast<GLuint>(vertex.size()), 1);
}

Mesh::~Mesh() {
    if (!IsGlAlive()) return;
    glDeleteBuffers(BufferCount, buffers_);
    glDeleteVertexArrays(1, &array_);
}

void Mesh::SetIndices(const std::vector<std::uint32_t>& indices) {
    indexed_ = true;
    Upload(IndexBuffer, std::as_bytes(std::span(indices)));
}

void Mesh::Upload(Buffer buffer, std::span<const std::byte> data) {
    const GLenum target = buffer == IndexBuffer ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindVertexArray(array_);
    glBindBuffer(target, buffers_[buffer]);
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

void Mesh::Draw(Primitive primitive, int first, int count, int instances) const {
    if (count <= 0 || instances <= 0) return;
    constexpr GLenum Modes[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_POINTS, GL_LINES};
    const GLenum mode = Modes[static_cast<int>(primitive)];
    glBindVertexArray(array_);
    if (indexed_) {
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)),
                                instances);
    } else {
        glDrawArraysInstanced(mode, first, count, instances);
    }
}

}  // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

// One shader input of a vertex: 1 to 4 floats, or as many bytes read as 0..1.
struct Attribute {
    int components;
    bool bytes = false;
};

enum class Primitive { Triangles, TriangleStrip, Points, Lines };

// Geometry on the graphics device. Attributes are tightly packed and take the locations 0, 1, ... in order. A mesh
// with no attributes draws from gl_VertexID.
class Mesh {
public:
    explicit Mesh(std::initializer_list<Attribute> vertex);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        Upload(VertexBuffer, std::as_bytes(std::span(vertices)));
    }
    void SetIndices(const std::vector<std::uint32_t>& indices);

    // `first` and `count` are indices once the mesh has some, else vertices.
    void Draw(Primitive primitive, int first, int count) const;

private:
    enum Buffer { VertexBuffer, IndexBuffer, BufferCount };
    void Upload(Buffer buffer, std::span<const std::byte> data);

    std::vector<Attribute> attributes_;
    unsigned array_ = 0;
    unsigned buffers_[BufferCount] = {};
    bool indexed_ = false;
};

}  // namespace Engine

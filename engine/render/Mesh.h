#pragma once
// Triangle meshes for SDL_RenderGeometry, built in screen pixels: rounded rectangles,
// polygon fills, outlines and the pie of a radial fill.

#include <SDL.h>

#include <vector>

namespace engine::render {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    int Add(float x, float y, SDL_Color c, float u = 0, float v = 0) {
        vertices.push_back(SDL_Vertex{SDL_FPoint{x, y}, c, SDL_FPoint{u, v}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Draws and keeps the buffers for reuse.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture = nullptr) const;
};

// The outline of a rectangle with corners rounded by `radius` pixels (clamped to half the
// shorter side), clockwise from the top-left corner's arc.
void RoundedRectRing(SDL_FRect r, float radius, std::vector<SDL_FPoint>& ring);

// A convex ring as a fan of triangles around its centroid.
void AppendConvexFill(Mesh& mesh, const std::vector<SDL_FPoint>& ring, SDL_Color color);

// A closed outline of `width` pixels centred on the ring's edges, with mitred joins (a join
// sharper than the miter limit is cut short).
void AppendOutline(Mesh& mesh, const std::vector<SDL_FPoint>& ring, float width, SDL_Color color);

// The part `amount` (0..1) of a rect swept clockwise from 12 o'clock around its centre.
// Texture coordinates map the rect onto uv (u0, v0)-(u1, v1).
void AppendRadialFill(Mesh& mesh, SDL_FRect r, float amount, SDL_Color color, SDL_FRect uv = {0, 0, 1, 1});

}  // namespace engine::render

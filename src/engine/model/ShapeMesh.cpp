/*
 * Turns the rings of a shape into vertices and triangles at the end of a mesh. Polyhedron's
 * constructor welds the ring points into corners, spans faces between neighbouring rings and over
 * the ends, turns them all outward and sums their normals at the corners. AppendTo then makes
 * vertices from those sums and cuts each face into triangles. Vertex numbers count on from what
 * the mesh already holds, so many shapes can go into one mesh.
 */
#include "engine/model/ShapeMesh.h"

#include <algorithm>
#include <optional>

namespace ironhold {
namespace {

/// Points of a ring that are closer than this are one corner.
constexpr float weldDistance = 1e-5f;

struct Corner {
    Vec3 position;
    // Picks the bone binding, so all vertices made at this corner move together.
    std::size_t ring = 0;
    /// The sums of the normals of the faces that meet here: of all, and of the bands' alone.
    Vec3 outward;
    Vec3 bandNormal;
};

// Its corners are indices into the polyhedron's list. An end takes the colour of the band beside
// it, is always lit flat, and is left out of an open shape.
struct Face {
    std::vector<std::size_t> corners;
    std::size_t band = 0;
    bool isEnd = false;
    Vec3 normal;
};

// Lets one colour or binding serve a whole shape. The list must not be empty.
template <class T>
const T& AtOrLast(const std::vector<T>& list, std::size_t index) {
    return list[std::min(index, list.size() - 1)];
}

/// A shape as faces that share their corners.
class Polyhedron {
public:
    // There must be at least one ring. The matrix may mirror, which the test for `insideOut` makes
    // up for.
    Polyhedron(const ModelShape& shape, const Mat4& matrix) {
        std::vector<std::vector<std::size_t>> rings;
        for (const ModelShape::Ring& ring : shape.rings)
            rings.push_back(AddRing(ring, rings.size(), matrix));

        const std::size_t count = rings[0].size();
        for (std::size_t band = 0; band + 1 < rings.size(); ++band)
            for (std::size_t i = 0, next = 1; i < count; next = (++i + 1) % count)
                AddFace({{rings[band][i], rings[band][next], rings[band + 1][next], rings[band + 1][i]}, band});
        // Reversed, so that the two ends wind in opposite ways and agree with the bands. For a
        // flat patch this is the only face.
        AddFace({{rings[0].rbegin(), rings[0].rend()}, 0, true});
        if (rings.size() > 1)
            AddFace({rings.back(), rings.size() - 2, true});

        // The makers of rings run round them in different directions and a mirror flips them, so
        // the result is measured instead. A flat patch encloses no volume and is compared with
        // where its +z went. The corners must be reversed before the normals are taken from them.
        const bool insideOut = rings.size() > 1 ? Volume() < 0 : FacesAwayFrom(Vec3{matrix[2]});
        for (Face& face : faces) {
            if (insideOut)
                std::ranges::reverse(face.corners);
            face.normal = UnitAlong(Area(face));
            ShareNormal(face);
        }
    }

    void AppendTo(Mesh& mesh, const ModelShapeStyle& style, bool round) const {
        // The faces of a curved surface share the vertex last made at a corner, for as long as the colour holds.
        std::vector<std::optional<std::uint32_t>> shared(corners.size());
        for (const Face& face : faces) {
            if (face.isEnd && style.open)
                continue;
            const bool curved = round && !face.isEnd;
            const Color32 color = AtOrLast(style.bandColors, face.band);
            std::vector<std::uint32_t> polygon;
            for (const std::size_t index : face.corners) {
                std::optional<std::uint32_t>& vertex = shared[index];
                // Flat faces always get vertices of their own, which keeps their edges sharp. On a
                // curved surface a change of colour starts a new vertex, and later faces of that
                // colour pick it up. Since the ends come after the bands, no band picks up the
                // flat normal of an end.
                if (!curved || !vertex || mesh.vertices[*vertex].color != color) {
                    const Corner& corner = corners[index];
                    const RingBinding& binding = AtOrLast(style.ringBindings, corner.ring);
                    vertex = static_cast<std::uint32_t>(mesh.vertices.size());
                    // The first normal is for this surface and the second is the same for all
                    // vertices at the corner, even where the edge is sharp.
                    mesh.vertices.push_back({corner.position, curved ? UnitAlong(corner.bandNormal) : face.normal,
                                             UnitAlong(corner.outward), color, binding.bone, binding.secondBone,
                                             binding.secondWeight});
                    mesh.bounds.Include(corner.position);
                }
                polygon.push_back(*vertex);
            }
            Triangulate(mesh, std::move(polygon), face.normal);
        }
    }

private:
    /// Unlike `Normalized`, it keeps the direction of the tiniest face.
    static Vec3 UnitAlong(Vec3 v) { return v == Vec3{0} ? v : glm::normalize(v); }

    std::vector<std::size_t> AddRing(const ModelShape::Ring& points, std::size_t ring, const Mat4& matrix) {
        std::vector<std::size_t> indices;
        const std::size_t first = corners.size();
        for (const Vec3& point : points) {
            const Vec3 position = matrix * Vec4{point, 1};
            // Only corners of the same ring are searched, so two rings in the same place stay
            // apart. The eight points at the tip of a cone become one corner, and those of an
            // uncut rectangle become four.
            std::size_t index = first;
            while (index < corners.size() && glm::distance(corners[index].position, position) > weldDistance)
                ++index;
            if (index == corners.size())
                corners.push_back({position, ring});
            indices.push_back(index);
        }
        return indices;
    }

    void AddFace(Face face) {
        std::vector<std::size_t>& list = face.corners;
        // Welding leaves repeats: at a cone's tip a band's face a, b, t, t becomes the triangle a,
        // b, t. The last corner can also equal the first, and what then has fewer than three
        // corners covers nothing and is dropped.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        if (list.front() == list.back())
            list.pop_back();
        if (list.size() >= 3)
            faces.push_back(std::move(face));
    }

    // The index wraps around, so i + count - 1 is the corner before i.
    Vec3 At(const Face& face, std::size_t i) const { return corners[face.corners[i % face.corners.size()]].position; }

    /// Along the face's normal, and twice as long as its area.
    Vec3 Area(const Face& face) const {
        // A fan of triangles from the first corner. It holds for a concave outline too, as
        // triangles that fall outside it count negatively.
        Vec3 sum;
        for (std::size_t i = 1; i + 1 < face.corners.size(); ++i)
            sum += glm::cross(At(face, i) - At(face, 0), At(face, i + 1) - At(face, 0));
        return sum;
    }

    /// Only its sign means anything.
    float Volume() const {
        // Adds up the pyramids from one corner to each face, which come out positive when the
        // faces point outward.
        float sum = 0;
        for (const Face& face : faces)
            sum += glm::dot(At(face, 0) - corners[0].position, Area(face));
        return sum;
    }

    bool FacesAwayFrom(Vec3 direction) const { return !faces.empty() && glm::dot(Area(faces[0]), direction) < 0; }

    void ShareNormal(const Face& face) {
        const std::size_t count = face.corners.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Weighting by the angle at the corner keeps a side that is split into several faces
            // from pulling harder than a whole one. At a box's corner three right angles give the
            // diagonal.
            const float weight = Angle(At(face, i + 1) - At(face, i), At(face, i + count - 1) - At(face, i));
            Corner& corner = corners[face.corners[i]];
            corner.outward += face.normal * weight;
            // Without the ends, the rim of a cylinder is lit as if the curved wall went on.
            if (!face.isEnd)
                corner.bandNormal += face.normal * weight;
        }
    }

    /// Fills a polygon of the mesh's vertices by clipping its ears, so it may be concave.
    static void Triangulate(Mesh& mesh, std::vector<std::uint32_t> left, Vec3 normal) {
        // Positive where a, b, c turn the same way as the outline does around `normal`.
        const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const Vec3 origin = mesh.vertices[a].position;
            return glm::dot(glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin), normal);
        };
        for (std::size_t misses = 0; left.size() >= 3;) {
            const std::uint32_t a = left[0], b = left[1], c = left[2];
            // An ear is a convex corner with no other vertex inside its triangle or on its edge.
            const bool isEar = turn(a, b, c) > 0 && std::none_of(left.begin() + 3, left.end(), [&](std::uint32_t p) {
                                   return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
                               });
            // An outline that crosses itself has no ears, and must still come to an end.
            if (isEar || ++misses > left.size()) {
                mesh.indices.insert(mesh.indices.end(), {a, b, c});
                // Only b goes, as a and c still bound what is left. A polygon of n corners thus
                // ends as n - 2 triangles.
                left.erase(left.begin() + 1);
                misses = 0;
            } else {
                std::rotate(left.begin(), left.begin() + 1, left.end());
            }
        }
    }

    std::vector<Corner> corners;
    // AppendTo depends on this order when it shares vertices.
    std::vector<Face> faces; // The bands, and then the ends.
};

} // namespace

void AppendShape(Mesh& mesh, const ModelShape& shape, const Mat4& matrix, const ModelShapeStyle& style) {
    Polyhedron{shape, matrix * shape.placement}.AppendTo(mesh, style, shape.round);
}

} // namespace ironhold

#include "engine/navigation/BakedMesh.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

namespace ironhold {
namespace {

constexpr float cellSize = 0.2f;
/// In cells: how far an edge may stray from the outline that it stands for, and how long it may be. Where an edge along
/// a wall strays too near a solid, it gets back the corners of the outline that it needs (`ClearOutline`), so the error
/// is free to be large: the larger, the fewer the polygons.
constexpr float maxEdgeError = 1.3f;
constexpr int maxEdgeLength = 40;
/// In cells: a smaller region joins a neighbour.
constexpr int mergeRegionArea = 400;
constexpr int maxSearchNodes = 8192;
constexpr float firstSearchRadius = 1;
constexpr float searchGrowth = 4;

/// What two points `spacing` apart must each keep from a solid so that the whole segment between them keeps
/// `NavMesh::clearance`: a solid that comes nearer to the segment than to its ends does so by no more than the sagitta
/// of the segment on a circle of that radius.
constexpr float ClearanceOfPointsApart(float spacing) {
    return NavMesh::clearance + spacing * spacing / (8 * NavMesh::clearance);
}

/// The mesh's outline runs along the corners of open cells, each kept this far from the solids, and so keeps the whole
/// of the mesh `NavMesh::clearance` away, so that a body which follows it never enters what stands beside its way. The
/// few centimetres more than that needs are the margin by which the places' points, waves and routes were tuned.
constexpr float cornerClearance = 0.5f;
static_assert(cornerClearance >= ClearanceOfPointsApart(cellSize));
/// How far apart a straightened edge is tested against the solids.
constexpr float edgeTestSpacing = cellSize / 2;

/// Which cells of the ground a character's middle may be in. Since the ground is flat this is measured from the
/// colliders themselves, which is quicker and more exact than rasterizing and eroding their triangles.
struct Grid {
    enum Cell : std::uint8_t { Blocked, Open, Seen, Kept };

    explicit Grid(Rect area)
        : origin(area.min), size(glm::max(glm::ceil(area.Size() / cellSize), 1.0f)),
          cells(static_cast<std::size_t>(size.x * size.y), Open),
          corners(static_cast<std::size_t>((size.x + 1) * (size.y + 1)), false) {}

    Cell& At(glm::ivec2 cell) { return cells[static_cast<std::size_t>(cell.y * size.x + cell.x)]; }
    std::vector<bool>::reference CornerAt(glm::ivec2 corner) {
        return corners[static_cast<std::size_t>(corner.y * (size.x + 1) + corner.x)];
    }

    /// The corner at or below `point`, in each of x and z.
    glm::ivec2 CornerOf(Vec3 point) const {
        return glm::clamp(glm::ivec2{glm::floor((Vec2{point.x, point.z} - origin) / cellSize)}, glm::ivec2{0}, size);
    }

    void Block(const PlacedCollider& solid) {
        const glm::ivec2 first = CornerOf(solid.bounds.min - cornerClearance);
        const glm::ivec2 last = CornerOf(solid.bounds.max + cornerClearance) + 1;
        for (glm::ivec2 corner = first; corner.y <= std::min(last.y, size.y); ++corner.y) {
            for (corner.x = first.x; corner.x <= std::min(last.x, size.x); ++corner.x) {
                const Vec2 point = origin + Vec2{corner} * cellSize;
                const Shape column = Shape::Column({point.x, 0, point.y}, CharacterCollider::stepHeight,
                                                   NavMesh::headroom, cornerClearance);
                if (!CornerAt(corner) && Penetrate(column, solid.shape))
                    CornerAt(corner) = true;
            }
        }
    }

    /// Closes every cell with a corner too near a solid.
    void CloseBlockedCells() {
        for (glm::ivec2 cell{0}; cell.y < size.y; ++cell.y)
            for (cell.x = 0; cell.x < size.x; ++cell.x)
                if (CornerAt(cell) || CornerAt(cell + glm::ivec2{1, 0}) || CornerAt(cell + glm::ivec2{0, 1}) ||
                    CornerAt(cell + glm::ivec2{1, 1}))
                    At(cell) = Blocked;
    }

    /// Turns the `from` cells connected to `start` into `to`, and counts them.
    int Flood(glm::ivec2 start, Cell from, Cell to) {
        int count = 0;
        std::vector<glm::ivec2> pending;
        const auto visit = [&](glm::ivec2 cell) {
            if (cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && At(cell) == from) {
                At(cell) = to;
                pending.push_back(cell);
            }
        };
        for (visit(start); !pending.empty(); ++count) {
            const glm::ivec2 cell = pending.back();
            pending.pop_back();
            for (const glm::ivec2& step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                visit(cell + step);
        }
        return count;
    }

    void KeepLargestPiece() {
        glm::ivec2 largest{0};
        int largestCount = 0;
        for (glm::ivec2 cell{0}; cell.y < size.y; ++cell.y) {
            for (cell.x = 0; cell.x < size.x; ++cell.x) {
                if (const int count = At(cell) == Open ? Flood(cell, Open, Seen) : 0; count > largestCount) {
                    largest = cell;
                    largestCount = count;
                }
            }
        }
        Flood(largest, Seen, Kept);
    }

    Vec2 origin;
    glm::ivec2 size;
    std::vector<Cell> cells;
    std::vector<bool> corners;
};

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* resource, void (*release)(T*)) {
    return {resource, release};
}

/// Straightening a wall's outline by `maxEdgeError` could bring an edge nearer to a solid than the clearance. Each
/// contour keeps the raw outline that it was straightened from, which runs along clear corners; an edge that passes too
/// near a solid takes back the raw corner that lies farthest from it, and its two halves are tested in turn.
class ClearOutline {
public:
    explicit ClearOutline(rcContourSet& contours) : contours(contours) {
        // A hole is merged into the contour around it, and keeps its raw outline apart.
        for (int index = 0; index < contours.nconts; ++index) {
            const rcContour& contour = contours.conts[index];
            for (int corner = 0; corner < contour.nrverts; ++corner)
                rawCorners.emplace(Key(&contour.rverts[corner * 4]), RawCorner{&contour, corner});
        }
    }

    /// Replaces the corners of every contour whose walls need more.
    bool Apply() {
        std::vector<int> corners;
        for (int index = 0; index < contours.nconts; ++index) {
            rcContour& contour = contours.conts[index];
            corners.clear();
            for (int corner = 0; corner < contour.nverts; ++corner) {
                const int* from = &contour.verts[corner * 4];
                const int* to = &contour.verts[(corner + 1) % contour.nverts * 4];
                corners.insert(corners.end(), from, from + 4);
                // The flags of a corner tell which region lies beyond the edge that starts there: none beyond a wall.
                if ((from[3] & RC_CONTOUR_REG_MASK) == 0)
                    if (const auto run = RunBetween(from, to))
                        Refine(*run->contour, run->from, run->to, corners);
            }
            if (std::ssize(corners) == contour.nverts * 4)
                continue;
            auto* verts = static_cast<int*>(rcAlloc(corners.size() * sizeof(int), RC_ALLOC_PERM));
            if (!verts)
                return false;
            std::ranges::copy(corners, verts);
            rcFree(contour.verts);
            contour.verts = verts;
            contour.nverts = static_cast<int>(corners.size() / 4);
        }
        return true;
    }

private:
    struct RawCorner {
        const rcContour* contour;
        int index;
    };
    struct Run {
        const rcContour* contour;
        int from;
        int to;
    };

    static std::uint64_t Key(const int* corner) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(corner[0])) << 32 |
               static_cast<std::uint32_t>(corner[2]);
    }

    static const int* Raw(const rcContour& contour, int index) { return &contour.rverts[index * 4]; }

    /// The shortest stretch of a raw outline that leads from `from` to `to`. None for the seam of a merged hole, which
    /// runs across open ground.
    std::optional<Run> RunBetween(const int* from, const int* to) const {
        std::optional<Run> shortest;
        int shortestLength = 0;
        const auto [first, last] = rawCorners.equal_range(Key(from));
        for (auto start = first; start != last; ++start) {
            const rcContour& contour = *start->second.contour;
            for (int length = 1; length < contour.nrverts; ++length) {
                const int index = (start->second.index + length) % contour.nrverts;
                if (Key(Raw(contour, index)) != Key(to))
                    continue;
                if (!shortest || length < shortestLength) {
                    shortest = Run{&contour, start->second.index, index};
                    shortestLength = length;
                }
                break;
            }
        }
        return shortest;
    }

    Vec2 Place(const int* corner) const {
        return Vec2{contours.bmin[0], contours.bmin[2]} + Vec2{corner[0], corner[2]} * contours.cs;
    }

    /// Adds to `corners` the raw corners strictly between `from` and `to` that keep the edges clear.
    void Refine(const rcContour& contour, int from, int to, std::vector<int>& corners) const {
        const int next = (from + 1) % contour.nrverts;
        if (next == to || IsClear(Place(Raw(contour, from)), Place(Raw(contour, to))))
            return;
        const Vec2 start = Place(Raw(contour, from));
        const Vec2 end = Place(Raw(contour, to));
        int farthest = next;
        float farthestDistance = -1;
        for (int index = next; index != to; index = (index + 1) % contour.nrverts) {
            if (const float distance = DistanceToSegment(Place(Raw(contour, index)), start, end);
                distance > farthestDistance) {
                farthest = index;
                farthestDistance = distance;
            }
        }
        Refine(contour, from, farthest, corners);
        // As the straightening does: the region beyond comes from the raw corner after it.
        const int* corner = Raw(contour, farthest);
        const int* after = Raw(contour, (farthest + 1) % contour.nrverts);
        corners.insert(corners.end(),
                       {corner[0], corner[1], corner[2],
                        (after[3] & (RC_CONTOUR_REG_MASK | RC_AREA_BORDER)) | (corner[3] & RC_BORDER_VERTEX)});
        Refine(contour, farthest, to, corners);
    }

    static float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
        const Vec2 along = end - start;
        const float length = glm::dot(along, along);
        const float share = length > 0 ? Clamp01(glm::dot(point - start, along) / length) : 0;
        return glm::distance(point, start + along * share);
    }

    /// Whether a body's middle may run along the ground from `start` to `end`.
    static bool IsClear(Vec2 start, Vec2 end) {
        constexpr float reach = ClearanceOfPointsApart(edgeTestSpacing);
        const Vec2 min = glm::min(start, end) - reach;
        const Vec2 max = glm::max(start, end) + reach;
        const Bounds around{{min.x, CharacterCollider::stepHeight, min.y}, {max.x, NavMesh::headroom, max.y}};
        const std::span<const PlacedCollider* const> solids = PhysicsWorld::Get().StaticSolidsIn(around);
        if (solids.empty())
            return true;
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(start, end) / edgeTestSpacing)));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = glm::mix(start, end, static_cast<float>(step) / static_cast<float>(steps));
            const Shape column =
                Shape::Column({point.x, 0, point.y}, CharacterCollider::stepHeight, NavMesh::headroom, reach);
            const Bounds bounds = column.GetBounds();
            for (const PlacedCollider* solid : solids)
                if (Overlap(bounds, solid->bounds) && Penetrate(column, solid->shape))
                    return false;
        }
        return true;
    }

    rcContourSet& contours;
    std::unordered_multimap<std::uint64_t, RawCorner> rawCorners;
};

bool BuildPolygons(Grid& grid, rcPolyMesh& polygons) {
    constexpr int height = 3; // In cells. Any will do: there is one storey.
    const Vec3 min{grid.origin.x, -cellSize, grid.origin.y};
    const Vec3 max = min + Vec3{grid.size.x, height, grid.size.y} * cellSize;
    rcContext context{false};
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, grid.size.x, grid.size.y, &min.x, &max.x, cellSize, cellSize))
        return false;
    for (glm::ivec2 cell{0}; cell.y < grid.size.y; ++cell.y)
        for (cell.x = 0; cell.x < grid.size.x; ++cell.x)
            if (grid.At(cell) == Grid::Kept)
                rcAddSpan(&context, *field, cell.x, cell.y, 0, 1, RC_WALKABLE_AREA, 1);

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildCompactHeightfield(&context, height, 1, *field, *compact) &&
           rcBuildDistanceField(&context, *compact) && rcBuildRegions(&context, *compact, 0, 0, mergeRegionArea) &&
           rcBuildContours(&context, *compact, maxEdgeError, maxEdgeLength, *contours) &&
           ClearOutline{*contours}.Apply() && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

bool Load(rcPolyMesh& polygons, dtNavMesh& mesh) {
    // A search passes over polygons without a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = NavMesh::headroom;
    params.walkableRadius = NavMesh::clearance;
    params.walkableClimb = CharacterCollider::stepHeight;
    params.cs = params.ch = cellSize;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

/// Null when there is no walkable ground. The polygons follow from the grid alone and never change, so those of a place
/// are worked out once for all the visits to it, and for every app of the process.
const dtNavMesh* MeshOf(Grid& grid) {
    static std::map<std::tuple<float, float, int, std::size_t>, dtNavMesh> meshes;
    const std::string_view cells{reinterpret_cast<const char*>(grid.cells.data()), grid.cells.size()};
    const auto [entry, isNew] =
        meshes.try_emplace({grid.origin.x, grid.origin.y, grid.size.x, std::hash<std::string_view>{}(cells)});
    if (!isNew)
        return &entry->second;

    grid.KeepLargestPiece();
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    if (BuildPolygons(grid, *polygons) && Load(*polygons, entry->second))
        return &entry->second;
    meshes.erase(entry);
    return nullptr;
}

} // namespace

BakedMesh::BakedMesh(Rect area) : id(App::Current().NextInstanceId()) {
    Grid grid{area};
    const Vec2 min = area.min - cornerClearance;
    const Vec2 max = area.max + cornerClearance;
    const Bounds bodyHeight{{min.x, CharacterCollider::stepHeight, min.y}, {max.x, NavMesh::headroom, max.y}};
    for (const PlacedCollider* solid : PhysicsWorld::Get().StaticSolidsIn(bodyHeight))
        grid.Block(*solid);
    grid.CloseBlockedCells();

    const dtNavMesh* mesh = MeshOf(grid);
    valid = mesh && dtStatusSucceed(query.init(mesh, maxSearchNodes));
    if (!valid)
        Log::Error("The navigation mesh has no walkable ground");
}

std::optional<MeshPoint> BakedMesh::Nearest(Vec3 point, float maxDistance) const {
    const Vec3 ground = Flat(point);
    if (!std::isfinite(glm::length(point)))
        return std::nullopt;
    // Most points are on the mesh or beside it, and a wide search looks at every polygon.
    for (float radius = firstSearchRadius;; radius *= searchGrowth) {
        radius = std::min(radius, maxDistance);
        const Vec3 extents{radius, 1, radius};
        MeshPoint nearest;
        query.findNearestPoly(&ground.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
        nearest.position.y = 0;
        if (nearest.polygon != 0 && glm::distance(nearest.position, point) <= radius)
            return nearest;
        if (radius >= maxDistance)
            return std::nullopt;
    }
}

std::span<const dtPolyRef> BakedMesh::FindPolygons(const MeshPoint& from, const MeshPoint& to) {
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, path.data(), &count,
                   maxPathLength - 1);
    return std::span{path}.first(static_cast<std::size_t>(count));
}

std::span<const Vec3> BakedMesh::FindCorners(const MeshPoint& from, const MeshPoint& to,
                                             std::span<const dtPolyRef> polygons) {
    int count = 0;
    query.findStraightPath(&from.position.x, &to.position.x, polygons.data(), static_cast<int>(polygons.size()),
                           &corners[0].x, nullptr, nullptr, &count, maxPathLength);
    return std::span{corners}.first(static_cast<std::size_t>(count));
}

} // namespace ironhold

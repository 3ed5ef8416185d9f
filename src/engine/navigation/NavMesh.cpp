/*
 * Answers walking questions from the running mesh that was enabled last. Enabled components stand
 * in one list for the whole app, and each query goes through `Current`, which has the last of them
 * baked if it is not yet. `Corners` does the path search, and `FindPath` only copies its result
 * out of the mesh.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/App.h"
#include "engine/navigation/BakedMesh.h"

namespace ironhold {
namespace {

struct RunningMeshes {
    std::vector<NavMesh*> list;
};

std::vector<NavMesh*>& Running() {
    return App::Static<RunningMeshes>().list;
}

} // namespace

NavMesh::NavMesh(Rect area) : area(area) {}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance) {
    const BakedMesh* mesh = Current();
    const auto nearest = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return nearest ? std::optional{nearest->position} : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to, float maxDistance) {
    const std::span<const Vec3> corners = Corners(from, to, maxDistance);
    return {corners.begin(), corners.end()};
}

std::span<const Vec3> NavMesh::Corners(Vec3 from, Vec3 to, float maxDistance) {
    BakedMesh* mesh = Current();
    if (!mesh)
        return {};
    const auto start = mesh->Nearest(from, maxDistance);
    const auto end = mesh->Nearest(to, maxDistance);
    if (!start || !end)
        return {};
    // The search may stop in a polygon short of the end's, and such a partial way counts as none.
    const auto polygons = mesh->FindPolygons(*start, *end);
    if (polygons.empty() || polygons.back() != end->polygon)
        return {};
    return mesh->FindCorners(*start, *end, polygons);
}

void NavMesh::OnEnable() {
    Running().push_back(this);
}

void NavMesh::OnFirstFrame() {
    Baked();
}

void NavMesh::OnDisable() {
    std::erase(Running(), this);
}

// An empty mesh that was enabled last yields null; there is no falling back to one enabled
// earlier.
BakedMesh* NavMesh::Current() {
    if (Running().empty())
        return nullptr;
    BakedMesh& mesh = Running().back()->Baked();
    return mesh.IsEmpty() ? nullptr : &mesh;
}

BakedMesh& NavMesh::Baked() {
    if (!baked)
        baked = std::make_unique<BakedMesh>(area);
    return *baked;
}

} // namespace ironhold

/*
 * Records where an object has been and draws it as a ribbon that faces the viewer. Each late frame
 * moves or adds the newest point and trims the oldest by age, so a resting object's ribbon shrinks
 * away. `Draw` turns each point into a pair of corners, and needs at least two points to show
 * anything.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneLoader.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float minPointDistance = 0.1f;
// Also sizes the fixed array in `Draw`, so `points` must never hold more.
constexpr std::size_t maxPoints = 32;

} // namespace

void TrailRenderer::Clear() {
    points.clear();
    if (Graphics::Device())
        points.push_back({GetObject().Position(), Time::Now()});
}

void TrailRenderer::OnCreate() {
    ShapeRenderer::OnCreate();
    // Made with its object, so that the first throw or shot that enables the trail asks for no memory.
    if (Graphics::Device())
        points.reserve(maxPoints);
}

void TrailRenderer::OnEnable() {
    ShapeRenderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    if (!Graphics::Device())
        return;
    const Point head{GetObject().Position(), Time::Now()};
    if (points.empty() || points.back().position != head.position) {
        // Points crowd no closer than they must to stay within their number.
        const std::size_t count = points.size();
        // The last point slides with the object until it is far enough from the one before, in
        // metres and in seconds; only then does it stay and a new one follow. With a `time` of 0.3
        // the least gap is 0.01875 s, so about 16 points span the ribbon, half the limit.
        if (count >= 2 && (glm::distance(points[count - 1].position, points[count - 2].position) < minPointDistance ||
                           points[count - 1].time - points[count - 2].time < 2 * time / maxPoints))
            points.pop_back();
        else if (count == maxPoints)
            points.erase(points.begin());
        points.push_back(head);
    }

    const double oldest = head.time - time;
    while (points.size() > 1 && points[1].time <= oldest)
        points.erase(points.begin());
    // A lone point is kept fresh, so that a ribbon that starts after a rest begins now and not
    // when the object stopped.
    if (Point& tail = points.front(); points.size() == 1) {
        tail.time = head.time;
    } else if (tail.time < oldest) {
        // Slides the tail along its segment instead of dropping the segment whole: a tail at 9.98
        // s, a next point at 10.02 s and an `oldest` of 10 give 0.5. The loop has left the next
        // point later than `oldest`, so the divisor is above 0.
        const auto expired = static_cast<float>((oldest - tail.time) / (points[1].time - tail.time));
        tail = {Lerp(tail.position, points[1].position, expired), oldest};
    }
}

Bounds TrailRenderer::WorldBounds() const {
    if (points.size() < 2)
        return {};
    const float reach = std::max(startWidth, endWidth) * std::abs(GetObject().WorldTransform().scale.x) / 2;
    Bounds bounds;
    for (const Point& point : points)
        bounds.Include({point.position - reach, point.position + reach});
    return bounds;
}

void TrailRenderer::Draw(DrawList& list, const Viewpoint& viewpoint) {
    if (points.size() < 2)
        return;
    const Material& material = CurrentMaterial();
    const float faded =
        fadeSeconds > 0 ? Clamp01((SceneLoader::TimeSinceLoad() - material.startTime) / fadeSeconds) : 0;
    const Color tint = material.color.WithAlpha(material.color.a * material.opacity * (1 - faded));
    const float scale = GetObject().WorldTransform().scale.x;
    // The lower limit keeps `toTail` from dividing by zero when the points share one time.
    const double span = std::max<double>(points.back().time - points.front().time, Time::physicsStep / 4);

    std::array<DrawVertex, 2 * maxPoints> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // The neighbours on both sides give the direction, which rounds off bends; each end has
        // only its one segment.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const auto toTail = static_cast<float>((points.back().time - points[i].time) / span);
        const Vec3 side = Normalized(glm::cross(along, position - viewpoint.position)) *
                          (Lerp(startWidth, endWidth, toTail) * scale / 2);
        DrawVertex vertex{.color = Color32::From(Lerp(startColor, endColor, toTail) * tint)};
        vertex.position = position - side;
        corners[2 * i] = vertex;
        vertex.position = position + side;
        corners[2 * i + 1] = vertex;
    }
    list.AddStrip(std::span{corners}.first(2 * points.size()));
}

} // namespace ironhold

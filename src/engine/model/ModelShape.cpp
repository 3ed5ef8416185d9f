/*
 * Makes the rings of a primitive from the numbers of its line. Cylinders, cones, spheres and domes
 * are all lathed profiles, wedges and beams start as boxes, and sides and fronts are extruded
 * outlines. Taper and lean then change the ring points, while turning and standing go into the
 * placement. The line's position is left to the caller's matrix, so makers that read further
 * points subtract it first. Rings of one shape must have equally many points, because they are
 * later joined point by point.
 */
#include "engine/model/ModelShape.h"

#include "engine/base/Transform.h"
#include "engine/model/ModelLine.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ironhold {
namespace {

using Ring = ModelShape::Ring;

constexpr float defaultSides = 8;

// The fraction is dropped, so "sides 8.7" gives 8.
int Sides(const ModelLine& line) {
    return static_cast<int>(line.Option("sides", defaultSides));
}

/// With a side, not a corner, toward `b`.
Ring Ellipse(Vec3 center, Vec3 a, Vec3 b, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the corners beside the axes: with 4 sides they are at 45, 135, 225
        // and 315 degrees, and the flat side between the last and the first faces `b`.
        const float angle = 2 * pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + a * std::sin(angle) + b * std::cos(angle));
    }
    return ring;
}

/// A level rectangle with its corners cut off; without a cut its points coincide in pairs.
Ring Rectangle(float y, float x, float z, float cut) {
    // Always eight points, so that cut and uncut rings can be joined in one shape. Points that
    // coincide are welded when the mesh is made.
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

ModelShape Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    if (bevel <= 0)
        return {{Rectangle(-half.y, half.x, half.z, 0), Rectangle(half.y, half.x, half.z, 0)}};
    // The end rings are drawn in by the bevel and the middle ones have their corners cut by it. A
    // box of 2 2 2 with a bevel of 0.25 has rings at heights -1, -0.75, 0.75 and 1, with half
    // widths of 0.75 at the ends and 1 between.
    const auto end = [&](float y) { return Rectangle(y, half.x - bevel, half.z - bevel, 0); };
    const auto middle = [&](float y) { return Rectangle(y, half.x, half.z, bevel); };
    return {{end(-half.y), middle(bevel - half.y), middle(half.y - bevel), end(half.y)}};
}

ModelShape Wedge(Vec3 size) {
    ModelShape shape = Box(size, 0);
    // Moving the whole top ring to the back leaves only an edge there, and the front becomes a
    // slope.
    for (Vec3& point : shape.rings.back())
        point.z = -size.z / 2;
    return shape;
}

/// `profile` holds pairs of height and radius.
ModelShape Lathe(const ModelLine& line, std::span<const float> profile, Vec3 stretch = Vec3{1}) {
    ModelShape shape{.round = true};
    // Only z is changed, so "depth 0.5" makes the outline half as deep as it is wide.
    stretch.z *= line.Option("depth", 1);
    for (std::size_t i = 0; i < profile.size(); i += 2) {
        const Vec3 radius = stretch * profile[i + 1];
        shape.rings.push_back(Ellipse({0, profile[i] * stretch.y, 0}, {radius.x, 0, 0}, {0, 0, radius.z}, Sides(line)));
    }
    return shape;
}

/// The part of a sphere from the latitude `from` up.
ModelShape Sphere(const ModelLine& line, float from) {
    const float span = pi / 2 - from;
    // Keeps the bands about as tall as the sides are wide. With 8 sides a sphere has 8 / 2 + 0.3,
    // rounded to 4 bands, and a dome 8 / 4 + 0.3, rounded to 2.
    const int bands = std::max(2, RoundToInt(static_cast<float>(Sides(line)) * span / (2 * pi) + 0.3f));
    std::vector<float> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = from + span * static_cast<float>(i) / static_cast<float>(bands);
        // Height and radius on a unit sphere. At a pole the radius is as good as zero, so the ring
        // there is welded into one tip.
        profile.insert(profile.end(), {std::sin(latitude), std::cos(latitude)});
    }
    const std::vector<float>& radii = line.numbers;
    return Lathe(line, profile, radii.size() == 1 ? Vec3{radii[0]} : Vec3{radii[0], radii[1], radii[2]});
}

/// At right angles to `direction`, and as near to `wanted` as that allows.
Vec3 Across(Vec3 direction, Vec3 wanted) {
    const Vec3 across = wanted - direction * glm::dot(wanted, direction);
    // When `wanted` runs almost along `direction`, too little of it is left to give a steady
    // result, and another perpendicular is used.
    return glm::length(across) > 0.1f ? glm::normalize(across) : Normalized(glm::cross(direction, Axis::forward));
}

ModelShape Tube(const ModelLine& line) {
    const std::vector<float>& numbers = line.numbers;
    std::vector<Vec3> path{Vec3{0}};
    // The numbers are a radius and then groups of x, y, z and radius, so the radius of point i is
    // at i * 4. The points are written in the space of the enclosing list, like the position,
    // which itself becomes the origin.
    for (std::size_t i = 1; i < numbers.size(); i += 4)
        path.push_back(Vec3{numbers[i], numbers[i + 1], numbers[i + 2]} - line.position);

    ModelShape shape{.round = true};
    Vec3 side = Axis::right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i == 0 ? i : i - 1];
        const Vec3 after = path[std::min(i + 1, path.size() - 1)];
        // A ring at a bend faces halfway between the two segments. At either end one difference is
        // zero, and the only segment decides.
        const Vec3 direction = Normalized(Normalized(path[i] - before) + Normalized(after - path[i]));
        // Starting from the last ring's side keeps the rings from twisting against each other
        // along the path.
        side = Across(direction, side);
        const float radius = numbers[i * 4];
        const Vec3 front = glm::cross(side, direction) * line.Option("depth", 1);
        shape.rings.push_back(Ellipse(path[i], side * radius, front * radius, Sides(line)));
    }
    return shape;
}

ModelShape Beam(const ModelLine& line) {
    const std::vector<float>& numbers = line.numbers;
    const Vec3 span = Vec3{numbers[0], numbers[1], numbers[2]} - line.position;
    const Vec3 direction = Normalized(span);
    const Vec3 level = Normalized(glm::cross(Axis::up, direction));
    // For a vertical beam the cross product vanishes, and any level direction will do.
    const Vec3 side = level == Vec3{0} ? Axis::right : level;
    // The box's height runs along the beam. With a single thickness, numbers.back() is numbers[3]
    // again and the beam is square.
    ModelShape shape = Box({numbers[3], glm::length(span), numbers.back()}, line.Option("bevel", 0));
    shape.placement = {Vec4{side, 0}, Vec4{direction, 0}, Vec4{glm::cross(side, direction), 0}, Vec4{span / 2.0f, 1}};
    return shape;
}

/// `numbers` holds a thickness, and then pairs of distances along `across` and up.
ModelShape Extrusion(std::span<const float> numbers, Vec3 across, Vec3 through) {
    ModelShape shape;
    for (const float offset : {-numbers[0] / 2, numbers[0] / 2}) {
        Ring& ring = shape.rings.emplace_back();
        for (std::size_t i = 1; i < numbers.size(); i += 2)
            ring.push_back(across * numbers[i] + Axis::up * numbers[i + 1] + through * offset);
    }
    return shape;
}

ModelShape Decal(std::span<const float> numbers) {
    Ring ring;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        ring.emplace_back(numbers[i], numbers[i + 1], 0);
    // A single pair is a width and a height, not a corner: "0.4 0.2" gives a rectangle from -0.2
    // to 0.2 and from -0.1 to 0.1.
    if (ring.size() == 1) {
        const Vec3 half = ring[0] / 2.0f;
        ring = {half, {-half.x, half.y, 0}, -half, {half.x, -half.y, 0}};
    }
    return {{ring}};
}

ModelShape Primitive(const ModelLine& line) {
    const std::vector<float>& n = line.numbers;
    switch (line.verb) {
    case ModelVerb::Box: return Box({n[0], n[1], n[2]}, line.Option("bevel", 0));
    case ModelVerb::Wedge: return Wedge({n[0], n[1], n[2]});
    // The numbers are radius and height. The profile is centred, so the shape reaches half its
    // height below the position unless it has `stand`.
    case ModelVerb::Cylinder: return Lathe(line, std::array{-n[1] / 2, n[0], n[1] / 2, n[0]});
    case ModelVerb::Cone: return Lathe(line, std::array{-n[1] / 2, n[0], n[1] / 2, 0.0f});
    case ModelVerb::Sphere: return Sphere(line, -pi / 2);
    case ModelVerb::Dome: return Sphere(line, 0);
    case ModelVerb::Lathe: return Lathe(line, n);
    case ModelVerb::Beam: return Beam(line);
    case ModelVerb::Tube: return Tube(line);
    case ModelVerb::Side: return Extrusion(n, Axis::forward, Axis::right);
    case ModelVerb::Front: return Extrusion(n, Axis::right, Axis::forward);
    case ModelVerb::Decal: return Decal(n);
    case ModelVerb::Disc: return {{Ellipse({}, Axis::right * n.front(), Axis::up * n.back(), Sides(line))}};
    default: return {};
    }
}

/// Narrows and shifts the shape, by nothing at its bottom and in full at its top.
void TaperAndLean(ModelShape& shape, const ModelLine& line) {
    const Bounds extent = shape.Extent();
    // A shape without height has no bottom or top to blend between, and the division below would
    // be by zero.
    if (extent.Size().y <= 0)
        return;
    const Vec3 taper{line.Option("taper", 1, 0), 1, line.Option("taper", 1, 1)};
    const Vec3 lean{line.Option("lean", 0, 0), 0, line.Option("lean", 0, 1)};
    // The share grows evenly with height: with "taper 0.5" a point halfway up is scaled by 0.75.
    // Points are drawn toward the rings' y axis, so a beam tapers along its length, whichever way
    // it points.
    for (Ring& ring : shape.rings)
        for (Vec3& point : ring)
            point = Lerp(point, point * taper + lean, (point.y - extent.min.y) / extent.Size().y);
}

} // namespace

ModelShape ModelShape::Of(const ModelLine& line) {
    ModelShape shape = Primitive(line);
    TaperAndLean(shape, line);
    shape.round &= !line.Has("facets");

    Transform upright;
    if (line.Has("alongx"))
        upright.rotation = AngleAxis(-90, Axis::forward);
    // Replaces the rotation, so `alongz` wins if both are given.
    if (line.Has("alongz"))
        upright.rotation = AngleAxis(90, Axis::right);
    // Must follow the rotations, as it measures the turned shape. A cylinder 2 high reaches down
    // to -1 and is raised by 1.
    if (line.Has("stand"))
        upright.position.y = -shape.Extent().Transformed(upright.Matrix() * shape.placement).min.y;
    shape.placement = upright.Matrix() * shape.placement;
    return shape;
}

Bounds ModelShape::Extent() const {
    Bounds extent;
    for (const Ring& ring : rings)
        for (const Vec3& point : ring)
            extent.Include(point);
    return extent;
}

} // namespace ironhold

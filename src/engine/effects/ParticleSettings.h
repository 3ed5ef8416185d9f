#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ironhold {

class JsonReader;

/// Where particles start and which way they go, around the object's forward direction.
enum class EmitterShape {
    Cone,   // Up to `angle` degrees off forward; at 0 they fly straight.
    Sphere, // Every way.
    Dome,   // Every way but down.
    Circle  // Every way round the up axis, up to `angle` degrees off the level.
};

constexpr auto EnumNames(EmitterShape) {
    return std::array{"Cone", "Sphere", "Dome", "Circle"};
}

/// What a particle looks like when it has no picture.
enum class ParticleFigure { Disc, Square, Star, Ring };

constexpr auto EnumNames(ParticleFigure) {
    return std::array{"Disc", "Square", "Star", "Ring"};
}

enum class ParticleFacing {
    Camera,
    Velocity, // Drawn out along its way.
    Up        // Lying flat.
};

constexpr auto EnumNames(ParticleFacing) {
    return std::array{"Camera", "Velocity", "Up"};
}

struct ParticleBurst {
    /// Seconds after playing starts.
    float time = 0;
    int count = 1;

    FIELDS(time, count)
};

/// One file of content/effects. Each `Vec2` is a range, from which every particle draws a value of its own.
struct ParticleSettings {
    // Playing

    bool playOnEnable = false;
    bool loop = false;
    float duration = 1;
    /// Particles a second while playing.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 256;

    // Birth

    EmitterShape shape = EmitterShape::Cone;
    float angle = 0;
    /// How far from the emitter, along its direction, a particle may start.
    float radius = 0;
    Vec2 lifetime{1};
    Vec2 speed{0};
    /// The height in metres.
    Vec2 size{0.2f};
    /// Degrees, and degrees a second.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Each particle takes one; white without any.
    std::vector<Color> colors;

    // Motion

    /// Particles move with the object, instead of being left behind in the world.
    bool followsObject = false;
    /// In multiples of the world's; below zero they rise.
    float gravity = 0;
    /// Roughly the share of speed that is lost each second.
    float drag = 0;
    /// They come to lie on the ground, y = 0.
    bool lands = false;
    /// They end at the first solid collider and raise `ParticleSystem::onCollision`, with or without a device.
    bool collides = false;

    // Look

    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    /// The picture is the material's texture, or else the material's icon, or else this one.
    std::string icon;
    ParticleFigure figure = ParticleFigure::Disc;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Facing its velocity, a particle is longer by the way that it goes in this many seconds.
    float stretch = 0.03f;
    /// The share of a figure's radius that is an ink line.
    float outline = 0;
    bool drawsOnTop = false;

    FIELDS(playOnEnable, loop, duration, rate, bursts, maxParticles, shape, angle, radius, lifetime, speed, size,
           rotation, spin, colors, followsObject, gravity, drag, lands, collides, sizeOverLife, colorOverLife, icon,
           figure, facing, stretch, outline, drawsOnTop)

    void Validate(const JsonReader& reader) const;

    /// The file content/effects/`name`.json, which must exist.
    static std::shared_ptr<const ParticleSettings> Get(std::string_view name);
    /// Those of every file in content/effects.
    static std::vector<std::string> Names();
};

} // namespace ironhold

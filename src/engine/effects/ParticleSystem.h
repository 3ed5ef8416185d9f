#pragma once

#include "engine/base/Event.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace ironhold {

/// What one emission has other than the settings say.
struct EmitParams {
    /// In the world. The emitter's shape is applied around it.
    std::optional<Vec3> position;
    std::optional<float> lifetime;
};

/// Emits, moves and draws particles; it is its own renderer. Without a device it makes none unless they collide.
/// Disabling it stops it and drops its particles.
class ParticleSystem : public ShapeRenderer {
public:
    /// By the name of a file in content/effects.
    explicit ParticleSystem(std::string_view effect) : ParticleSystem(ParticleSettings::Get(effect)) {}
    explicit ParticleSystem(std::shared_ptr<const ParticleSettings> settings);

    /// Rasterises the pictures of every effect and of `icons`, which materials may name instead, for a loading
    /// screen to wait for: one made on first use holds up the frame that first shows it by over a millisecond.
    static void PreparePictures(std::span<const std::string_view> icons);

    /// What colliding particles can hit, in the object's partition.
    LayerMask collisionLayers = allLayers;
    /// Raised once a frame for each object that was hit, with one point for each particle that hit it.
    Event<Object&, std::span<const Vec3>> onCollision;

    const ParticleSettings& Settings() const { return *settings; }
    /// The longest lifetime and the highest speed that a particle starts with.
    float StartLifetime() const { return settings->lifetime.y; }
    float StartSpeed() const { return settings->speed.y; }

    /// Starts the bursts and the steady rate from the beginning, here and in every system on or below the object.
    void Play();
    /// Ends them likewise. The particles that there are live on.
    void Stop();
    bool IsPlaying() const;

    void Emit(int count, const EmitParams& params = {});
    /// How many particles have been asked of `Emit`, with or without a device.
    int EmittedCount() const { return emittedCount; }
    std::size_t ParticleCount() const { return particles.size(); }

    void OnEnable() override;
    void OnDisable() override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& viewpoint) override;

private:
    friend class ParticleStepper;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    bool IsSimulated() const;
    void Start();
    void Wake();
    void Spawn(int count, const EmitParams& params);
    /// False once there is nothing left to do.
    bool Advance(float seconds);
    void EmitDue();
    void MoveParticles(float seconds);
    void ReportHits();
    /// From the space that the particles are in to the world.
    Transform Space() const;

    std::shared_ptr<const ParticleSettings> settings;
    std::vector<Particle> particles;
    std::vector<std::pair<Ref<Object>, Vec3>> hits;
    std::vector<Vec3> hitPoints;
    std::optional<double> playStart;
    double emittedUntil = 0; // In seconds since `playStart`.
    int emittedCount = 0;
    bool awake = false;
};

} // namespace ironhold

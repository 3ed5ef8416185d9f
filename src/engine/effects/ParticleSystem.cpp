/*
 * Runs particles from emission to death. Playing or emitting puts a simulated system on a shared
 * stepper's list, and the stepper advances it in the effects phase until it has neither a running
 * play nor particles. Each advance moves the particles there are, spawns what the clock says is
 * due and then tells listeners about hits. Positions and velocities are held in the space that
 * `Space` describes, so spawning and gravity convert into it. A system that is not simulated never
 * reaches the stepper.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Where particles land: clear of the ground's own surface.
constexpr float restingHeight = 0.03f;
/// Enough for the effects of a fight, which then ask for memory only when they are made, and never while they play.
constexpr std::size_t firstCapacity = 96;

// The height along the axis is drawn evenly, not the angle, which spreads directions evenly over
// the sphere's surface instead of crowding them at the pole. A cone of 60 degrees draws `ahead`
// from 0.5 to 1; a circle of 30 draws `up` from -0.5 to 0.5.
Vec3 DrawDirection(const ParticleSettings& settings, RandomStream& random) {
    const float around = random.Range(0.0f, 2 * pi);
    const Vec2 ring{std::cos(around), std::sin(around)};
    const auto across = [&](float along) { return ring * std::sqrt(1 - along * along); };
    const float angle = glm::radians(settings.angle);
    if (settings.shape == EmitterShape::Cone) {
        const float ahead = random.Range(std::cos(angle), 1.0f);
        return {across(ahead), ahead};
    }
    const float highest = settings.shape == EmitterShape::Circle ? std::sin(angle) : 1;
    const float up = random.Range(settings.shape == EmitterShape::Dome ? 0 : -highest, highest);
    const Vec2 level = across(up);
    return {level.x, up, level.y};
}

} // namespace

/// Steps the systems that have something to do, so that idle ones cost nothing.
class ParticleStepper : public Tracked {
public:
    ParticleStepper() { App::On(Phase::Effects).Subscribe(this, &ParticleStepper::Step); }

    void Add(ParticleSystem& system) { systems.emplace_back(system); }

private:
    // Goes by index and reads the size anew, since a system woken meanwhile is appended and may
    // move the storage. Finished slots are only nulled until the loop ends, which keeps the
    // indices steady.
    void Step() {
        // A collision's listener may wake or destroy any of them.
        for (std::size_t i = 0; i < systems.size(); ++i) {
            if (ParticleSystem* system = systems[i].Get(); system && !system->Advance(Time::Delta())) {
                system->awake = false;
                systems[i] = nullptr;
            }
        }
        std::erase(systems, nullptr);
    }

    std::vector<Ref<ParticleSystem>> systems;
};

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleSettings> settings) : settings(std::move(settings)) {
    drawsOnTop = this->settings->drawsOnTop;
    // Where it never makes particles, as a server's many systems of guns and bodies that do not collide, the room
    // would only be held.
    if (IsSimulated())
        particles.reserve(std::min(firstCapacity, static_cast<std::size_t>(std::max(this->settings->maxParticles, 0))));
}

void ParticleSystem::OnEnable() {
    ShapeRenderer::OnEnable();
    if (settings->playOnEnable)
        Start();
}

// `awake` stays set because the system is still on the stepper's list; unless it is started again,
// its next advance finds nothing to do and takes it off.
void ParticleSystem::OnDisable() {
    ShapeRenderer::OnDisable();
    playStart.reset();
    particles.clear();
}

void ParticleSystem::Play() {
    GetObject().ForEachInTree(
        [](Object& object) { object.ForEach<ParticleSystem>(std::mem_fn(&ParticleSystem::Start)); });
}

void ParticleSystem::Stop() {
    GetObject().ForEachInTree([](Object& object) {
        object.ForEach<ParticleSystem>([](ParticleSystem& system) { system.playStart.reset(); });
    });
}

bool ParticleSystem::IsPlaying() const {
    return playStart && (settings->loop || Time::Now() - *playStart < settings->duration);
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    if (!IsRunning())
        return;
    emittedCount += count;
    if (IsSimulated()) {
        Spawn(count, params);
        Wake();
    }
}

bool ParticleSystem::IsSimulated() const {
    return settings->collides || Graphics::Device();
}

void ParticleSystem::Start() {
    if (!IsRunning())
        return;
    playStart = Time::Now();
    // Below 0, so that `EmitDue` sees a burst at time 0 as not yet emitted.
    emittedUntil = -1;
    if (IsSimulated())
        Wake();
}

void ParticleSystem::Wake() {
    if (!std::exchange(awake, true))
        App::Static<ParticleStepper>().Add(*this);
}

void ParticleSystem::Spawn(int count, const EmitParams& params) {
    RandomStream& random = settings->collides ? Random::Gameplay() : Random::Cosmetic();
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Transform space = Space();
    const Vec3 origin = space.Undo(params.position.value_or(GetObject().Position()));
    // Following particles are stored without the object's rotation, since `Space` applies it on
    // the way out; turning them here too would apply it twice.
    const Quat rotation = settings->followsObject ? Quat{} : GetObject().Rotation();

    // What exceeds the limit is dropped, not put off: with 250 of 256 alive, a request for 20
    // makes 6.
    count = std::min(count, settings->maxParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = rotation * DrawDirection(*settings, random);
        Particle& particle = particles.emplace_back();
        particle.position = origin + direction * (settings->radius * random.Value());
        particle.velocity = direction * draw(settings->speed);
        particle.lifetime = params.lifetime.value_or(draw(settings->lifetime));
        particle.size = draw(settings->size);
        particle.rotation = draw(settings->rotation);
        particle.spin = draw(settings->spin);
        if (!settings->colors.empty())
            particle.color = settings->colors[random.Next() % settings->colors.size()];
    }
}

bool ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that what `EmitDue` spawns spends this frame at its starting point.
    MoveParticles(seconds);
    if (playStart)
        EmitDue();
    ReportHits();
    // Must be read after `ReportHits`: a listener that emits here finds the system still awake, so
    // `Wake` adds nothing and only this result keeps it listed.
    return playStart || !particles.empty();
}

void ParticleSystem::EmitDue() {
    const double duration = settings->duration;
    // Counts all that is due from the start up to `time`; the difference between two calls is what
    // to spawn now, so fractions carry over between frames. At a rate of 10, 0.25 s gives 2 and
    // 0.35 s gives 3, so one is spawned. A looping burst at 0.25 with a duration of 1 counts 0 at
    // 0.1 s, 1 at 0.5 s and 2 at 1.5 s.
    const auto dueBy = [&](double time) {
        // Stops just short of the end, or a burst at 0 would count a second time once `time`
        // reaches `duration`.
        if (!settings->loop)
            time = std::min(time, std::nextafter(duration, 0.0));
        if (time < 0)
            return 0.0;
        double count = std::floor(time * settings->rate);
        for (const ParticleBurst& burst : settings->bursts)
            count += burst.count * (std::floor((time - burst.time) / duration) + 1);
        return count;
    };
    const double now = Time::Now() - *playStart;
    if (const auto count = static_cast<int>(dueBy(now) - dueBy(std::exchange(emittedUntil, now))); count > 0)
        Spawn(count, {});
    if (!IsPlaying())
        playStart.reset();
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vec3 gravity = glm::conjugate(Space().rotation) * Physics::gravity * settings->gravity;
    const QueryFilter filter{GetObject().GetPartition(), collisionLayers, Triggers::Ignore};
    for (Particle& particle : particles) {
        // The last step is cut short, so that how far a particle reaches does not depend on the frame rate.
        const float step = std::min(seconds, particle.lifetime - particle.age);
        particle.age += seconds;
        // Dividing keeps strong drag from turning a particle round: a drag of 30 over 0.1 s leaves
        // a quarter of the speed, where multiplying by 1 - 3 would reverse it.
        particle.velocity = (particle.velocity + gravity * step) / (1 + settings->drag * step);
        particle.rotation += particle.spin * step;
        const Vec3 from = std::exchange(particle.position, particle.position + particle.velocity * step);

        if (const auto hit = settings->collides ? Physics::Linecast(from, particle.position, filter) : std::nullopt) {
            // Kept for `ReportHits`, because a listener that emits would grow `particles` under
            // this loop.
            hits.emplace_back(hit->object, hit->point);
            particle.age = particle.lifetime;
        } else if (settings->lands && particle.position.y < restingHeight) {
            particle.position.y = restingHeight;
            particle.velocity = {};
            particle.spin = 0;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::ReportHits() {
    // Hits on A, B and A raise A once with two points, then B once with one. An object that an
    // earlier listener destroyed is skipped.
    while (!hits.empty()) {
        const Ref<Object> object = hits.front().first;
        hitPoints.clear();
        for (const auto& [other, point] : hits)
            if (other == object)
                hitPoints.push_back(point);
        std::erase_if(hits, [&](const auto& hit) { return hit.first == object; });
        if (object)
            onCollision.Raise(*object, hitPoints);
    }
}

Transform ParticleSystem::Space() const {
    return settings->followsObject ? Transform{GetObject().Position(), GetObject().Rotation()} : Transform{};
}

} // namespace ironhold

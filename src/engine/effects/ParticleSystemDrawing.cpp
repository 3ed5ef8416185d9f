/*
 * Turns live particles into sprites, fans and strips of a draw list, and works out their bounds.
 * `Draw` settles the picture, the tint and the two basic axes once, then builds a card for each
 * particle whose half axes already hold its size and turn. A card goes out as a sprite if there is
 * a picture, or else as the figure from the settings. Drawing leaves the particles as they are,
 * and `WorldBounds` has to allow for the reach that `Draw` gives them.
 */
#include "engine/effects/Gradient.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Icons.h"

namespace ironhold {
namespace {

// Preparing and drawing must ask for the same size, or the pictures prepared would not be those
// that are drawn.
constexpr int picturePixels = 256;
/// A picture may be this much wider than high without being culled early.
constexpr float maxAspect = 3;
/// A star's spikes are uneven, as if drawn by hand.
constexpr std::array starRadii{1.0f,  0.45f, 0.78f, 0.4f, 0.95f, 0.48f, 0.7f,
                               0.42f, 1.0f,  0.5f,  0.8f, 0.4f,  0.9f,  0.46f};
constexpr std::size_t ringSegments = 24;
constexpr float ringInnerRadius = 0.82f;
constexpr Rect centred{{-1, -1}, {1, 1}};

/// A particle's place in the picture: its centre, with its colour, and its two half axes.
struct Card {
    DrawVertex style;
    Vec3 right;
    Vec3 up;

    /// The point `turns` of the way round, at `radius` times the card's reach.
    DrawVertex At(float turns, float radius) const {
        DrawVertex vertex = style;
        vertex.position += (right * std::sin(2 * pi * turns) + up * std::cos(2 * pi * turns)) * radius;
        return vertex;
    }
};

// Makes sixteen corners: the centre, fourteen rim points that alternate between spikes and
// notches, and the first rim point again, which the modulo fetches for the last `i`.
void AddStar(DrawList& list, const Card& card) {
    // A fan from the centre, closed by repeating its first spike.
    std::array<DrawVertex, starRadii.size() + 2> corners{card.style};
    for (std::size_t i = 0; i <= starRadii.size(); ++i)
        corners[i + 1] = card.At(static_cast<float>(i) / starRadii.size(), starRadii[i % starRadii.size()]);
    list.AddPolygon(corners);
}

// Outer and inner points alternate along the strip. The 25th pair repeats the first, without which
// the ring would have a gap.
void AddRing(DrawList& list, const Card& card) {
    std::array<DrawVertex, 2 * (ringSegments + 1)> corners;
    for (std::size_t i = 0; i <= ringSegments; ++i) {
        corners[2 * i] = card.At(static_cast<float>(i) / ringSegments, 1);
        corners[2 * i + 1] = card.At(static_cast<float>(i) / ringSegments, ringInnerRadius);
    }
    list.AddStrip(corners);
}

void AddSolid(DrawList& list, ParticleFigure figure, const Card& card) {
    if (figure == ParticleFigure::Star)
        AddStar(list, card);
    else if (figure == ParticleFigure::Ring)
        AddRing(list, card);
    else
        list.AddSprite(card.style, card.right, card.up, centred);
}

void AddDisc(DrawList& list, const ParticleSettings& settings, Card card) {
    card.style.fill = Fill::Disc;
    card.style.outlineColor = Color32::From(inkColor);
    // A disc's field falls by one half over its radius. The line stays inside the card.
    card.style.outlineWidth = settings.outline / 2;
    // With an outline of 0.2, the width is 0.1 and the edge is drawn in by as much.
    card.style.dilate = -card.style.outlineWidth;
    list.AddSprite(card.style, card.right, card.up, centred);
}

void AddFigure(DrawList& list, const ParticleSettings& settings, Card card) {
    if (settings.figure == ParticleFigure::Disc) {
        AddDisc(list, settings, card);
        return;
    }
    // The ink copy goes first at full size, and the figure then covers all but its rim: an outline
    // of 0.2 shrinks it to 0.8. A ring is left out, since its band from 0.82 to 1 would shrink to
    // about 0.66 to 0.8 and miss the ink.
    if (settings.outline > 0 && settings.figure != ParticleFigure::Ring) {
        Card ink = card;
        ink.style.color = Color32::From(inkColor);
        ink.style.color.a = card.style.color.a;
        AddSolid(list, settings.figure, ink);
        card.right *= 1 - settings.outline;
        card.up *= 1 - settings.outline;
    }
    AddSolid(list, settings.figure, card);
}

Icon PictureOf(const Material& material, const ParticleSettings& settings) {
    if (const auto& texture = material.mainTexture)
        return {.texture = texture, .aspect = Vec2{texture->Size()}.x / Vec2{texture->Size()}.y};
    const std::string_view name = material.icon.empty() ? settings.icon : material.icon;
    return name.empty() ? Icon{} : Icons::Get(name, picturePixels);
}

} // namespace

void ParticleSystem::PreparePictures(std::span<const std::string_view> icons) {
    for (const std::string& effect : ParticleSettings::Names())
        if (const std::string& icon = ParticleSettings::Get(effect)->icon; !icon.empty())
            Icons::Get(icon, picturePixels);
    for (const std::string_view icon : icons)
        Icons::Get(icon, picturePixels);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty())
        return {};
    const Transform space = Space();
    Bounds bounds;
    for (const Particle& particle : particles) {
        const float size =
            particle.size * SampleGradient(settings->sizeOverLife, particle.age / particle.lifetime, 1.0f);
        // The first term is half the width of a card at the widest aspect: a size of 0.2 gives
        // 0.3. The velocity counts by its absolute parts, so that the box grows outwards whichever
        // way the particle flies.
        const Vec3 reach = size * maxAspect / 2 + glm::abs(space.rotation * particle.velocity) * settings->stretch;
        const Vec3 position = space.Apply(particle.position);
        bounds.Include({position - reach, position + reach});
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list, const Viewpoint& viewpoint) {
    const Material& material = CurrentMaterial();
    const Color tint = material.color.WithAlpha(material.color.a * material.opacity);
    const Icon picture = PictureOf(material, *settings);
    list.SetPicture(picture.texture);
    const Transform space = Space();
    const bool flat = settings->facing == ParticleFacing::Up;
    const Vec3 right = flat ? Axis::right : viewpoint.right;
    const Vec3 up = flat ? Axis::forward : viewpoint.up;

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float reach = particle.size * SampleGradient(settings->sizeOverLife, life, 1.0f) / 2;
        const Color color = particle.color * SampleGradient(settings->colorOverLife, life, Color{}) * tint;
        // A rotation of 90 degrees makes the card's right the old up, and its up the old left.
        const Vec2 turn = Vec2{std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation))};
        Card card{{.position = space.Apply(particle.position), .color = Color32::From(color)},
                  (right * turn.x + up * turn.y) * reach,
                  (up * turn.x - right * turn.y) * reach};

        if (settings->facing == ParticleFacing::Velocity) {
            const Vec3 velocity = space.rotation * particle.velocity;
            const Vec3 sight = Normalized(card.style.position - viewpoint.position);
            // The side is square to both the flight and the line of sight. It is zero for a
            // particle that rests or flies straight along that line, which then keeps the card
            // built before, rotation included.
            if (const Vec3 side = Normalized(glm::cross(velocity, sight)); side != Vec3{}) {
                card.right = side * reach;
                // Both terms lean the same way along the flight, so they add up. At 10 metres a
                // second and a stretch of 0.03 the second is 0.15 long, for each half of the card.
                card.up = glm::cross(sight, side) * reach + velocity * (settings->stretch / 2);
            }
        }

        if (picture.texture) {
            card.style.fill = Fill::Picture;
            // A particle's size is its height, so only the width takes the aspect.
            list.AddSprite(card.style, card.right * picture.aspect, card.up, picture.uv);
        } else {
            AddFigure(list, *settings, card);
        }
    }
}

} // namespace ironhold

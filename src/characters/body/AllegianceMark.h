#pragma once

#include "engine/render/Renderer.h"

namespace ironhold {

class Human;

/// What a character is to the local player.
enum class Allegiance { None, Self, Companion, Enemy };

/// Friend and foe wear the same skins, so a ring on the ground tells them apart and points the way that each faces. An
/// enemy also has a wedge over its head, for when cover hides its feet. Walls hide both, as they do the character.
class AllegianceMark : public ShapeRenderer {
public:
    /// `human` is on the same object.
    explicit AllegianceMark(const Human& human) : human(human) {}

    /// Nobody's enemy while it is in the colony.
    bool livesInColony = false;

    /// `None` for the fallen, and for an enemy in stealth.
    Allegiance Shown() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& viewpoint) override;

private:
    const Human& human;
};

} // namespace ironhold

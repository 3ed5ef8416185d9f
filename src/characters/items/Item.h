#pragma once

#include "characters/Highlightable.h"
#include "engine/scene/Object.h"
#include "items/records/ItemData.h"
#include "items/records/ItemStats.h"

namespace ironhold {

class Highlight;
class Human;
class ParticleSystem;

/// Anything that can lie in the world, be lit up, and be picked up or carried. One that is carried has a parent.
class Item : public Component, public Highlightable {
public:
    Holsters holster = Holsters::None;
    /// May be absent.
    Ref<Highlight> highlight;
    /// Twinkles over a pickup. May be absent.
    Ref<ParticleSystem> glint;
    Ref<Human> owner;

    void OnCreate() override { SetOutline(); }
    void SetHightlight(bool active) override;

    virtual void Equip() {}
    virtual void Holster() {}
    virtual ItemType GetItemType() const = 0;
    /// As the player reads it.
    virtual std::string GetName() const = 0;

    /// Takes it out of its match and destroys it everywhere. A client's copy waits for the server to do that.
    void Despawn();

protected:
    void SetOutline();
};

} // namespace ironhold

#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace ironhold {

/// A volume that casts and overlaps find, on its object's current layer. An object may carry several. It follows its
/// object's position, rotation and scale, and exists only while it is running.
class Collider : public Component {
public:
    /// In the object's space.
    Vec3 center;
    /// A trigger stops nothing, and has contacts with every collider that it overlaps but those of its own object's
    /// ancestors and descendants. Set through `AsTrigger`, which tells the queries of a running one.
    bool isTrigger = false;
    /// A static collider belongs to every partition, costs nothing until something comes near, and shapes the
    /// navigation mesh if it is solid. It keeps the place and the settings that it had when it was enabled.
    bool isStatic = false;

    // For builders: `wall.Add<BoxCollider>(size).AsStatic();`
    Collider& AsTrigger() {
        isTrigger = true;
        if (IsRunning())
            OnLayerChanged();
        return *this;
    }
    Collider& AsStatic() {
        isStatic = true;
        return *this;
    }

    /// Whether the components of its object hear of its contacts. An object whose listeners care for only some of its
    /// colliders turns it off on the others, which spares the search for contacts that nobody would hear of.
    bool ReportsContacts() const { return reportsContacts; }
    void SetReportsContacts(bool value);

    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnPartitionChanged() override;
    void OnLayerChanged() override;
    void OnContactListenerAdded() override;

protected:
    /// What a solid collider stands for, which decides whom it stops.
    enum class Role { Obstacle, Body, Character };

    explicit Collider(Vec3 center, Role role = Role::Obstacle) : center(center), role(role) {}

private:
    friend class PhysicsWorld;

    Role role;
    bool reportsContacts = true;
    Partition partition = Partition::Default; // The one that lists it.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 size;

    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float radius;

    Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), radius(radius), height(height) {}

    float radius;
    /// From tip to tip.
    float height;
    /// The object's axis that it lies along.
    Vec3 axis = Axis::up;

    Shape WorldShape() const override;
};

} // namespace ironhold

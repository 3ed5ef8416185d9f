#pragma once

#include "engine/physics/RigidBody.h"

#include <vector>

namespace ironhold {

/// Remembers which colliders touch, and tells their objects what each step changes: exits first, then enters and
/// stays, in the order in which the colliders were made.
class ContactList {
public:
    /// Notes a touch in the step under way: of a trigger or, with a `body`, a collision.
    void Report(Collider& a, Collider& b, Vec3 point, RigidBody* body = nullptr);
    /// Ends the step and runs the hooks.
    void Dispatch();
    /// Ends a collider's contacts at once. Hooks may cause this.
    void EndAll(const Collider& collider);

private:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<RigidBody> body;
        Vec3 point;
        bool isTrigger = false;
        bool holds = true;
        bool entered = false;
        /// Found out as it begins. Few listen to that hook, and a step would spend most of its time on asking.
        bool wantsStay = false;

        bool operator<(const Touch& other) const {
            return first == other.first ? second < other.second : first < other.first;
        }
    };

    void MergeReports();
    static void Exit(Touch& touch);
    static void Notify(const Touch& touch, Hook hook);

    std::vector<Touch> touches; // Sorted. Hooks only ever change the flags.
    std::vector<Touch> reports;
    std::vector<Touch> merged;
};

} // namespace ironhold

/*
 * Gathers the touches of a step and turns them into enter, stay and exit hooks. Reports pile up
 * until Dispatch merges them into the sorted `touches`, ends those that no longer hold, then
 * enters or stays in the rest. A hook may call EndAll in the middle of this, which works because
 * it changes flags and leaves the vectors alone.
 */
#include "engine/physics/ContactList.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace ironhold {
namespace {

bool WantsStay(const Ref<Collider>& collider) {
    bool wanted = false;
    if (collider && collider->ReportsContacts())
        collider->GetObject().ForEach([&](const Component& each) { wanted |= each.Overrides(Hook::ContactStay); });
    return wanted;
}

} // namespace

void ContactList::Report(Collider& a, Collider& b, Vec3 point, RigidBody* body) {
    // The lower id goes first, so ids 9 and 4 are stored as 4 and 9 whichever side reports them,
    // and match the same touch in the next step.
    const bool inOrder = a.InstanceId() < b.InstanceId();
    reports.push_back({inOrder ? a : b, inOrder ? b : a, body, point, body == nullptr});
}

void ContactList::Dispatch() {
    MergeReports();
    for (Touch& touch : touches)
        if (!touch.holds)
            Exit(touch);
    for (Touch& touch : touches) {
        if (!touch.holds)
            continue;
        // Marked before the hooks run, so that a listener that ends the contact during its enter
        // still causes an exit.
        if (!std::exchange(touch.entered, true)) {
            Notify(touch, Hook::ContactEnter);
            touch.wantsStay = WantsStay(touch.first) || WantsStay(touch.second);
        } else if (touch.wantsStay) {
            Notify(touch, Hook::ContactStay);
        }
    }
}

void ContactList::EndAll(const Collider& collider) {
    const int id = collider.InstanceId();
    for (Touch& touch : touches)
        if (touch.first.InstanceId() == id || touch.second.InstanceId() == id)
            Exit(touch);
}

void ContactList::MergeReports() {
    std::sort(reports.begin(), reports.end());
    merged.clear();
    auto report = reports.begin();
    for (Touch& known : touches) {
        // An ended touch is dropped here. If its pair is reported again, it comes back as a new
        // touch and enters again.
        if (!known.entered)
            continue;
        while (report != reports.end() && *report < known)
            merged.push_back(*report++);
        // A sleeping body reports nothing, but still lies where it lay.
        known.holds = known.body && known.body->IsSleeping();
        // Neither sorts before the other, so this is the same pair: the point is renewed, while
        // `entered` and `wantsStay` live on.
        if (report != reports.end() && !(known < *report)) {
            known.point = report++->point;
            known.holds = true;
        }
        merged.push_back(known);
    }
    merged.insert(merged.end(), report, reports.end());
    touches.swap(merged);
    reports.clear();
}

void ContactList::Exit(Touch& touch) {
    // Cleared before the listeners hear of it, which stops an enter or stay that is still going
    // round.
    touch.holds = false;
    // While a whole scene goes, whatever a listener would turn to may have gone before it.
    if (std::exchange(touch.entered, false) && !World::IsClearing())
        Notify(touch, Hook::ContactExit);
}

void ContactList::Notify(const Touch& touch, Hook hook) {
    Collider* const first = touch.first.Get();
    Collider* const second = touch.second.Get();
    if (!first || !second)
        return;
    const auto tell = [&](Collider& own, Collider& other) {
        const Contact contact{own, other, other.GetObject(), touch.point, touch.isTrigger};
        own.GetObject().ForEach([&](Component& listener) {
            if (!listener.Overrides(hook) || !listener.IsEnabled())
                return;
            if (hook == Hook::ContactExit)
                listener.OnContactExit(contact);
            // Once a listener has ended the contact, the others have had its exit and must not hear of it again.
            else if (touch.holds)
                hook == Hook::ContactEnter ? listener.OnContactEnter(contact) : listener.OnContactStay(contact);
        });
    };
    if (first->ReportsContacts())
        tell(*first, *second);
    if (second->ReportsContacts())
        tell(*second, *first);
}

} // namespace ironhold

/*
 * Moves the enabled agents and obstacles in the navigation phase, one partition after another. A
 * component joins its partition's list when enabled and leaves it when disabled, and `partition`
 * remembers which list holds it.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/base/Time.h"

#include <map>

namespace ironhold {

/// The running agents and obstacles of each partition that has any.
class Crowds : public Tracked {
public:
    Crowds() { App::On(Phase::Navigation).Subscribe(this, &Crowds::Advance); }

    void Add(NavObstacle& member, Partition partition) { crowds[partition].push_back(&member); }

    void Remove(NavObstacle& member, Partition partition) {
        std::erase(crowds[partition], &member);
        if (crowds[partition].empty())
            crowds.erase(partition);
    }

private:
    void Advance() {
        // Members move one by one, so later ones already see where earlier ones went. The span
        // points into the list, so `Advance` must not enable, disable or re-partition a member.
        const float seconds = Time::Delta();
        for (const auto& [partition, crowd] : crowds)
            for (NavObstacle* member : crowd)
                member->Advance(seconds, crowd);
    }

    std::map<Partition, std::vector<NavObstacle*>> crowds;
};

void NavObstacle::OnEnable() {
    position = Flat(GetObject().Position());
    partition = GetObject().GetPartition();
    App::Static<Crowds>().Add(*this, partition);
}

void NavObstacle::OnDisable() {
    App::Static<Crowds>().Remove(*this, partition);
}

void NavObstacle::OnPartitionChanged() {
    Crowds& crowds = App::Static<Crowds>();
    // The exchange hands `Remove` the old partition and stores the new one for `Add`.
    crowds.Remove(*this, std::exchange(partition, GetObject().GetPartition()));
    crowds.Add(*this, partition);
}

void NavObstacle::Advance(float, std::span<NavObstacle* const>) {
    position = Flat(GetObject().Position());
}

} // namespace ironhold

#pragma once

#include "engine/scene/World.h"

namespace ironhold {

/// Objects that are made on demand and used again, the one that has been idle longest first. Each is known by its `T`,
/// and may be destroyed by anyone at any time.
template <class T>
class SparePool {
public:
    /// An idle one as it was left, or else a new one.
    T& Take(const Template& build, const Placement& placement) {
        std::erase(idle, nullptr);
        if (idle.empty()) {
            std::erase(all, nullptr);
            return *all.emplace_back(Instantiate(build, placement).template Get<T>());
        }
        T& spare = *idle.front();
        idle.erase(idle.begin());
        return spare;
    }

    void Put(T& spare) { idle.emplace_back(spare); }

    template <class Visit>
    void ForEachIdle(Visit visit) {
        for (const Ref<T>& each : idle)
            if (each)
                visit(*each);
    }

    /// Also those that are in use.
    void DestroyAll() {
        for (const Ref<T>& each : all)
            if (each)
                each->GetObject().Destroy();
    }

private:
    std::vector<Ref<T>> all;
    std::vector<Ref<T>> idle;
};

} // namespace ironhold

#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace ironhold {

/// Objects that are made on demand and used again, the one that has been idle longest first. Each is known by its `T`,
/// and may be destroyed by anyone at any time.
template <class T>
class SparePool {
public:
    /// An idle one as it was left, or else a new one.
    T& Take(const Template& build, const Placement& placement) {
        std::erase_if(idle, [](const Idle& each) { return !each.spare; });
        const double now = Time::Now();
        const auto ready = std::ranges::find_if(idle, [now](const Idle& each) { return each.from <= now; });
        if (ready == idle.end()) {
            std::erase(all, nullptr);
            return *all.emplace_back(Instantiate(build, placement).template Get<T>());
        }
        T& spare = *ready->spare;
        idle.erase(ready);
        return spare;
    }

    /// Idle once `after` has passed: until then it is still at work, such as an effect that plays out by itself. This
    /// takes the place of a routine that would wait to put it back, and so costs no memory.
    void Put(T& spare, Seconds after = {}) { idle.push_back({spare, Time::Now() + after.value}); }

    template <class Visit>
    void ForEachIdle(Visit visit) {
        for (const Idle& each : idle)
            if (each.spare)
                visit(*each.spare);
    }

    /// Also those that are in use.
    void DestroyAll() {
        for (const Ref<T>& each : all)
            if (each)
                each->GetObject().Destroy();
    }

private:
    struct Idle {
        Ref<T> spare;
        double from;
    };

    std::vector<Ref<T>> all;
    std::vector<Idle> idle;
};

} // namespace ironhold

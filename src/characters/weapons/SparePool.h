#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>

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
            T& made = *all.emplace_back(Instantiate(build, placement).template Get<T>());
            // Room for every one of them to come back, made in a frame that allocates anyway.
            idle.reserve(all.size());
            return made;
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

/// Pools by the function that builds what they hold, for the whole app, so that what one gun or bomb made serves the
/// next: effects that outlive their maker go back by themselves.
template <class T>
class SharedPools {
public:
    /// Null for a template that is not a plain function.
    static SparePool<T>* For(const Template& build) {
        const Builder* function = build.template target<Builder>();
        if (!function)
            return nullptr;
        auto& pools = App::Static<SharedPools>().pools;
        const auto found = std::ranges::find(pools, *function, &std::pair<Builder, SparePool<T>>::first);
        return found != pools.end() ? &found->second : &pools.emplace_back(*function, SparePool<T>{}).second;
    }

    /// Makes `count` ahead in the pool of `build`, for behind a loading screen.
    static void Fill(const Template& build, int count) {
        SparePool<T>* pool = For(build);
        if (!pool)
            return;
        std::vector<T*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(&pool->Take(build, {}));
        for (T* each : made)
            pool->Put(*each);
    }

private:
    using Builder = void (*)(Object&);

    /// Where each stays put.
    std::deque<std::pair<Builder, SparePool<T>>> pools;
};

} // namespace ironhold

/*
 * Gives each tracked object a pooled slot whose generation rises on release, so references made
 * earlier read as empty even once the slot is reused.
 */
#include "engine/base/Ref.h"

#include "engine/base/App.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace ironhold {
namespace {

/// An allocator rather than game state: apps share it so that a reference may safely outlive its app.
class SlotPool {
public:
    static SlotPool& Get() {
        static SlotPool pool;
        return pool;
    }

    detail::Slot* Acquire(Tracked* target) {
        if (idle.empty())
            idle.push_back(&slots.emplace_back());
        detail::Slot* slot = idle.back();
        idle.pop_back();
        slot->target = target;
        return slot;
    }

    void Release(detail::Slot* slot) {
        slot->target = nullptr;
        ++slot->generation;
        idle.push_back(slot);
    }

private:
    // Growing a deque at its end never moves its elements, so pointers to slots stay valid.
    std::deque<detail::Slot> slots;
    std::vector<detail::Slot*> idle;
};

} // namespace

void detail::FailEmptyRef() {
    std::fputs("Followed an empty reference\n", stderr);
    std::abort();
}

Tracked::Tracked() : slot(SlotPool::Get().Acquire(this)), id(App::Current().NextInstanceId()) {}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // The destructor calls this again after an early retirement; the null check prevents a second
    // release.
    if (slot)
        SlotPool::Get().Release(slot);
    slot = nullptr;
}

} // namespace ironhold

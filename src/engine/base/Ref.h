#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ironhold {

class Tracked;

namespace detail {

/// Slots are recycled but never freed, so a stale reference can always be tested.
struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};

[[noreturn]] void FailEmptyRef();

} // namespace detail

/// Anything that a `Ref` can name and that can own callbacks: objects, components, scenes. A plain class derives from
/// it, or holds one, to tie callbacks to its own life.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Positive, unique within the app, and rising in order of creation.
    int InstanceId() const { return id; }
    /// True from the moment that references read as empty. The memory of an object or a component outlasts that until
    /// the end of the frame.
    bool IsGone() const { return slot == nullptr; }

protected:
    /// Empties every reference, ahead of the destructor.
    void Retire();

private:
    template <class>
    friend class Ref;

    detail::Slot* slot;
    int id;
};

/// A reference that reads as empty once its target is gone. It owns nothing, and `T` may be incomplete until it is
/// used. References compare by identity even after that, and order by creation, so sets of them iterate alike on every
/// run.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Tracked* tracked = target; tracked && tracked->slot) {
            slot = tracked->slot;
            generation = slot->generation;
            id = tracked->id;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : slot(other.slot), generation(other.generation), id(other.id) {}

    /// The target or null. Keep the pointer for no longer than the call that you are in.
    T* Get() const { return *this ? static_cast<T*>(slot->target) : nullptr; }
    explicit operator bool() const { return slot && slot->generation == generation; }

    /// Following an empty reference stops the program.
    T& operator*() const {
        if (!*this)
            detail::FailEmptyRef();
        return *static_cast<T*>(slot->target);
    }
    T* operator->() const { return &**this; }

    /// True when this named something that has since gone, as opposed to never having been set.
    bool IsStale() const { return slot && !*this; }
    int InstanceId() const { return id; }

    bool operator==(const Ref& other) const { return slot == other.slot && generation == other.generation; }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    template <class>
    friend class Ref;

    const detail::Slot* slot = nullptr;
    std::uint32_t generation = 0;
    int id = 0;
};

/// Whatever a callback is dropped with.
using Owner = Ref<const Tracked>;

} // namespace ironhold

template <class T>
struct std::hash<ironhold::Ref<T>> {
    std::size_t operator()(const ironhold::Ref<T>& ref) const { return static_cast<std::size_t>(ref.InstanceId()); }
};

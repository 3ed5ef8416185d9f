#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <vector>

namespace ironhold {

/// Names one listener, for an owner that has several on one event.
enum class Subscription : int { None };

/// Listeners run in subscription order, over a snapshot: one removed during a dispatch still runs in it, unless its
/// owner has gone. A listener may destroy the event itself. Raising does not allocate.
template <class... Args>
class Event {
public:
    /// `function` is a method of `owner` or any callable. It is dropped with `owner`.
    template <class T, class Function>
    Subscription Subscribe(T* owner, Function function) {
        return Subscribe(Callback<Args...>{owner, std::move(function)});
    }

    Subscription Subscribe(Callback<Args...> callback) {
        const Subscription id{++lastId};
        Keep([](const Listener&) { return true; }).push_back({id, std::move(callback)});
        return id;
    }

    /// Removes every listener of `owner`.
    void Unsubscribe(const Tracked* owner) {
        Keep([owner](const Listener& listener) { return listener.callback.GetOwner() != owner; });
    }

    void Unsubscribe(Subscription id) {
        Keep([id](const Listener& listener) { return listener.id != id; });
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Listeners> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                listener.callback(args...);
    }

private:
    struct Listener {
        Subscription id;
        Callback<Args...> callback;
    };
    using Listeners = std::vector<Listener>;

    /// Replaces the list, which a dispatch may be walking, by a copy of the live listeners that pass `test`.
    template <class Test>
    Listeners& Keep(Test test) {
        auto kept = std::make_shared<Listeners>();
        if (listeners)
            for (const Listener& listener : *listeners)
                if (listener.callback && test(listener))
                    kept->push_back(listener);
        listeners = std::move(kept);
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners;
    int lastId = 0;
};

} // namespace ironhold

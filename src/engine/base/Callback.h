#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SmallFunction.h"

#include <type_traits>
#include <utility>

namespace ironhold {

/// A function with an owner. Calling it does nothing when it is unset or its owner has gone, so it may capture the
/// owner's `this`. Write one as `{this, &Player::OnLootEnd}` or `{this, [this] { ... }}`. A lambda that captures no
/// more than a few references and numbers is kept inside the callback, without an allocation.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function&, Args...>)
    Callback(const Tracked* owner, Function function) : owner(owner), function(std::move(function)) {}
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)
        : owner(owner), function([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return owner && function; }
    const Owner& GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (*this)
            function(std::forward<Args>(args)...);
    }

    /// Unsets the callback and then calls it, so that it is free to store its successor.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    Owner owner;
    SmallFunction<void(Args...)> function;
};

} // namespace ironhold

#pragma once

#include "engine/base/Recycled.h"

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace ironhold {

/// Room for what the game's lambdas capture: an owner and a few references, handles and numbers.
inline constexpr std::size_t smallFunctionBytes = 48;

template <class Signature, std::size_t Bytes = smallFunctionBytes>
class SmallFunction;

namespace detail {

template <class T>
inline constexpr bool isStdFunction = false;
template <class Signature>
inline constexpr bool isStdFunction<std::function<Signature>> = true;

} // namespace detail

/// A copyable function, as `std::function` is, that keeps a callable of up to `Bytes` inside itself, so that making,
/// copying and dropping one allocates nothing. `std::function` keeps only trivially copyable callables of two pointers
/// inside, and a lambda that captures a `Ref` or another function goes to the heap there. A larger callable goes to
/// recycled memory here (see Recycled.h), which a steady game takes back from its own idle blocks; keep the captures of
/// what runs every frame small all the same. Calling an empty one stops the program.
template <class R, class... Args, std::size_t Bytes>
class SmallFunction<R(Args...), Bytes> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, SmallFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    SmallFunction(F&& function) {
        using Stored = std::decay_t<F>;
        // A null pointer or an empty `std::function` makes an empty function.
        if constexpr (std::is_pointer_v<std::remove_reference_t<F>> ||
                      std::is_member_pointer_v<std::remove_reference_t<F>> || detail::isStdFunction<Stored>)
            if (!function)
                return;
        if constexpr (IsInline<Stored>()) {
            new (&storage) Stored(std::forward<F>(function));
            operations = &inlineOperations<Stored>;
        } else {
            new (&storage) Stored*(MakeOnHeap<Stored>(std::forward<F>(function)));
            operations = &heapOperations<Stored>;
        }
    }

    SmallFunction(const SmallFunction& other) : operations(other.operations) {
        if (operations)
            operations->copy(&other.storage, &storage);
    }
    SmallFunction(SmallFunction&& other) noexcept : operations(std::exchange(other.operations, nullptr)) {
        if (operations)
            operations->move(&other.storage, &storage);
    }
    SmallFunction& operator=(const SmallFunction& other) {
        if (this != &other)
            *this = SmallFunction{other};
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            operations = std::exchange(other.operations, nullptr);
            if (operations)
                operations->move(&other.storage, &storage);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return operations != nullptr; }

    R operator()(Args... args) const {
        if (!operations)
            std::terminate();
        return operations->call(&storage, std::forward<Args>(args)...);
    }

private:
    struct Operations {
        R (*call)(void* target, Args&&... args);
        /// Constructs a copy of `from` in `to`.
        void (*copy)(const void* from, void* to);
        /// Constructs `to` from `from` and ends `from`.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* target) noexcept;
    };

    template <class F>
    static constexpr bool IsInline() {
        return sizeof(F) <= Bytes && alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;
    }

    template <class F>
    static R Call(F& function, Args&&... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(function, std::forward<Args>(args)...);
        else
            return std::invoke(function, std::forward<Args>(args)...);
    }

    template <class F>
    static constexpr Operations inlineOperations{
        .call = [](void* target, Args&&... args) -> R {
            return Call(*static_cast<F*>(target), std::forward<Args>(args)...);
        },
        .copy = [](const void* from, void* to) { new (to) F(*static_cast<const F*>(from)); },
        .move =
            [](void* from, void* to) noexcept {
                new (to) F(std::move(*static_cast<F*>(from)));
                static_cast<F*>(from)->~F();
            },
        .destroy = [](void* target) noexcept { static_cast<F*>(target)->~F(); },
    };

    template <class F, class... From>
    static F* MakeOnHeap(From&&... from) {
        static_assert(alignof(F) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks have the C library's alignment");
        void* block = Recycled::Take(sizeof(F));
        if constexpr (std::is_nothrow_constructible_v<F, From&&...>) {
            return new (block) F(std::forward<From>(from)...);
        } else {
            try {
                return new (block) F(std::forward<From>(from)...);
            } catch (...) {
                Recycled::Give(block, sizeof(F));
                throw;
            }
        }
    }

    /// The storage holds a pointer to the callable.
    template <class F>
    static constexpr Operations heapOperations{
        .call = [](void* target, Args&&... args) -> R {
            return Call(**static_cast<F**>(target), std::forward<Args>(args)...);
        },
        .copy = [](const void* from, void* to) { new (to) F*(MakeOnHeap<F>(**static_cast<F* const*>(from))); },
        .move = [](void* from, void* to) noexcept { new (to) F*(*static_cast<F**>(from)); },
        .destroy =
            [](void* target) noexcept {
                F* function = *static_cast<F**>(target);
                function->~F();
                Recycled::Give(function, sizeof(F));
            },
    };

    void Reset() {
        if (const Operations* ending = std::exchange(operations, nullptr))
            ending->destroy(&storage);
    }

    alignas(void*) mutable std::byte storage[Bytes];
    const Operations* operations = nullptr;
};

} // namespace ironhold

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that a Handle can point at or a callback can be bound to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> lifetime() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

protected:
    /// For a destructor that runs foreign code: nothing reaches this object through a handle any more.
    void expireHandles() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

[[noreturn]] void throwEmptyHandle();

/// A pointer that owns nothing and becomes empty when its target is destroyed. Going through an empty handle
/// throws, so test it first wherever the target may be gone. Only making one needs T to be a complete type.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : target_(target), lifetime_(target ? target->lifetime() : std::weak_ptr<const void>{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target_(other.get()), lifetime_(other.lifetime_) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyHandle();
        return *target;
    }

    /// The same target as a U; empty when it is not one.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Binds a callback to an owner: once the owner is gone, calling the result does nothing.
template <class Fn>
auto bound(const Tracked& owner, Fn fn) {
    return [ lifetime = owner.lifetime(),
             fn = std::move(fn) ]<class... Args>(Args && ... args) requires std::invocable<const Fn&, Args...> {
        if (!lifetime.expired()) fn(std::forward<Args>(args)...);
    };
}

}  // namespace engine

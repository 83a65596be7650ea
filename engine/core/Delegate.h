// Comparable callbacks. A delegate bound to an object and a member function equals every other
// delegate of the same object and function, so it can be removed from an event by a fresh
// binding; a delegate made from any other callable equals only itself and its copies.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
inline uint64_t NextDelegateId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Any callable: equal only to itself and its copies.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, F&, Args...>) Delegate(F&& f)
        : fn_(std::forward<F>(f)), id_(detail::NextDelegateId()) {}

    // A member function on an object the caller keeps alive for as long as the delegate may run.
    // It is called through the identity it is compared by, so binding one allocates nothing.
    template <class T>
    static Delegate Bind(T* target, R (T::*method)(Args...)) {
        Delegate d;
        d.SetIdentity(target, method);
        d.member_ = &CallMember<T, R (T::*)(Args...)>;
        return d;
    }
    template <class T>
    static Delegate Bind(const T* target, R (T::*method)(Args...) const) {
        Delegate d;
        d.SetIdentity(target, method);
        d.member_ = &CallMember<const T, R (T::*)(Args...) const>;
        return d;
    }

    // A member function on a shared object, held weakly: once the object is gone the call does
    // nothing and returns a default value.
    template <class T>
    static Delegate Bind(const std::shared_ptr<T>& target, R (T::*method)(Args...)) {
        Delegate d;
        std::weak_ptr<T> weak = target;
        d.fn_ = [weak, method](Args... args) -> R {
            if (auto strong = weak.lock()) return ((*strong).*method)(std::forward<Args>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
        d.SetIdentity(target.get(), method);
        d.weak_ = target;
        d.weakBound_ = true;
        return d;
    }

    R operator()(Args... args) const {
        if (member_) return member_(*this, std::forward<Args>(args)...);
        if constexpr (std::is_void_v<R>) {
            if (fn_) fn_(std::forward<Args>(args)...);
        } else {
            return fn_ ? fn_(std::forward<Args>(args)...) : R{};
        }
    }

    explicit operator bool() const { return member_ != nullptr || static_cast<bool>(fn_); }
    // False once a weakly bound target has gone.
    bool alive() const { return static_cast<bool>(*this) && (!weakBound_ || !weak_.expired()); }
    const void* target() const { return target_; }

    bool operator==(const Delegate& other) const {
        const bool set = static_cast<bool>(*this);
        if (!set || !other) return !set && !other;
        if (target_ != nullptr || other.target_ != nullptr) {
            return target_ == other.target_ && method_ == other.method_;
        }
        return id_ == other.id_;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

  private:
    template <class T, class M>
    static R CallMember(const Delegate& d, Args... args) {
        M method;
        std::memcpy(&method, d.method_.data(), sizeof(M));
        T* target = static_cast<T*>(const_cast<void*>(d.target_));
        return (target->*method)(std::forward<Args>(args)...);
    }

    template <class T, class M>
    void SetIdentity(const T* target, M method) {
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer too large");
        target_ = static_cast<const void*>(target);
        method_.fill(0);
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    std::function<R(Args...)> fn_;
    // Set for a member function bound to a plain pointer, called with the identity below.
    R (*member_)(const Delegate&, Args...) = nullptr;
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    uint64_t id_ = 0;
    std::weak_ptr<void> weak_;
    bool weakBound_ = false;
};

}  // namespace engine

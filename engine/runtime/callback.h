#pragma once

#include "engine/runtime/object.h"

#include <cstring>

namespace engine {

// Tells one member function from another, so that a callback can be found again by owner and method.
class method_id {
public:
    method_id() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> method_id(Method in_method) : named_(true) {
        static_assert(sizeof in_method == sizeof bits_);
        std::memcpy(bits_, &in_method, sizeof bits_);
    }

    // A lambda has no name, so it equals nothing.
    bool same_as(const method_id& in_other) const {
        return named_ && in_other.named_ && bits_[0] == in_other.bits_[0] && bits_[1] == in_other.bits_[1];
    }

private:
    std::size_t bits_[2] = {};
    bool named_ = false;
};

namespace detail {

struct callback_body {
    virtual ~callback_body() = default;

    weak<object> owner;
    method_id method;
    int holders = 1;
};

template <class... Args> struct typed_body : callback_body { virtual void call(Args... in_args) = 0; };

template <class Owner, class Function, class... Args> struct bound_body final : typed_body<Args...> {
    bound_body(Owner* in_target, Function in_function) : target(in_target), function(std::move(in_function)) {
        this->owner = static_cast<object*>(in_target);
        if constexpr (std::is_member_function_pointer_v<Function>) this->method = function;
    }

    void call([[maybe_unused]] Args... in_args) override {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (requires { (target->*function)(in_args...); })
                (target->*function)(in_args...);
            else
                (target->*function)();
        } else if constexpr (requires { function(in_args...); }) {
            function(in_args...);
        } else {
            function();
        }
    }

    Owner* target;
    Function function;
};

} // namespace detail

// What all callbacks share, whatever their arguments.
class any_callback {
public:
    any_callback() = default;
    any_callback(const any_callback& in_other);
    any_callback(any_callback&& in_other) noexcept : body_(std::exchange(in_other.body_, nullptr)) {}
    any_callback& operator=(any_callback in_other) noexcept;
    ~any_callback();

    // Whether a call would run anything.
    explicit operator bool() const;
    // Empty, or its owner is gone for good.
    bool expired() const;
    // Made for an owner that is gone: unlike an empty callback, nobody is left to be served.
    bool outlived() const { return body_ && expired(); }
    bool belongs_to(const object* in_owner) const;
    bool is(const object* in_owner, const method_id& in_method) const;
    // Same owner and same method.
    bool same_as(const any_callback& in_other) const;
    // Whom it belongs to; null when empty.
    object* owner() const;

protected:
    explicit any_callback(detail::callback_body* in_body) : body_(in_body) {}

    template <class... Args> void invoke(std::type_identity_t<Args>... in_args) const {
        if (!*this) return;
        const any_callback held(*this); // the call may overwrite or destroy this holder
        static_cast<detail::typed_body<Args...>*>(held.body_)->call(in_args...);
    }

private:
    friend class event_dispatcher;

    detail::callback_body* body_ = nullptr;
};

// A function that belongs to an owner and dies with it: `{this, &door::on_open}` or `{this, [this] { ... }}`.
// The function takes all of `Args` or none, and its result is ignored. Calling an empty or dead callback does nothing.
template <class... Args> class callback : public any_callback {
public:
    callback() = default;
    callback(std::nullptr_t) {}
    template <class Owner, class Function>
    callback(Owner* in_owner, Function in_function)
        : any_callback(new detail::bound_body<Owner, Function, Args...>(in_owner, std::move(in_function))) {}
    template <class Owner, class Function>
    callback(const ref<Owner>& in_owner, Function in_function) : callback(in_owner.get(), std::move(in_function)) {}

    void operator()(Args... in_args) const { invoke<Args...>(in_args...); }
    // Empties this holder and returns what it held, so that the call may store the next callback here.
    callback take() { return std::exchange(*this, callback()); }
};

} // namespace engine

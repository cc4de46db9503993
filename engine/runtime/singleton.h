#pragma once

#include "engine/runtime/object.h"

namespace engine {

namespace detail {

template <class T> inline T* instance_of = nullptr;

// Lists an instance for `tear_down`. `in_object` is null for a class that is no `object`.
void enlist_singleton(object* in_object, void (*in_destroy)());

template <class T> T& create_instance() {
    T* const made = new T;
    instance_of<T> = made;
    if constexpr (std::is_base_of_v<object, T>) {
        enlist_singleton(made, [] { object_access::release(std::exchange(instance_of<T>, nullptr)); });
        object_access::init(made);
    } else {
        enlist_singleton(nullptr, [] { delete std::exchange(instance_of<T>, nullptr); });
    }
    return *made;
}

} // namespace detail

// The one instance of any default-constructible class, made on first use. It can be reached from its own `init`.
template <class T> T& instance() {
    return detail::instance_of<T> ? *detail::instance_of<T> : detail::create_instance<T>();
}

// Gives a class `getInstance()`: `class bank : public event_dispatcher, public singleton<bank>`.
template <class T> class singleton {
public:
    static T& getInstance() { return instance<T>(); }
};

// Disposes and deletes every singleton, newest first, so that the next use starts a fresh program.
void tear_down();

} // namespace engine

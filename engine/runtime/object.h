#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

class object;
template <class T> class ref;
template <class T> class weak;

namespace detail {

// Outlives an object for as long as a weak pointer looks at it.
struct life {
    bool present = true;
    int watchers = 1;
};

// The parts of an object that only the pointers and factories may touch.
struct object_access {
    static void retain(object* in_object);
    static void release(object* in_object);
    static void init(object* in_object);
    static life* watch(object* in_object);
    static void unwatch(life* in_life);
};

} // namespace detail

// The base of everything that listens, is shown or is shared. Owners hold a `ref`, everyone else a `weak`.
// Memory is freed only between turns of the loop, so a plain pointer is safe as an argument, a result or a local.
class object {
public:
    object();
    object(const object&) = delete;
    object& operator=(const object&) = delete;
    virtual ~object();

    // Frees resources and silences this object's callbacks for good. It stays readable; a second call does nothing.
    void dispose();
    bool disposed() const { return disposed_; }
    // Still owned and not disposed: only then do its callbacks run.
    bool alive() const { return owners_ > 0 && !disposed_; }

    // How many objects exist, for finding leaks.
    static int live_count();

protected:
    // The second step of construction, where virtual calls reach the concrete class.
    virtual void init() {}
    // What `make` runs after construction: `init`, unless the class starts later, at its owner's call, with an `init`
    // of its own; such a class overrides this with its construction-time step, or with nothing.
    virtual void made() { init(); }
    // Runs once, from `dispose`. An override ends by calling its base's.
    virtual void on_dispose() {}

private:
    friend struct detail::object_access;
    friend void collect_objects();

    detail::life* life_ = nullptr;
    int owners_ = 1;
    bool disposed_ = false;
    bool awaits_collection_ = false;
};

// Deletes the objects that lost their last owner. The loop calls it at the end of each turn.
void collect_objects();

inline void detail::object_access::retain(object* in_object) { ++in_object->owners_; }

// A shared, owning pointer. `T` need only be complete where one is made from a plain pointer.
template <class T> class ref {
public:
    ref() = default;
    ref(std::nullptr_t) {}
    ref(T* in_target) : target_(in_target), base_(const_cast<std::remove_const_t<T>*>(in_target)) { retain(); }
    ref(const ref& in_other) : target_(in_other.target_), base_(in_other.base_) { retain(); }
    ref(ref&& in_other) noexcept { swap(in_other); }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) ref(const ref<U>& in_other)
        : ref(static_cast<T*>(in_other.get())) {}
    ~ref() {
        if (base_) detail::object_access::release(base_);
    }
    ref& operator=(ref in_other) noexcept {
        swap(in_other);
        return *this;
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    operator T*() const { return target_; }

    // Lets go of the target.
    void reset() { ref().swap(*this); }
    // Lets go of the target, if any, and disposes it.
    void dispose_and_reset() {
        object* const base = base_;
        reset();
        if (base) base->dispose();
    }

private:
    void retain() {
        if (base_) detail::object_access::retain(base_);
    }
    void swap(ref& in_other) noexcept {
        std::swap(target_, in_other.target_);
        std::swap(base_, in_other.base_);
    }

    T* target_ = nullptr;
    object* base_ = nullptr;
};

// A pointer that turns null when its target's memory is freed. A disposed target is still reached.
template <class T> class weak {
public:
    weak() = default;
    weak(std::nullptr_t) {}
    weak(T* in_target) : target_(in_target) {
        if (in_target) life_ = detail::object_access::watch(const_cast<std::remove_const_t<T>*>(in_target));
    }
    template <class U> weak(const ref<U>& in_target) : weak(static_cast<T*>(in_target.get())) {}
    weak(const weak& in_other) : target_(in_other.target_), life_(in_other.life_) {
        if (life_) ++life_->watchers;
    }
    ~weak() {
        if (life_) detail::object_access::unwatch(life_);
    }
    weak& operator=(weak in_other) noexcept {
        std::swap(target_, in_other.target_);
        std::swap(life_, in_other.life_);
        return *this;
    }

    T* get() const { return life_ && life_->present ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = weak(); }

private:
    T* target_ = nullptr;
    detail::life* life_ = nullptr;
};

// The one factory: constructs, then calls the virtual `made` (which is `init` unless the class says otherwise).
template <class T, class... Args> ref<T> make(Args&&... in_args) {
    ref<T> made(new T(std::forward<Args>(in_args)...));
    detail::object_access::release(made.get()); // the count an object is born with
    detail::object_access::init(made.get());
    return made;
}

} // namespace engine

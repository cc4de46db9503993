/*
 * Counts the holders of a shared callback body and compares callbacks by owner and method. Copies
 * share one body, and the last holder deletes it.
 */
#include "engine/runtime/callback.h"

namespace engine {

any_callback::any_callback(const any_callback& in_other) : body_(in_other.body_) {
    if (body_) ++body_->holders;
}

// Taking the argument by value leaves the old body to be released by its destructor, and makes
// self-assignment harmless.
any_callback& any_callback::operator=(any_callback in_other) noexcept {
    std::swap(body_, in_other.body_);
    return *this;
}

any_callback::~any_callback() {
    if (body_ && --body_->holders == 0) delete body_;
}

any_callback::operator bool() const { return body_ && body_->owner && body_->owner->alive(); }

bool any_callback::expired() const { return !body_ || !body_->owner || body_->owner->disposed(); }

bool any_callback::belongs_to(const object* in_owner) const { return body_ && body_->owner.get() == in_owner; }

object* any_callback::owner() const { return body_ ? body_->owner.get() : nullptr; }

bool any_callback::is(const object* in_owner, const method_id& in_method) const {
    return belongs_to(in_owner) && body_->method.same_as(in_method);
}

bool any_callback::same_as(const any_callback& in_other) const {
    // Comparing bodies first lets copies of one lambda match, though a lambda has no method to
    // compare.
    return in_other.body_ && (body_ == in_other.body_ || is(in_other.body_->owner, in_other.body_->method));
}

} // namespace engine

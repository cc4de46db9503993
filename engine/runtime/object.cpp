#include "engine/runtime/object.h"

#include <vector>

namespace engine {
namespace {

int object_count = 0;

// Never destroyed, since static holders may still let go of objects while the program exits.
std::vector<object*>& unowned() {
    static auto* const list = new std::vector<object*>;
    return *list;
}

} // namespace

object::object() { ++object_count; }

object::~object() {
    --object_count;
    if (!life_) return;
    life_->present = false;
    detail::object_access::unwatch(life_);
}

void object::dispose() {
    if (disposed_) return;
    disposed_ = true;
    on_dispose();
}

int object::live_count() { return object_count; }

void collect_objects() {
    while (!unowned().empty()) {
        object* const next = unowned().back();
        unowned().pop_back();
        // It may have found a new owner since it was listed.
        if (next->owners_ > 0) {
            next->awaits_collection_ = false;
            continue;
        }
        next->disposed_ = true;
        if (next->life_) next->life_->present = false;
        delete next;
    }
}

namespace detail {

void object_access::release(object* in_object) {
    if (--in_object->owners_ > 0 || in_object->awaits_collection_) return;
    in_object->awaits_collection_ = true;
    unowned().push_back(in_object);
}

void object_access::init(object* in_object) { in_object->made(); }

life* object_access::watch(object* in_object) {
    if (!in_object->life_) in_object->life_ = new life;
    ++in_object->life_->watchers;
    return in_object->life_;
}

void object_access::unwatch(life* in_life) {
    if (--in_life->watchers == 0) delete in_life;
}

} // namespace detail
} // namespace engine

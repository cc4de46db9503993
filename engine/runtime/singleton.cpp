#include "engine/runtime/singleton.h"

#include <vector>

namespace engine {
namespace {

struct entry {
    object* target;
    void (*destroy)();
};

std::vector<entry>& singletons() {
    static auto* const list = new std::vector<entry>;
    return *list;
}

} // namespace

void detail::enlist_singleton(object* in_object, void (*in_destroy)()) {
    singletons().push_back({in_object, in_destroy});
}

void tear_down() {
    // All are disposed before any is deleted, since disposal may still call on the others.
    for (std::size_t at = singletons().size(); at-- > 0;)
        if (object* const target = singletons()[at].target) target->dispose();
    collect_objects();
    while (!singletons().empty()) {
        const entry last = singletons().back();
        singletons().pop_back();
        if (last.target) last.target->dispose();
        last.destroy();
        collect_objects();
    }
}

} // namespace engine

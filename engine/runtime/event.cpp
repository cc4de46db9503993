#include "engine/runtime/event.h"

#include "engine/runtime/log.h"

#include <algorithm>

namespace engine {

event_dispatcher::walk::~walk() {
    --dispatcher.walks_;
    dispatcher.close_gaps();
}

void event_dispatcher::add(const event_name& in_event, const char* in_payload, any_callback in_callback) {
    if (disposed() || in_callback.expired()) return;
    for (const listener& known : listeners_) {
        if (known.target.expired())
            has_gaps_ = true;
        else if (known.key == in_event.key && known.target.same_as(in_callback))
            return;
    }
    listeners_.push_back({in_event.key, in_payload, std::move(in_callback)});
    close_gaps();
    on_listener_added(in_event);
}

std::size_t event_dispatcher::find(const event_name& in_event, const char* in_payload, std::size_t in_from,
                                   std::size_t in_end) {
    for (; in_from < in_end; ++in_from) {
        const listener& next = listeners_[in_from];
        if (next.key != in_event.key) continue;
        if (next.target.expired())
            has_gaps_ = true;
        else if (next.payload == in_payload)
            break;
        else
            report_problem(std::string("event declared with two payloads: ") + in_event.name);
    }
    return in_from;
}

template <class Test> void event_dispatcher::remove_where(Test in_test) {
    for (listener& next : listeners_) {
        if (!in_test(next)) continue;
        next.target = any_callback();
        has_gaps_ = true;
    }
    close_gaps();
}

void event_dispatcher::close_gaps() {
    if (walks_ > 0 || !has_gaps_) return;
    has_gaps_ = false;
    std::erase_if(listeners_, [](const listener& in_listener) { return in_listener.target.expired(); });
}

void event_dispatcher::remove_event_listener(const event_name& in_event, const object* in_owner,
                                             const method_id& in_method) {
    remove_where(
        [&](const listener& in_it) { return in_it.key == in_event.key && in_it.target.is(in_owner, in_method); });
}

void event_dispatcher::remove_event_listener(const event_name& in_event, const object* in_owner) {
    remove_where([&](const listener& in_it) { return in_it.key == in_event.key && in_it.target.belongs_to(in_owner); });
}

void event_dispatcher::remove_event_listeners(const object* in_owner) {
    remove_where([&](const listener& in_it) { return in_it.target.belongs_to(in_owner); });
}

void event_dispatcher::remove_event_listeners() {
    remove_where([](const listener&) { return true; });
}

bool event_dispatcher::has_event_listener(const event_name& in_event) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const listener& in_it) { return in_it.key == in_event.key && !in_it.target.expired(); });
}

void event_dispatcher::on_dispose() { remove_event_listeners(); }

} // namespace engine

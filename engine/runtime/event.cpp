/*
 * Keeps the listeners of all events in one list, in order of subscription, and finds those of an
 * event by its key. A dispatch holds a walk while it steps through positions with find; meanwhile
 * removal only empties targets, and close_gaps erases them once the last walk ends. Listeners
 * whose target has expired are cleared out the same way when add or find comes across them.
 */
#include "engine/runtime/event.h"

#include "engine/runtime/log.h"

#include <algorithm>

namespace engine {

event_dispatcher::walk::~walk() {
    // The count must drop first, as close_gaps does nothing while a walk is counted. Of nested
    // dispatches, only the outermost erases.
    --listeners.walks;
    close_gaps(listeners);
}

void event_dispatcher::add(const event_name& in_event, const char* in_payload, any_callback in_callback) {
    if (disposed() || in_callback.expired()) return;
    if (!table_) table_ = std::make_unique<table>();
    for (const listener& known : table_->listeners) {
        if (known.target.expired())
            table_->has_gaps = true;
        else if (known.key == in_event.key && known.target.same_as(in_callback))
            return;
    }
    // The new entry lies past the end position that a running dispatch took at its start.
    table_->listeners.push_back({in_event.key, in_payload, std::move(in_callback)});
    close_gaps(*table_);
    on_listener_added(in_event);
}

// Gives the position of the next live listener of the event from in_from on, or in_end. With keys
// A, B, A, a dispatch of A gets 0, goes on from 1 to 2, then gets 3 and stops. A listener with
// other payload types is reported and passed over.
std::size_t event_dispatcher::find(const event_name& in_event, const char* in_payload, std::size_t in_from,
                                   std::size_t in_end) {
    for (; in_from < in_end; ++in_from) {
        const listener& next = table_->listeners[in_from];
        if (next.key != in_event.key) continue;
        if (next.target.expired())
            table_->has_gaps = true;
        else if (next.payload == in_payload)
            break;
        else
            report_problem(std::string("event declared with two payloads: ") + in_event.name);
    }
    return in_from;
}

template <class Test> void event_dispatcher::remove_where(Test in_test) {
    if (!table_) return;
    for (listener& next : table_->listeners) {
        if (!in_test(next)) continue;
        next.target = any_callback();
        table_->has_gaps = true;
    }
    close_gaps(*table_);
}

void event_dispatcher::close_gaps(table& io_table) {
    if (io_table.walks > 0 || !io_table.has_gaps) return;
    io_table.has_gaps = false;
    std::erase_if(io_table.listeners, [](const listener& in_listener) { return in_listener.target.expired(); });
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
    if (!table_) return false;
    // An expired target can stay in the list until the next clean-up, so it must not count.
    return std::any_of(table_->listeners.begin(), table_->listeners.end(),
                       [&](const listener& in_it) { return in_it.key == in_event.key && !in_it.target.expired(); });
}

void event_dispatcher::on_dispose() { remove_event_listeners(); }

} // namespace engine

#pragma once

#include "engine/runtime/callback.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// An event's name, and the number by which listeners are found.
struct event_name {
    constexpr explicit event_name(const char* in_name) : name(in_name) {
        for (const char* letter = in_name; *letter; ++letter)
            key = (key ^ static_cast<unsigned char>(*letter)) * 0x100000001b3;
    }

    const char* name;
    std::uint64_t key = 0xcbf29ce484222325;
};

// An event and the types of what it carries: `inline constexpr event<int, const reward&> EVENT_WON{"event_won"};`.
// Constants of the same name are the same event and must agree on the types.
template <class... Payload> struct event : event_name {
    constexpr explicit event(const char* in_name) : event_name(in_name) {}
};

namespace detail {
template <class... Payload> inline char payload_tag;
}

// Sends events to its listeners, at once and in the order in which they subscribed.
// A listener removed during a dispatch is not called any more; one added during it waits for the next.
class event_dispatcher : public object {
public:
    // Subscribes a method or a lambda of `in_owner`. The same owner and method are subscribed only once.
    template <class... Payload, class Owner, class Function>
    void add_event_listener(const event<Payload...>& in_event, const Owner& in_owner, Function in_function) {
        add_event_listener(in_event, callback<Payload...>(in_owner, std::move(in_function)));
    }
    template <class... Payload>
    void add_event_listener(const event<Payload...>& in_event, std::type_identity_t<callback<Payload...>> in_callback) {
        add(in_event, &detail::payload_tag<Payload...>, std::move(in_callback));
    }

    // Unsubscribes one method.
    void remove_event_listener(const event_name& in_event, const object* in_owner, const method_id& in_method);
    // Unsubscribes everything of one owner from one event, lambdas too.
    void remove_event_listener(const event_name& in_event, const object* in_owner);
    // Unsubscribes one owner from every event.
    void remove_event_listeners(const object* in_owner);
    // Unsubscribes everyone.
    void remove_event_listeners();
    bool has_event_listener(const event_name& in_event) const;

    template <class... Payload>
    void dispatch_event(const event<Payload...>& in_event, std::type_identity_t<Payload>... in_payload) {
        if (!table_) return;
        const std::size_t end = table_->listeners.size();
        if (end == 0) return;
        const walk guard(*table_);
        for (std::size_t at = 0; (at = find(in_event, &detail::payload_tag<Payload...>, at, end)) < end; ++at)
            table_->listeners[at].target.template invoke<Payload...>(in_payload...);
    }

protected:
    void on_dispose() override;
    // Told after a listener has joined.
    virtual void on_listener_added(const event_name& /*in_event*/) {}

private:
    struct listener {
        std::uint64_t key;
        const char* payload;
        any_callback target;
    };

    // The listeners, made with the first. Most display nodes never have one, and a node stays smaller without.
    struct table {
        std::vector<listener> listeners;
        int walks = 0;
        bool has_gaps = false;
    };

    // While one exists, removed listeners only leave gaps, so positions hold.
    struct walk {
        explicit walk(table& in_table) : listeners(in_table) { ++listeners.walks; }
        ~walk();
        table& listeners;
    };

    void add(const event_name& in_event, const char* in_payload, any_callback in_callback);
    std::size_t find(const event_name& in_event, const char* in_payload, std::size_t in_from, std::size_t in_end);
    template <class Test> void remove_where(Test in_test);
    static void close_gaps(table& io_table);

    std::unique_ptr<table> table_;
};

} // namespace engine

/*
 * Checks the lifetime rules of engine objects together with what calls back into them: events,
 * timers and tweens. A callback is bound to an owner and falls silent once that owner is disposed
 * or dropped, while the object's memory stays readable until a later turn. The tests therefore
 * release a reference first and step virtual time with turn() or run() afterwards. One small
 * dispatcher serves as source, listener and tween target.
 */
#include "engine/runtime/timer.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr event<int> PING{"ping"};

// Records its life cycle in a trace and adds up what its listeners receive, so that a test can
// tell a missed call from a doubled one. The x() and set_x() pair is what a tween's x() moves.
struct probe : event_dispatcher {
    void init() override { trace += "init "; }
    void on_dispose() override {
        // The trace is written before the base class does its own disposal, which an override has
        // to pass on.
        trace += "disposed ";
        event_dispatcher::on_dispose();
    }
    void count(int in_amount) { total += in_amount; }
    void tick() { ++total; }
    double x() const { return position; }
    void set_x(double in_x) { position = in_x; }

    std::string trace;
    int total = 0;
    double position = 0;
};

using object_model = engine_test;

TEST_F(object_model, an_object_stays_readable_until_the_turn_after_its_last_owner_left) {
    ref<probe> held = make<probe>();
    const weak<probe> watcher = held;
    held->dispose();
    // The object is disposed already, so this must drop the reference without running on_dispose
    // again; the trace shows one "disposed".
    held.dispose_and_reset();
    EXPECT_EQ(watcher->trace, "init disposed ");
    turn();
    EXPECT_EQ(watcher.get(), nullptr);
}

TEST_F(object_model, an_object_adopted_again_within_the_turn_lives_on) {
    // No reference holds the object yet. It survives because the adopter takes it before the turn
    // in which unowned objects are freed.
    probe* const loose = make<probe>();
    const ref<probe> adopter = loose;
    turn();
    EXPECT_TRUE(adopter->alive());
}

TEST_F(object_model, an_object_may_dispose_itself_inside_any_of_its_callbacks) {
    const auto source = make<probe>();
    // Each entry arranges for the callback to come from another place: a posted dispatch, a
    // repeating timer, and a tween that would call it on updates and again at its end.
    const std::function<void(probe*, callback<>)> triggers[] = {
        [&](probe* in_self, callback<> in_call) {
            source->add_event_listener(PING, in_self, in_call);
            post({source, [&] { source->dispatch_event(PING, 1); }});
        },
        [](probe*, callback<> in_call) { set_interval(in_call, 1); },
        [](probe* in_self, callback<> in_call) { tween_to(in_self, 1).x(5).on_update(in_call).on_complete(in_call); },
    };
    for (const auto& trigger : triggers) {
        ref<probe> held = make<probe>();
        int calls = 0;
        // The raw pointer is captured because held is empty after the reset. Reading self is still
        // allowed, since the object is freed no earlier than the next turn.
        trigger(held, {held, [&, self = held.get()] {
                           held.dispose_and_reset();
                           calls += self->disposed();
                       }});
        run(2);
        source->dispatch_event(PING, 1);
        // The interval, the tween and the second dispatch would all call again, so a count of 1
        // proves that the disposal silenced them.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(object_model, callbacks_die_with_an_owner_that_was_dropped) {
    const auto source = make<probe>();
    int calls = 0;
    ref<probe> listener = make<probe>();
    source->add_event_listener(PING, listener, [&] { ++calls; });
    set_timeout({listener, [&] { ++calls; }}, 100);
    // The tween moves source, which lives on; the callback belongs to the listener and must die
    // with it all the same.
    tween_to(source, 0.1).on_complete({listener, [&] { ++calls; }});
    listener.reset();
    // The first dispatch comes before any turn has passed, so the listener must be deaf from the
    // moment it is dropped and not just once it is freed.
    source->dispatch_event(PING, 1);
    run(1);
    source->dispatch_event(PING, 1);
    EXPECT_EQ(calls, 0);
}

// A screen that subscribes again at every show hears each event once.
TEST_F(object_model, one_owner_s_method_subscribed_twice_hears_once_and_other_owners_hear_on_their_own) {
    const auto source = make<probe>(), first = make<probe>(), second = make<probe>();
    for (int round = 0; round < 2; ++round) {
        source->add_event_listener(PING, first, &probe::count);
        source->add_event_listener(PING, second, &probe::count);
    }
    source->dispatch_event(PING, 1);
    EXPECT_EQ(first->total, 1);
    EXPECT_EQ(second->total, 1);
    source->remove_event_listener(PING, first, &probe::count);
    source->dispatch_event(PING, 10);
    EXPECT_EQ(first->total, 1);
    EXPECT_EQ(second->total, 11);
}

TEST_F(object_model, listeners_may_come_and_go_during_a_dispatch) {
    const auto source = make<probe>(), leaving = make<probe>(), coming = make<probe>();
    // The first listener removes one that is still due in this dispatch and adds another. The
    // removed one hears nothing, and the added one misses the 1 but hears 10 and 100, which makes
    // 110. Adding it again in later dispatches has no effect.
    source->add_event_listener(PING, owner(), [&] {
        source->remove_event_listener(PING, leaving, &probe::count);
        source->add_event_listener(PING, coming, &probe::count);
    });
    source->add_event_listener(PING, leaving, &probe::count);
    source->dispatch_event(PING, 1);
    source->dispatch_event(PING, 10);
    source->dispatch_event(PING, 100);
    EXPECT_EQ(leaving->total, 0);
    EXPECT_EQ(coming->total, 110);
}

TEST_F(object_model, timers_run_on_a_later_turn_in_the_order_they_fall_due) {
    std::string order;
    set_timeout({owner(), [&] { order += 'c'; }}, 10);
    set_timeout({owner(),
                 [&] {
                     order += 'a';
                     // A callback posted from inside a timer waits for the following turn, so 'd'
                     // is missing from the first check.
                     post({owner(), [&] { order += 'd'; }});
                 }},
                1);
    // Due at the same time as 'a' but set later, so it runs second; 'c' was set first and comes
    // last.
    set_timeout({owner(), [&] { order += 'b'; }}, 1);
    clear_timer(set_timeout({owner(), [&] { order += 'x'; }}, 1));
    turn();
    EXPECT_EQ(order, "abc");
    turn();
    EXPECT_EQ(order, "abcd");

    const auto counter = make<probe>();
    set_interval({counter, &probe::tick}, 250);
    run(1);
    clear_timers(counter, &probe::tick);
    run(1);
    // At 250 ms, one second holds four ticks; the second after the timer was cleared adds none.
    EXPECT_EQ(counter->total, 4);
}

TEST_F(object_model, a_tween_starts_after_its_delay_and_can_restart_from_its_own_end) {
    const auto mover = make<probe>();
    tween_to(mover, 1).x(100).delay(0.5).ease(easing::linear).on_complete({mover, [&] {
                                                                               kill_tweens_of(mover);
                                                                               tween_to(mover, 1).x(0).ease(
                                                                                   easing::bounce_out);
                                                                           }});
    run(0.25);
    // The tween is still in its delay and reads its starting value when it begins. Halfway from 50
    // to 100 is 75, whereas a start read at creation would give 50.
    mover->position = 50;
    run(0.75);
    EXPECT_NEAR(mover->position, 75, 1e-6);
    // This reaches the end at 1.5 seconds, where the callback kills the tweens of mover and starts
    // one back to 0. The kill must not upset the tween that is just finishing.
    run(0.5);
    EXPECT_EQ(mover->position, 100);
    run(1);
    EXPECT_EQ(mover->position, 0);
    EXPECT_FALSE(is_tweening(mover));
}

} // namespace
} // namespace engine

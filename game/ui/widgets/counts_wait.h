#pragma once

#include "engine/runtime/callback.h"
#include "engine/runtime/object.h"
#include "engine/runtime/timer.h"
#include "game/logic/dungeon/dungeon_entry.h"

namespace packbound {

/// Holds an entry whose price hangs on counts that the server has not told yet: with the loading circle up, which
/// takes every touch, it asks them, and once they are known it lets the entry pay what is due. Should the game go
/// offline first, the entry is given up with nothing paid, and the screens show the price as it then stands.
class counts_wait : public engine::object {
public:
    /// Runs `in_enter` at once when nothing need wait; otherwise once the counts are known.
    void enter(const logic::dungeon::dungeon_entry::server_counts& in_counts, engine::callback<> in_enter);
    bool is_waiting() const { return bool(enter_); }

protected:
    void on_dispose() override;

private:
    void check();
    void stop();

    const logic::dungeon::dungeon_entry::server_counts* counts_ = nullptr;
    engine::callback<> enter_;
    engine::timer_id timer_ = 0;
};

} // namespace packbound

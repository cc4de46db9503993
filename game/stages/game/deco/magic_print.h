#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

/// The glowing sigil from which an act's monsters rise. The ten-act modes carry it hidden and scroll it with their
/// ground; theirs can also be asked for its rest (`WithIdle`).
template <bool WithIdle> class magic_print_of : public decoration {
public:
    magic_print_of() : decoration("kinemo/dungeon/magic_print", "magic_print", false, "", "", false) {}

    /// Shows itself at rest, whatever is asked for.
    void show(std::string_view /*in_name*/ = {}, bool in_force = false) override {
        decoration::show("normal", in_force);
    }
    /// Plays its rest.
    bool ani_idle() requires WithIdle { return start_ani("normal"); }
    /// Plays its fading, and hides itself at the end of it.
    bool ani_hide() { return start_ani("hide"); }

protected:
    void onCompleteAni(const std::string& in_name) override {
        if (in_name == "hide") hide();
    }

public:
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

private:
    /// The size it gives itself, whatever its skeleton's bounds.
    static constexpr double WIDTH = 216;
    static constexpr double HEIGHT = 183;
};

/// The dungeon's print, which is never asked for its rest.
using magic_print = magic_print_of<false>;

} // namespace packbound::stages

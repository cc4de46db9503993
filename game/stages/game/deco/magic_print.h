#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

/// The glowing sigil from which an act's monsters rise. The ten-act modes carry it hidden and scroll it with their
/// ground.
class magic_print : public decoration {
public:
    magic_print() : decoration("kinemo/dungeon/magic_print", "magic_print", false, "", "", false) {}

    /// Shows itself at rest, whatever is asked for.
    void show(std::string_view in_name = {}, bool in_force = false) override;
    /// Plays its fading, and hides itself at the end of it.
    bool ani_hide() { return start_ani("hide"); }
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

protected:
    void onCompleteAni(const std::string& in_name) override;

private:
    /// The size it gives itself, whatever its skeleton's bounds.
    static constexpr double WIDTH = 216;
    static constexpr double HEIGHT = 183;
};

} // namespace packbound::stages

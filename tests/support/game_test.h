#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/host.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/texture_atlas.h"
#include "tests/support/engine_test.h"

// A fresh game as the login leaves it, but offline and on no stage: every table and sound is read, the (empty) saves
// are loaded, and the fonts and the common atlas are in, so rules run and popups open.
class game_test : public engine_test {
protected:
    // A fixture that wants another screen or language changes `device` in its constructor.
    engine::device_profile device;

    void SetUp() override { start(); }
    ~game_test() override;

    // Quits and starts again on the same saves.
    void restart_game();

    // Touches, in logical units.
    void tap(double in_x, double in_y);
    void drag(engine::point in_from, engine::point in_to, double in_seconds);
    // Taps the topmost visible text or picture of that text or frame name; false when there is none.
    bool press(std::string_view in_text_or_frame);
    bool shows(std::string_view in_text_or_frame);
    static void press_back_key();
    // Taps the middle of something shown.
    template <class Shown> void tap_middle(const Shown& in_shown) {
        const engine::point middle = in_shown.global_bounds().center();
        tap(middle.x, middle.y);
    }
    // A letter for each of a grid's first places: "i" where it holds a cell, "-" where not.
    template <class Grid> static std::string cell_letters(const Grid& in_grid, int in_count) {
        std::string letters;
        for (int at = 0; at < in_count; ++at) letters += in_grid.get_cell(at) ? 'i' : '-';
        return letters;
    }

    engine::ref<engine::stage> screen;
    // An atlas of the game's pictures by its base path, loaded as the screens load it; null when it did not load.
    engine::ref<engine::texture_atlas> loaded_atlas(const std::string& in_base);
    // Where the topmost visible text or picture of that text or frame name stands, in screen pixels.
    std::optional<engine::rect> find_shown(std::string_view in_text_or_frame);

private:
    void start();
};

#pragma once

#include "engine/vexel/image.h"
#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class text_field;
class texture_atlas;
} // namespace engine

namespace packbound::stages::boss_dungeon::game_ui::word {

/// The number of the act about to be fought, on the mode's own picture. It stays until the act begins.
class act : public ui_sprite {
public:
    /// Makes its picture and its number from the mode's atlas.
    explicit act(const engine::texture_atlas* in_atlas);
    bool set_info(int in_act);
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;
    /// The same at any scale: the HUD centres the word by these.
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

protected:
    /// Takes down its picture and its number, so that it shows no act after.
    void on_dispose() override;

private:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 131;

    engine::ref<engine::image> img_act_;
    engine::ref<engine::text_field> txt_act_;
};

/// The mode's name as a run begins. It stays until its state hides it.
class title : public ui_sprite {
public:
    /// Makes its picture from the mode's atlas and places itself.
    explicit title(const engine::texture_atlas* in_atlas);
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;

protected:
    /// Takes down its picture, then what the word holds.
    void on_dispose() override;

private:
    engine::ref<engine::image> img_title_;
};

} // namespace packbound::stages::boss_dungeon::game_ui::word

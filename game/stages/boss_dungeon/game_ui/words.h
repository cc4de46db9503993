#pragma once

#include "engine/vexel/image.h"
#include "game/stages/game/game_ui/word/word.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::boss_dungeon::game_ui::word {

/// The number of the act about to be fought, on the mode's own picture.
class act : public stages::game_ui::word {
public:
    explicit act(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}
    bool set_info(int in_act);
    /// The same at any scale: the HUD centres the word by these.
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

protected:
    void init() override;
    /// It stays until the act begins.
    bool hides_itself() const override { return false; }
    /// Takes down its picture and its number, so that it shows no act after.
    void on_dispose() override;

private:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 131;

    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_act_;
    engine::ref<engine::text_field> txt_act_;
};

/// The mode's name as a run begins.
class title : public stages::game_ui::word {
public:
    explicit title(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

protected:
    void init() override;
    bool hides_itself() const override { return false; }
    /// Takes down its picture, then what the word holds.
    void on_dispose() override;

private:
    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_title_;
};

} // namespace packbound::stages::boss_dungeon::game_ui::word

#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include <string>

#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/ui/vexel/decoration.h"

namespace packbound {
class buff_doll_list;
}

namespace packbound::stages::cube_dungeon::bg {

/// The vault's one still backdrop: its "2.jpg" over its "1.jpg", stacked from y 0; the list centres it.
class bg : public stages::held_backdrop<stages::picture_fields::pictures_then_paths> {
public:
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Listed "1.jpg" then "2.jpg" and taken from the end, so the upper picture comes first.
    void init() override {
        path_vec_ = {std::string(FOLDER) + "1.jpg", std::string(FOLDER) + "2.jpg"};
        load_held_paths();
    }
    bool takes_paths_from_end() const override { return true; }

private:
    static constexpr const char* FOLDER = "full_img/cube_dungeon/";
};

/// Holds the vault's backdrop, which never scrolls. It makes the backdrop once it has joined its layer.
class bg_list : public stages::backdrop_holder<bg> {};

} // namespace packbound::stages::cube_dungeon::bg

namespace packbound::stages::cube_dungeon::scene {

/// The vault's background layer; it makes its list once it has joined the field.
class bg_scene : public stages::backdrop_layer<bg::bg_list> {
public:
    /// Nothing to put back; true while the backdrop exists.
    bool reset() const { return bg_ != nullptr; }
};

} // namespace packbound::stages::cube_dungeon::scene

namespace packbound::stages::cube_dungeon {

/// The magic circle on the vault's floor: of a fixed size, so that it can be placed before its skeleton is in.
class cube_dungeon_circle : public decoration {
public:
    cube_dungeon_circle()
        : decoration("kinemo/cube_dungeon/cube_dungeon_circle", "cube_dungeon_circle", false, "", "", true) {}
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

private:
    static constexpr double WIDTH = 127;
    static constexpr double HEIGHT = 107;
};

} // namespace packbound::stages::cube_dungeon

namespace packbound::stages::cube_dungeon::game_ui::word {

/// The vault's name over the field: the one title picture of every weekday.
class title : public ui_sprite {
public:
    title(const engine::texture_atlas* in_atlas, int /*in_dungeon_index*/) {
        stages::game_ui::add_centred_picture(this, in_atlas, "word/title/0", ABOVE_CENTER);
    }
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override {
        if (!in_is_visible) hide();
    }

private:
    static constexpr double ABOVE_CENTER = 100;
};

} // namespace packbound::stages::cube_dungeon::game_ui::word

namespace packbound::stages::cube_dungeon::scene {

/// The vault's HUD: the rewards gained at the top left, the bottom bar without its repeat button, the buff dolls, the
/// revival countdown, the pet portraits, the skills and potions, the title and the clear word, in that order.
class ui_scene : public plain_hud_layer {
public:
    /// Makes the widgets; the title is drawn from the mode's atlas.
    void init(const engine::texture_atlas* in_atlas);
    /// The title only follows the HUD out; the title show brings it in.
    void set_visible_ui(bool in_visible) override;
    /// Ends with the bottom HUD's repeat button hidden: this mode has no stage repeat.
    bool reset() override;

    game_ui::word::title* title() const { return title_; }

protected:
    /// Lets go of every widget with its children.
    void on_dispose() override;

private:
    engine::ref<game_ui::word::title> title_;
    engine::ref<buff_doll_list> buff_doll_list_;
};

/// The magic circle on the vault's floor, with the skills' ground effects above it, made once it has joined the field.
class deco_btm_scene : public engine::sprite {
public:
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }
    bool reset() { return true; }

protected:
    void init() override;
    void on_dispose() override;

private:
    void build();

    engine::ref<cube_dungeon_circle> circle_;
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The layer over the fighters, which the vault leaves empty.
class deco_scene : public engine::sprite {
public:
    explicit deco_scene(const engine::texture_atlas*) {}
    bool reset() { return true; }
};

} // namespace packbound::stages::cube_dungeon::scene

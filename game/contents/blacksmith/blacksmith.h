#pragma once

#include <vector>

#include "game/ui/popup/vexel/popup.h"

namespace packbound {
class decoration;
} // namespace packbound

namespace packbound::stages {
class character_layer;
} // namespace packbound::stages

namespace packbound::obj {
namespace hero {
class hero;
}
class pet_list;
} // namespace packbound::obj

namespace packbound::contents::blacksmith {

namespace ingredient {
class list;
}
namespace reinforcement_stone {
class list;
}
namespace btn {
class btn_disassemble;
class btn_make;
class btn_reinforcement;
class btn_stat_reset;
} // namespace btn
class reinforcement_point_stat;

/// The forge: the hero and the pets by the anvil, what the player holds for the blacksmith, and the doors into
/// reinforcement, stat reset and disassembly.
class blacksmith : public popup_base {
public:
    blacksmith();
    ~blacksmith() override;

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    /// The house's room behind the forge, then the forge's picture, on which the group is made, then the atlas: one
    /// after the other.
    void init() override;
    void load_picture(const std::string& in_path, engine::texture* in_backdrop);
    void load_atlas(const std::string& in_path, engine::texture* in_picture);
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    /// What every show refreshes: the music, the counters, the pets and the point panel.
    void set_info();
    void play_bgm();
    void refresh_pet();
    /// Where the pet of that place in the team stands, in the group.
    static engine::point get_pet_pos(int in_list_index);
    void refresh_ingredient_using_type(int in_type);
    /// The counters and the point panel follow their managers from the first show on.
    void add_event();
    void remove_event();

    engine::ref<engine::button> btn_close_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<obj::hero::hero> unit_;
    engine::ref<obj::pet_list> pet_list_;
    engine::ref<stages::character_layer> character_layer_;
    engine::ref<ingredient::list> ingredient_;
    engine::ref<reinforcement_stone::list> reinforcement_stone_;
    engine::ref<btn::btn_disassemble> btn_disassemble_;
    engine::ref<btn::btn_make> btn_make_;
    engine::ref<btn::btn_reinforcement> btn_reinforcement_;
    engine::ref<btn::btn_stat_reset> btn_stat_reset_;
    engine::ref<engine::button> btn_reinforcement_help_;
    engine::ref<engine::button> btn_stat_reset_help_;
    engine::ref<reinforcement_point_stat> reinforcement_point_stat_;
    /// The scene's seven decorations, emptied with the hall so that their skeletons leave the cache.
    std::vector<engine::ref<decoration>> deco_vec_;
};

} // namespace packbound::contents::blacksmith

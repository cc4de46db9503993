#pragma once

#include "engine/vexel/container.h"

#include <cstdint>
#include <string>

namespace engine {
class text_field;
}

namespace packbound::obj {
class unit_stat;
}

namespace packbound::stages::world::ui::stat {

/// Lists a character's level, name, stats and experience, on the hub and in the lobbies.
class stat : public engine::sprite {
public:
    static constexpr double POS_Y_OFFSET = 30;

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// False, and no change, for a set that does not exist or a disposed panel.
    bool refresh_hero(int in_full_set_index);
    /// Shows the panel too. False, and no change, for a pet that is not owned.
    bool refresh_pet(int in_pet_index);
    /// Without a name or experience; false without a record.
    bool refresh_using_stat(int in_level, const obj::unit_stat* in_stat);
    /// Every line takes it, the lava line too.
    void color(std::uint32_t in_color);

protected:
    void init() override;
    /// Takes its seven lines with it.
    void on_dispose() override;

private:
    /// The three refreshes write the lines alike; false, and no change, once the panel is disposed.
    friend bool fill_panel(stat& out_panel, int in_level, const obj::unit_stat& in_stat, const std::string& in_name,
                           const std::string& in_exp_text, bool in_has_lava_set);

    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_attack_;
    engine::ref<engine::text_field> txt_defence_;
    engine::ref<engine::text_field> txt_hp_;
    engine::ref<engine::text_field> txt_mp_;
    engine::ref<engine::text_field> txt_exp_;
    engine::ref<engine::text_field> txt_lava_set_desc_;
};

} // namespace packbound::stages::world::ui::stat

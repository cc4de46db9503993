#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"
#include "game/logic/game/game_enum.h"

#include <array>

namespace packbound::logic::game {

/// The player's settings, the adverts' cooldowns and a few one-off flags. Setters save, unless they say otherwise.
class save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data> {
public:
    save_data() : save_data_abstract("game_data") {}

    bool set_info(const engine::json& in_info) override;
    engine::json make_info_obj() override;
    /// Clears the cooldowns and flags; the choices of sound, speed, control and repeat stay.
    void reset(bool in_save);
    bool toggle_game_speed();
    bool toggle_stage_repeat();
    /// Starts the cooldown of an advert type now.
    bool ad_cooltime_end_sec_update(int in_ad_type);
    /// When that cooldown ends, on the server-corrected clock.
    double ad_cooltime_end_sec(int in_ad_type) const;

    bool use_bgm() const { return use_bgm_; }
    void use_bgm(bool in_use);
    bool use_effect() const { return use_effect_; }
    void use_effect(bool in_use) {
        use_effect_ = in_use;
        save();
    }

    int game_speed_type() const { return game_speed_type_; }
    /// Does not save.
    void game_speed_type(int in_type);
    /// The factor of the battle's clock.
    double game_speed() const;
    /// The factor of the skeletons' clock.
    double game_speed_kinemo() const;

    int control_type() const { return control_type_; }
    void control_type(int in_type);

    bool did_accept_terms_and_services() const { return did_accept_terms_and_services_; }
    void did_accept_terms_and_services(bool in_did) {
        did_accept_terms_and_services_ = in_did;
        save();
    }
    bool did_register() const { return did_register_; }
    void did_register(bool in_did) {
        did_register_ = in_did;
        save();
    }
    bool did_show_update_notice() const { return did_show_update_notice_; }
    void did_show_update_notice(bool in_did) {
        did_show_update_notice_ = in_did;
        save();
    }
    int need_save_game_mode() const { return need_save_game_mode_; }
    void need_save_game_mode(int in_mode);

    bool stage_repeat_use() const { return stage_repeat_use_; }

private:
    bool use_bgm_ = true;
    bool use_effect_ = true;
    int game_speed_type_ = 1;
    int control_type_ = 1;
    /// By advert type; the roulette's has none.
    std::array<double, 4> ad_cooltime_ends_{};
    bool did_accept_terms_and_services_ = false;
    bool did_register_ = false;
    bool stage_repeat_use_ = false;
    int need_save_game_mode_ = -1;
    bool did_show_update_notice_ = false;
    /// Follow the speed type; a fresh object runs at its type's 1.5 and 1.
    double game_speed_ = game_enum::GAME_SPEED_2X;
    double game_speed_kinemo_ = 1;
};

} // namespace packbound::logic::game

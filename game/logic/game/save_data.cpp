/*
 * Holds the player's settings and converts them to and from the JSON of the save. Loading passes
 * the speed type through its setter, so that both clock factors follow it and listeners are told,
 * and assigns the other fields directly. The toggles and the advert cooldowns change the state
 * first and then save it. Two tables, indexed by speed type and advert type, supply the numbers.
 */
#include "game/logic/game/save_data.h"

#include "engine/runtime/numbers.h"

#include "game/logic/ad/ad_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/sound/sound_manager.h"

namespace packbound::logic::game {
namespace {

// The row number is the speed type, which the save stores as g_s_t, so reordering rows would
// change the meaning of saves already written.
struct speed {
    double battle;
    double skeletons;
};
/// By speed type.
constexpr speed SPEEDS[] = {
    {1, 1}, {game_enum::GAME_SPEED_2X, 1}, {game_enum::GAME_SPEED_3X, 2}, {game_enum::GAME_SPEED_5X, 3}};

// The key names the advert's end time in the save. The rows run in step with ad_cooltime_ends_:
// loops index both with one counter.
struct ad_cooltime {
    const char* key;
    int minutes;
};
/// By advert type.
constexpr ad_cooltime AD_COOLTIMES[] = {{"ad_r_s", ad::ad_enum::AD_COOLTIME_NORMAL},
                                        {"ad_g_s", ad::ad_enum::AD_COOLTIME_NORMAL},
                                        {"ad_g_b_s", ad::ad_enum::AD_COOLTIME_BUFF},
                                        {"ad_c_b_s", ad::ad_enum::AD_COOLTIME_BUFF}};
// The roulette's advert keeps no rest: the server counts each completion once, which stops a replayed spin.
static_assert(std::size(AD_COOLTIMES) == ad::ad_enum::AD_TYPE_ROULETTTE);

/// A duel runs at the same speed for everyone.
bool is_duel() { return game_manager::getInstance().is_game_type_pvp(); }

// False for the roulette and for negative types, so it has to come before indexing either array.
bool has_stored_cooltime(int in_ad_type) { return in_ad_type >= 0 && in_ad_type < std::ssize(AD_COOLTIMES); }

} // namespace

bool save_data::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    use_bgm_ = in_info["u_b"].as_bool();
    use_effect_ = in_info["u_f"].as_bool();
    did_accept_terms_and_services_ = in_info["d_a_st"].as_bool();
    did_register_ = in_info["d_r"].as_bool();
    stage_repeat_use_ = in_info["s_r_u"].as_bool();
    // The setter keeps the two factors in step with the type; a type outside the table leaves the
    // present speed.
    game_speed_type(in_info["g_s_t"].as_int());
    control_type_ = in_info["c_t"].as_int();
    for (std::size_t type = 0; type < ad_cooltime_ends_.size(); ++type)
        ad_cooltime_ends_[type] = in_info[AD_COOLTIMES[type].key].as_number();
    // A save without these two keys leaves the present values.
    if (in_info.has("n_s_g_m")) need_save_game_mode_ = in_info["n_s_g_m"].as_int();
    if (in_info.has("d_s_u_n")) did_show_update_notice_ = in_info["d_s_u_n"].as_bool();
    return true;
}

engine::json save_data::make_info_obj() {
    engine::json info = engine::json::object(
        {{"u_b", use_bgm_}, {"u_f", use_effect_}, {"g_s_t", game_speed_type_}, {"c_t", control_type_}});
    for (std::size_t type = 0; type < ad_cooltime_ends_.size(); ++type)
        info.set(AD_COOLTIMES[type].key, ad_cooltime_ends_[type]);
    info.set("d_a_st", did_accept_terms_and_services_);
    info.set("d_r", did_register_);
    info.set("s_r_u", stage_repeat_use_);
    info.set("n_s_g_m", need_save_game_mode_);
    info.set("d_s_u_n", did_show_update_notice_);
    return info;
}

// Assigns the fields directly, so that the whole reset costs at most one save.
void save_data::reset(bool in_save) {
    ad_cooltime_ends_ = {};
    did_accept_terms_and_services_ = false;
    did_register_ = false;
    need_save_game_mode_ = -1;
    did_show_update_notice_ = false;
    if (in_save) save();
}

void save_data::use_bgm(bool in_use) {
    if (in_use == use_bgm_) return;
    use_bgm_ = in_use;
    save();
    if (!in_use) sound_manager::getInstance().stop_bgm();
}

void save_data::game_speed_type(int in_type) {
    if (in_type < 0 || in_type >= std::ssize(SPEEDS)) return;
    game_speed_type_ = in_type;
    game_speed_ = SPEEDS[in_type].battle;
    game_speed_kinemo_ = SPEEDS[in_type].skeletons;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_SPEED);
}

// Steps through 1X, 2X, 3X and, while enabled, 5X, then back to 1X. A player left on 5X after it
// was disabled also lands on 1X, because the type is not below 3X.
bool save_data::toggle_game_speed() {
    const int fastest = game_etc_manager::getInstance().is_speed_5x_enable() ? game_enum::GAME_SPEED_TYPE_5X
                                                                             : game_enum::GAME_SPEED_TYPE_3X;
    game_speed_type(game_speed_type_ < fastest ? game_speed_type_ + 1 : game_enum::GAME_SPEED_TYPE_1X);
    save();
    return true;
}

// A duel overrides only the answer; the chosen type stays stored and counts again afterwards.
double save_data::game_speed() const { return is_duel() ? SPEEDS[game_enum::GAME_SPEED_TYPE_2X].battle : game_speed_; }

double save_data::game_speed_kinemo() const {
    return is_duel() ? SPEEDS[game_enum::GAME_SPEED_TYPE_2X].skeletons : game_speed_kinemo_;
}

void save_data::control_type(int in_type) {
    if (in_type == -1) return;
    control_type_ = in_type;
    save();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_CONTROL_TYPE);
}

bool save_data::toggle_stage_repeat() {
    stage_repeat_use_ = !stage_repeat_use_;
    save();
    return true;
}

// The end is an absolute time in seconds: 5 minutes begun at second 1000 would end at 1000 + 5 *
// 60 = 1300. The roulette stores nothing but still reaches the refresh; any other type without a
// row returns false before it.
bool save_data::ad_cooltime_end_sec_update(int in_ad_type) {
    if (has_stored_cooltime(in_ad_type)) {
        ad_cooltime_ends_[in_ad_type] =
            game_manager::getInstance().current_date_sec() + AD_COOLTIMES[in_ad_type].minutes * 60;
        save();
    } else if (in_ad_type != ad::ad_enum::AD_TYPE_ROULETTTE) {
        return false;
    }
    return ad::ad_manager::getInstance().dispatch_refresh_ad_cooltime();
}

double save_data::ad_cooltime_end_sec(int in_ad_type) const {
    return has_stored_cooltime(in_ad_type) ? ad_cooltime_ends_[in_ad_type] : 0;
}

void save_data::need_save_game_mode(int in_mode) {
    // The exchange yields the old mode, so only a real change saves.
    if (std::exchange(need_save_game_mode_, in_mode) != in_mode) save();
}

} // namespace packbound::logic::game

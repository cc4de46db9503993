/*
 * Builds the duel's HUD and passes the fight's values on to it. `ui_scene` makes its seven widgets
 * together when it first joins the screen, and its methods take a set `hud_` as the sign that all
 * of them exist. Names, records and hit point ratios are pushed in from outside, and `hud` hands
 * each to one of two like panels. The opponent's skill button works the other way round: it looks
 * up the unit on the field whenever it needs mana or a cooltime. Between duels `reset` clears the
 * screen, and `monster_skill::make` fits the button to the next opponent.
 */
#include "game/stages/pvp_hero/scene/ui_scene.h"

#include "engine/runtime/numbers.h"
#include "engine/vexel/gauge.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/pvp_hero/game_ui/hud/btn_pause.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::pvp_hero {

namespace {

// The mirror of the hero's skill button.
constexpr engine::point ENEMY_SKILL_PLACE{643, 65};
constexpr double ENEMY_SKILL_GAP = 122;
constexpr engine::point BG_PLACE{0, 29};
constexpr engine::point GAUGE_PLACE{12, 37};
constexpr engine::rect TEXT_BOX{0, 0, 502, 29};
constexpr double TEXT_SIZE = 22;
constexpr double PANEL_X = 366;
constexpr double ENEMY_PANEL_Y = 13;
// Counted from the screen's bottom edge up to the panel's own origin: on a screen 1000 high the
// player's panel stands at y 926.
constexpr double MY_PANEL_ABOVE_BOTTOM = 74;
// The whole panel shrinks by this, its text included: the 502 wide text box takes about 387 on the
// screen.
constexpr double PANEL_SCALE = 0.77;
constexpr std::uint32_t ENEMY_COLOR = 0xFF0000;
constexpr std::uint32_t MY_COLOR = 0xFFFFFF;
constexpr double READY_TEXT_SIZE = 60;
constexpr double READY_ABOVE_CENTER = 60;

} // namespace

character_info::character_info(const engine::texture_atlas* in_atlas) {
    img_bg_ = ui_util::init_img(this, in_atlas, "character_info/bg", BG_PLACE.x, BG_PLACE.y);
    img_gauge_bg_ = ui_util::init_img(this, in_atlas, "character_info/gauge_bg", GAUGE_PLACE.x, GAUGE_PLACE.y);
    // A null atlas still gives a gauge, only one without a texture, so `set_hp_ratio` always has a
    // bar to set.
    gauge_ = add_child(engine::make<engine::gauge>(in_atlas ? in_atlas->get_texture("character_info/gauge") : nullptr));
    gauge_->set_position(GAUGE_PLACE.x, GAUGE_PLACE.y);
    // One line: a long name is set smaller rather than running on out of its box.
    txt_ = ui_util::init_text(this, TEXT_BOX.x, TEXT_BOX.y, TEXT_BOX.width, TEXT_BOX.height, TEXT_SIZE, MY_COLOR,
                              font_finder::string_font_vexel());
    txt_->set_word_wrap(false);
}

void character_info::set_info(const std::string& in_name, int in_level, int in_win, int in_lose) {
    txt_->set_text(lang_text(lang_enum::TXT_PVP_STAT, in_name, in_level, in_win, in_lose));
}

// A ratio outside the bar's range is cut to its nearer end: 1.2 shows as full, -0.1 as empty.
void character_info::set_hp_ratio(double in_ratio) { gauge_->set_ratio(std::clamp(in_ratio, 0.0, 1.0)); }

void character_info::reset() {
    txt_->set_text("");
    set_hp_ratio(1);
}

void character_info::on_dispose() {
    img_bg_ = kit::clear(img_bg_);
    img_gauge_bg_ = kit::clear(img_gauge_bg_);
    gauge_ = kit::clear(gauge_);
    txt_ = ui_util::clear_text(txt_);
    sprite::on_dispose();
}

void character_info::color(std::uint32_t in_color) { txt_->set_color(in_color); }

} // namespace packbound::stages::pvp_hero

namespace packbound::stages::pvp_hero {

hud::hud(const engine::texture_atlas* in_atlas) {
    // In the top left corner.
    btn_pause_ = add_child(engine::make<game_ui::hud::btn_pause>());
    // Both panels come from this one mould and differ only in height and line colour, so a change
    // here reaches both.
    const auto add_panel = [this, in_atlas](double in_y, std::uint32_t in_color) {
        character_info* const panel = add_child(engine::make<character_info>(in_atlas));
        panel->set_position(PANEL_X, in_y);
        panel->set_scale(PANEL_SCALE);
        panel->color(in_color);
        return panel;
    };
    enemy_ = add_panel(ENEMY_PANEL_Y, ENEMY_COLOR);
    my_ = add_panel(enums::HEIGHT() - MY_PANEL_ABOVE_BOTTOM, MY_COLOR);
}

void hud::on_dispose() {
    btn_pause_ = kit::clear(btn_pause_);
    enemy_ = kit::clear(enemy_);
    my_ = kit::clear(my_);
    ui_sprite::on_dispose();
}

bool hud::reset() {
    if (!my_ || !enemy_) return false;
    // Until the opponent is known its panel names a plain hero; the player's shows the hero and its record.
    enemy_->set_hp_ratio(1);
    enemy_->set_info(lang_text(lang_enum::TXT_HERO), 1, 0, 0);
    const auto* const set = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
    // Without a current full set there is no record to read. The player's panel then keeps its
    // line and bar as they were, while the opponent's has already been put back.
    if (!set) return true;
    const auto& record = set->pvp_data().pvp_ranking_data();
    my_->set_hp_ratio(1);
    my_->set_info(logic::user::user_data::getInstance().platform_user_name(), obj::hero_manager::getInstance().level(),
                  record.win, record.lose);
    return true;
}

bool hud::hp_refresh_my(double in_ratio) {
    // The constructor makes both panels, so this is null only once `on_dispose` has run; false
    // tells the caller that nothing was changed. The three setters below follow the same rule.
    if (!my_) return false;
    my_->set_hp_ratio(in_ratio);
    return true;
}

bool hud::hp_refresh_enemy(double in_ratio) {
    if (!enemy_) return false;
    enemy_->set_hp_ratio(in_ratio);
    return true;
}

bool hud::character_info_set_my(const std::string& in_name, int in_level, int in_win, int in_lose) {
    if (!my_) return false;
    my_->set_info(in_name, in_level, in_win, in_lose);
    return true;
}

bool hud::character_info_set_enemy(const std::string& in_name, int in_level, int in_win, int in_lose) {
    if (!enemy_) return false;
    enemy_->set_info(in_name, in_level, in_win, in_lose);
    return true;
}

ready_time::ready_time() {
    txt_ = stages::game_ui::add_bitmap_text(this, {0, 0, SIZE, SIZE}, READY_TEXT_SIZE, font_finder::floor_font());
    // The box is centred, then raised by 60: on a screen 1000 high its top lies at (1000 - 250) /
    // 2 - 60 = 315.
    set_position((enums::WIDTH() - SIZE) / 2, (enums::HEIGHT() - SIZE) / 2 - READY_ABOVE_CENTER);
}

void ready_time::time(int in_seconds) { txt_->set_text(std::to_string(in_seconds)); }

void ready_time::on_dispose() {
    txt_ = ui_util::clear_text(txt_);
    ui_sprite::on_dispose();
}

namespace {

/// The opponent on the field, if it stands there.
const obj::unit::unit* opponent() {
    // Looked up afresh on each call. The button is made before the monster is and may outlast it,
    // so a kept pointer could go stale.
    const obj::monster_list* const monsters = game_manager::getInstance().monster_list.get();
    return monsters ? monsters->get_item_using_index(obj::monster_enum::INDEX_VARID) : nullptr;
}

} // namespace

bool monster_skill_item::start_cooltime(bool in_is_half) {
    // The opponent's own cooltime, after what its gear takes off.
    const obj::unit::unit* const enemy = opponent();
    // A missing opponent counts as -1 and is turned away with any other negative cooltime; 0 still
    // goes on to `run_cooltime`.
    const int seconds = enemy ? enemy->skill_cooltime() : -1;
    if (seconds < 0) return false;
    return run_cooltime(*this, seconds, in_is_half);
}

bool monster_skill_item::refresh(bool in_is_skill_enable_state) {
    // Neither an icon not yet loaded nor an opponent gone from the field changes the button.
    const obj::unit::unit* const enemy = opponent();
    if (!btn_ || !enemy) return false;
    const auto* const row = logic::skill::data::local_data::getInstance().get_data_using_index(index());
    const bool has_mana = row && enemy->mp() >= row->need_mp();
    // Three things must hold at once: the caller allows it, the mana covers the need and the
    // cooltime has run out. With 50 mana against a need of 50 the button is enabled. A skill
    // without a row in the table stays disabled.
    enabled(in_is_skill_enable_state && has_mana && cooltime_ <= 0);
    // True says that the button's state was worked out, not that the skill can be used.
    return true;
}

bool monster_skill_item::update(double in_elapsed_time) { return skill_item_abstract::update(in_elapsed_time); }

bool monster_skill::make(int in_skill_index) {
    // The last opponent's button goes first, whether or not a new one follows, so it cannot stay
    // on beside an opponent without a skill.
    clear_item_vec(false);
    // The row has to exist before its size is read for the new button's place.
    if (!item_vec_) item_vec_.emplace();
    const auto* const row = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    // An opponent without a skill is an ordinary case, hence true with an empty row.
    if (in_skill_index == -1 || !row) return true;
    monster_skill_item* const item = add_child(engine::make<monster_skill_item>(in_skill_index, row->icon_file_path()));
    // The place is counted from the buttons already in the row, so the new one joins the row only
    // afterwards. In an empty row it stands at y 65 + 122 * 0 = 65; counted after joining, it
    // would slip down to 187.
    item->set_position(ENEMY_SKILL_PLACE.x,
                       ENEMY_SKILL_PLACE.y + ENEMY_SKILL_GAP * static_cast<double>(item_vec_->size()));
    item_vec_->emplace_back(item);
    return true;
}

} // namespace packbound::stages::pvp_hero

namespace packbound::stages::pvp_hero::scene {

// Only the wish to build is noted here. Until the scene has joined the screen the widget getters
// give null, and callers that may come earlier have to allow for it.
void ui_scene::made() { kit::on_first_joining(this, {this, &ui_scene::init}); }

// From the bottom: the panels, the hero's skill, the opponent's, the countdown, the title, the win word and the lose
// word.
void ui_scene::init() {
    hud_ = add_child(engine::make<pvp_hero::hud>(atlas_));
    skill_ = add_child(engine::make<stages::game_ui::skill>());
    monster_skill_ = add_child(engine::make<pvp_hero::monster_skill>());
    ready_time_ = add_child(engine::make<pvp_hero::ready_time>());
    title_ = add_child(engine::make<game_ui::word::title>(atlas_));
    // The win word stays until the next duel; the lose word fades out by itself.
    result_win_ = add_child(engine::make<stages::game_ui::result_win>());
    result_win_->is_auto_hide(false);
    result_fail_ = add_child(engine::make<game_ui::word::result_fail>());
}

void ui_scene::on_dispose() {
    hud_ = kit::clear(hud_);
    skill_ = kit::clear(skill_);
    monster_skill_ = kit::clear(monster_skill_);
    ready_time_ = kit::clear(ready_time_);
    title_ = kit::clear(title_);
    result_win_ = kit::clear(result_win_);
    result_fail_ = kit::clear(result_fail_);
    // The atlas belongs to the stage. Only the plain pointer is dropped here, after the widgets
    // that were made from it.
    atlas_ = nullptr;
    sprite::on_dispose();
}

void ui_scene::set_visible_ui(bool in_visible) {
    if (!hud_) return;
    // The words come up only through their own `show`: they follow the flag out alone.
    for (ui_sprite* const widget : std::initializer_list<ui_sprite*>{hud_, skill_, monster_skill_, ready_time_, title_,
                                                                     result_win_, result_fail_})
        widget->set_visible(in_visible);
}

bool ui_scene::update(double in_elapsed_time, bool in_need_update_cooltime) {
    if (!hud_) return false;
    // Standing cooltimes are no failure: the answer is true although nothing has been ticked.
    if (!in_need_update_cooltime) return true;
    skill_->update(in_elapsed_time);
    monster_skill_->update(in_elapsed_time);
    return true;
}

bool ui_scene::reset() {
    if (!hud_) return false;
    skill_->reset(false);
    // The opponent's button comes back only with the next opponent.
    monster_skill_->reset(false);
    result_win_->hide();
    result_fail_->hide();
    title_->hide();
    ready_time_->hide();
    // The panels' own answer is not passed on: once built, the scene reports true.
    hud_->reset();
    return true;
}

} // namespace packbound::stages::pvp_hero::scene

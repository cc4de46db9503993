#include "game/stages/test/stage_test.h"
#include "game/common_lib/layer/layer_enum.h"
#include "game/common_lib/layer/layer_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/kinemo/world_clock.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/save_data.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/skill_obj/skill_obj_list.h"
#include "game/stages/game/character/character_layer.h"
#include "game/stages/game/scene/effect_scene.h"
#include "game/stages/test/controller/controller_abstract.h"

namespace packbound::stages::test {

namespace {

namespace full_set = logic::dress::full_set;
using controller::controller_abstract;

constexpr engine::rect LEVEL_LABEL_BOX{500, 16, 150, 40};
constexpr engine::rect LEVEL_INPUT_BOX{656, 20, 96, 32};
constexpr int LEVEL_MAX_CHARS = 4;
constexpr engine::point BATTLE_PLACE{652, 84};
constexpr engine::point RESET_PLACE{652, 172};
constexpr double TEAM_PANEL_ABOVE_BOTTOM = 400;
constexpr double RETURN_SECONDS = 1;

void send_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.return_home(RETURN_SECONDS);
    in_unit.set_position(in_unit.home_x(), in_unit.home_y());
}

void walk_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.return_home(RETURN_SECONDS);
}

void place_home(obj::unit::unit& in_unit) { in_unit.set_position(in_unit.home_x(), in_unit.home_y()); }

void reset_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.set_position(in_unit.home_x(), in_unit.home_y());
}

void start_moving(obj::unit::unit& in_unit) { in_unit.start_move(); }

void heal_fully(obj::unit::unit& in_unit) {
    in_unit.stat().hp = in_unit.stat().max_hp;
    in_unit.refresh_hp_gauge();
}

void sort_units() { game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL); }

} // namespace

void stage_test::show() {
    if (check_loading()) return;
    add_event();
    logic::game::save_data::getInstance().game_speed_type(game_enum::GAME_SPEED_TYPE_2X);
    set_visible(true);
    if (level_input_) level_input_->set_visible(!is_battle_ing_);
}

void stage_test::hide() {
    game_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().vexel_root()->remove_event_listeners(this);
    // Left before its picture came, the sandbox has none of these yet.
    engine::event_dispatcher* const heard[] = {monster_list_.get(), bullet_list_.get(), monster_controller_.get(),
                                               character_controller_.get()};
    for (engine::event_dispatcher* const source : heard)
        if (source) source->remove_event_listeners(this);
    obj::bullet_manager::getInstance().remove_event_listeners(this);
    obj::skill_obj_manager::getInstance().remove_event_listeners(this);
    // The field lies over the display, not in the stage: it would stay over the next stage.
    if (level_input_) level_input_->set_visible(false);
    stage_abstract::hide();
}

void stage_test::on_dispose() {
    level_input_.dispose_and_reset();
    monster_list_.dispose_and_reset();
    pet_list_.dispose_and_reset();
    stage_abstract::on_dispose();
}

// The fighters' gauges and effects come from the battle's atlases.
void stage_test::init() {
    image_manager& images = image_manager::getInstance();
    if (images.init_game()) return load_background();
    images.add_event_listener(image_manager::EVENT_COMPLETE_LOAD, this, &stage_test::load_background);
}

void stage_test::load_background() {
    image_manager::getInstance().remove_event_listeners(this);
    file_loader::getInstance().load_img(img_path("full_img/game/2.jpg"), {this, &stage_test::init_contents},
                                        {this, [this](const std::string& in_url) { init_contents(in_url, nullptr); }},
                                        true);
}

void stage_test::init_contents(const std::string&, engine::texture* in_background) {
    img_bg_ = ui_util::init_img_using_texture(this, in_background);
    if (img_bg_) img_bg_->set_scale(std::max(1.0, enums::HEIGHT() / img_bg_->height()));
    character_layer_ = add_child(engine::make<character_layer>());
    character_layer_->reset();
    monster_list_ = engine::make<obj::monster_list>(character_layer_);
    pet_list_ = engine::make<obj::pet_list>(character_layer_, false);
    replace_hero(full_set::full_set_enum::TYPE_NORMAL);
    bullet_list_ = add_child(engine::make<obj::bullet_list>());
    skill_obj_list_ = add_child(engine::make<obj::skill_obj_list>());
    register_units();
    pet_list_->refresh_pos(true);
    reset_home(*hero_);
    init_controls();
    effect_scene_ = add_child(engine::make<effect_scene>());
    complete_load();
    show();
}

void stage_test::init_controls() {
    txt_level_ =
        kit::add_text(this, LEVEL_LABEL_BOX, "레벨 선택 : ", {theme::SIZE_BODY, theme::LIGHT}, text_align_enum::RIGHT);
    const engine::text_format format{.font = {}, .size = theme::SIZE_CAPTION, .color = theme::LIGHT};
    // A field of its own over the display, on the first classic layer.
    level_input_ = engine::make<engine::text_input>(LEVEL_INPUT_BOX.width, LEVEL_INPUT_BOX.height, format);
    common_lib::layer::layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, level_input_);
    level_input_->set_position(LEVEL_INPUT_BOX.x, LEVEL_INPUT_BOX.y);
    level_input_->set_max_chars(LEVEL_MAX_CHARS);
    level_input_->set_text("1");

    btn_battle_ = controller::add_circle_button(
        this, "전투", {this, [this] { is_battle_ing_ ? stop_battle() : start_battle(); }}, BATTLE_PLACE);
    const auto clear_field = [this] {
        pet_list_->clear_items(false);
        monster_list_->clear_items(false);
        pet_list_->refresh_pos(true);
        reset_home(*hero_);
    };
    btn_reset_ = controller::add_circle_button(this, "리셋", {this, clear_field}, RESET_PLACE);

    monster_controller_ = add_child(engine::make<controller::monster_controller>());
    character_controller_ = add_child(engine::make<controller::character_controller>());
    character_controller_->set_y(enums::HEIGHT() - TEAM_PANEL_ABOVE_BOTTOM);
}

// A battle hides both panels, the level's label and input and the reset button; the battle button stays.
void stage_test::set_visible_controls(bool in_visible) {
    engine::display_object* const controls[] = {monster_controller_.get(), character_controller_.get(),
                                                txt_level_.get(), level_input_.get(), btn_reset_.get()};
    for (engine::display_object* const control : controls)
        if (control) control->set_visible(in_visible);
}

void stage_test::listen_to_panel(engine::event_dispatcher* in_panel,
                                 const std::function<void(void (*)(obj::unit::unit&))>& in_each) {
    using action = void (*)(obj::unit::unit&);
    const std::pair<const engine::event<>*, action> ACTIONS[] = {
        {&controller_abstract::EVENT_IDLE, [](obj::unit::unit& in_unit) { in_unit.ani_idle(); }},
        {&controller_abstract::EVENT_ATTACK, [](obj::unit::unit& in_unit) { in_unit.ani_attack_start(); }},
        {&controller_abstract::EVENT_SKILL, [](obj::unit::unit& in_unit) { in_unit.set_skill_state(); }},
        {&controller_abstract::EVENT_HURT,
         [](obj::unit::unit& in_unit) { in_unit.ani_hurt(false, obj::unit_enum::DAMAGE_TYPE_CRITICAL); }},
    };
    for (const auto& [heard, act] : ACTIONS)
        in_panel->add_event_listener(*heard, this, [in_each, act = act] { in_each(act); });
}

// The panels, the choice of a unit, the field's own events, then the frame.
void stage_test::add_event() {
    listen_to_panel(monster_controller_.get(),
                    [this](void (*in_action)(obj::unit::unit&)) { for_each_unit(*monster_list_, in_action); });
    listen_to_panel(character_controller_.get(), [this](void (*in_action)(obj::unit::unit&)) {
        in_action(*hero_);
        for_each_unit(*pet_list_, in_action);
    });
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CHARACTER_SELECT, this, &stage_test::on_select);
    monster_list_->add_event_listener(obj::monster_list::EVENT_ALL_MONSTER_LOADED, this, &stage_test::place_monsters);
    bullet_list_->add_event_listener(
        obj::bullet_list::EVENT_HURT_TARGET, this,
        [](const obj::bullet_obj_data& in_bullet) { obj::bullet_manager::getInstance().attack(in_bullet); });
    obj::bullet_manager::getInstance().add_event_listener(
        obj::bullet_manager::EVENT_MAKE_BULLET, this,
        [this](const obj::bullet_obj_data& in_bullet) { bullet_list_->make_item(in_bullet); });
    obj::skill_obj_manager::getInstance().add_event_listener(
        obj::skill_obj_manager::EVENT_MAKE_SKILL, this,
        [this](const obj::skill_obj_data& in_cast) { skill_obj_list_->make_item(in_cast); });
    game_manager::getInstance().vexel_root()->add_event_listener(engine::ENTER_FRAME, this, &stage_test::on_frame);
}

void stage_test::on_frame() {
    const double elapsed = game_manager::getInstance().elapsed_time();
    if (elapsed == 0) return;
    const auto& settings = logic::game::save_data::getInstance();
    const double scaled = elapsed * settings.game_speed();
    bullet_list_->update(scaled);
    pet_list_->update(scaled, is_battle_ing_);
    monster_list_->update(scaled, is_battle_ing_);
    hero_->update(scaled, is_battle_ing_);
    const bool has_team_fallen = !pet_list_->is_exist() && hero_->is_dead();
    if (is_battle_ing_ && (has_team_fallen || !monster_list_->is_exist())) stop_battle();
    engine::kinemo::world_clock::getInstance().advance_time(elapsed * settings.game_speed_kinemo());
}

void stage_test::start_battle() {
    is_battle_ing_ = true;
    // Everyone sets off, then everyone is at full strength.
    for (void (*const step)(obj::unit::unit&) : {start_moving, heal_fully}) {
        step(*hero_);
        for_each_unit(*pet_list_, step);
        for_each_unit(*monster_list_, step);
    }
    set_visible_controls(false);
}

void stage_test::stop_battle() {
    is_battle_ing_ = false;
    send_home(*hero_);
    for_each_unit(*pet_list_, send_home);
    place_monsters();
    bullet_list_->reset();
    set_visible_controls(true);
}

void stage_test::on_select(const character_id& in_unit) {
    if (in_unit.type == controller_abstract::TYPE_MONSTER) return add_monster(in_unit.index);
    if (in_unit.type == controller_abstract::TYPE_HERO) {
        replace_hero(in_unit.index);
        register_units();
    } else {
        add_pet(in_unit.index);
    }
    place_team();
}

void stage_test::add_monster(int in_index) {
    const std::string& text = level_input_->text();
    const int level = text.empty() ? 0 : engine::to_int(engine::round(engine::parse_number(text, 1)));
    if (monster_list_->reserve_item_to_make(in_index, level, obj::monster_enum::TYPE_NORMAL, nullptr))
        monster_list_->make_reserved_item();
}

void stage_test::add_pet(int in_index) {
    const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(in_index);
    if (!row) return;
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    if (!pets.get_item(in_index)) pets.add_item(*row, false);
    pets.get_item(in_index)->refresh_stat();
    pet_list_->make_item(in_index);
}

void stage_test::replace_hero(int in_full_set_index) {
    hero_.dispose_and_reset();
    full_set::full_set_info_manager::getInstance().add_item(in_full_set_index, false);
    full_set::full_set_manager::getInstance().set_current_full_set(in_full_set_index, false, false, false);
    hero_ = character_layer_->add_child(engine::make<obj::hero::hero>(false));
    reset_home(*hero_);
}

void stage_test::register_units() {
    game_manager& game = game_manager::getInstance();
    game.hero = hero_;
    game.pet_list = pet_list_;
    game.monster_list = monster_list_;
}

void stage_test::place_team() {
    pet_list_->refresh_pos(true);
    for_each_unit(*pet_list_, send_home);
    reset_home(*hero_);
    sort_units();
}

void stage_test::place_monsters() {
    monster_list_->refresh_pos(true);
    // The gauges come back before the monsters stand at their homes.
    for_each_unit(*monster_list_, walk_home);
    monster_list_->show_hp_gauge();
    for_each_unit(*monster_list_, place_home);
    sort_units();
}

} // namespace packbound::stages::test

/*
 * Runs a sandbox field on which chosen units can be animated or sent into battle. Loading goes
 * from the atlases to the background picture, then to the building of the field, which ends by
 * showing the stage. From then on panel events, unit choices, bullets, skills and frames arrive
 * through listeners that show adds and hide removes, so the two must stay in step. A static battle
 * flag is shared by the button, the frame step and the controls' visibility. The game manager also
 * holds the current hero and lists, and must be told again whenever the hero is replaced.
 */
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

#include <functional>

namespace packbound::stages::test {

namespace {

namespace full_set = logic::dress::full_set;
using controller::controller_abstract;

// The label ends at 500 + 150 = 650, six units before the input. Both are centred on y 36: 16 + 20
// here, 20 + 16 there.
constexpr engine::rect LEVEL_LABEL_BOX{500, 16, 150, 40};
constexpr engine::rect LEVEL_INPUT_BOX{656, 20, 96, 32};
// In plain digits this allows levels up to 9999.
constexpr int LEVEL_MAX_CHARS = 4;
// The two buttons stand 172 - 84 = 88 apart, so rings 64 high leave a gap of 24.
constexpr engine::point BATTLE_PLACE{652, 84};
constexpr engine::point RESET_PLACE{652, 172};
constexpr double RETURN_SECONDS = 1;

// The position is set after return_home, so the unit stands at home at once instead of after the
// second that the way back is given.
void send_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.return_home(RETURN_SECONDS);
    in_unit.set_position(in_unit.home_x(), in_unit.home_y());
}

// Unlike send_home, this leaves the unit where it is; place_monsters moves it with place_home
// afterwards.
void walk_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.return_home(RETURN_SECONDS);
}

void place_home(obj::unit::unit& in_unit) { in_unit.set_position(in_unit.home_x(), in_unit.home_y()); }

// Puts the unit home without starting a return, for a hero that is new or a field that is being
// cleared.
void reset_home(obj::unit::unit& in_unit) {
    in_unit.reset();
    in_unit.set_position(in_unit.home_x(), in_unit.home_y());
}

void start_moving(obj::unit::unit& in_unit) { in_unit.start_move(); }

// The health is written straight into the stats, so the gauge has to be refreshed by hand. A unit
// at 120 of 500 goes back to 500.
void heal_fully(obj::unit::unit& in_unit) {
    in_unit.stat().hp = in_unit.stat().max_hp;
    in_unit.refresh_hp_gauge();
}

void sort_units() { game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL); }

} // namespace

// The stage's working steps as static functions. They keep nothing here: everything lives in the
// stage that is passed in, apart from the static battle flag and the game's managers.
struct field_steps {
    // The background, then the field, its fighters, the controls and the effects, as the picture arrives.
    static void load_background(stage_test& in_stage) {
        // When the atlases were awaited, this runs from their listener. Removing it keeps a later
        // completion from building the field a second time.
        image_manager::getInstance().remove_event_listeners(&in_stage);
        // Both outcomes lead to build: if the picture fails, the field is made with a null
        // background texture.
        file_loader::getInstance().load_img(
            img_path("full_img/game/2.jpg"),
            {&in_stage,
             [&in_stage](const std::string&, engine::texture* in_background) { build(in_stage, in_background); }},
            {&in_stage, [&in_stage](const std::string&) { build(in_stage, nullptr); }}, true);
    }

    // The order matters twice. Later children lie over earlier ones, so the effects come last, and
    // each step uses what the steps before it made: the lists need the character layer, and
    // registering needs the hero and both lists.
    static void build(stage_test& in_stage, engine::texture* in_background) {
        stage_test& s = in_stage;
        s.img_bg_ = ui_util::init_img_using_texture(&s, in_background);
        s.character_layer_ = s.add_child(engine::make<character_layer>());
        s.character_layer_->reset();
        s.monster_list_ = engine::make<obj::monster_list>(s.character_layer_);
        s.pet_list_ = engine::make<obj::pet_list>(s.character_layer_, false);
        // The first hero takes the same path as a later choice; at this point there is no earlier
        // hero to dispose of.
        replace_hero(s, full_set::full_set_enum::TYPE_NORMAL);
        s.bullet_list_ = s.add_child(engine::make<obj::bullet_list>());
        s.skill_obj_list_ = s.add_child(engine::make<obj::skill_obj_list>());
        register_units(s);
        s.pet_list_->refresh_pos(true);
        reset_home(*s.hero_);

        s.txt_level_ = kit::add_text(&s, LEVEL_LABEL_BOX, "레벨 선택 : ", {theme::SIZE_BODY, theme::LIGHT},
                                     text_align_enum::RIGHT);
        const engine::text_format format{.font = {}, .size = theme::SIZE_CAPTION, .color = theme::LIGHT};
        // A field of its own over the display, on the first classic layer.
        s.level_input_ = engine::make<engine::text_input>(LEVEL_INPUT_BOX.width, LEVEL_INPUT_BOX.height, format);
        // The input goes to the popup layer and is no child of the stage, so hiding or disposing
        // of the stage does not reach it. That is why hide and on_dispose name it separately.
        common_lib::layer::layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, s.level_input_);
        s.level_input_->set_position(LEVEL_INPUT_BOX.x, LEVEL_INPUT_BOX.y);
        s.level_input_->set_max_chars(LEVEL_MAX_CHARS);
        s.level_input_->set_text("1");
        // The flag is read at each press, not when the button is made, so the one button both
        // starts and stops a battle.
        s.btn_battle_ = controller::add_circle_button(
            &s, "전투", {&s, [&s] { stage_test::is_battle_ing_ ? stop_battle(s) : start_battle(s); }}, BATTLE_PLACE);
        // Empties both lists but keeps the hero, who is only reset to his home. The button is
        // hidden during a battle, so this runs between battles.
        const auto clear_field = [&s] {
            s.pet_list_->clear_items(false);
            s.monster_list_->clear_items(false);
            s.pet_list_->refresh_pos(true);
            reset_home(*s.hero_);
        };
        s.btn_reset_ = controller::add_circle_button(&s, "리셋", {&s, clear_field}, RESET_PLACE);
        s.monster_controller_ = s.add_child(engine::make<controller::monster_controller>());
        s.character_controller_ = s.add_child(engine::make<controller::character_controller>());

        s.effect_scene_ = s.add_child(engine::make<effect_scene>());
        // Loading has to be complete before show is called, because show returns early while
        // check_loading holds.
        s.complete_load();
        s.show();
    }

    // A battle hides both panels, the level's label and input and the reset button; the battle button stays.
    static void set_visible_controls(stage_test& in_stage, bool in_visible) {
        // The input is listed with the stage's own children because it has to disappear along with
        // them.
        engine::display_object* const controls[] = {in_stage.monster_controller_.get(),
                                                    in_stage.character_controller_.get(), in_stage.txt_level_.get(),
                                                    in_stage.level_input_.get(), in_stage.btn_reset_.get()};
        for (engine::display_object* const control : controls)
            if (control) control->set_visible(in_visible);
    }

    /// Plays a panel's animation on the units that it stands for.
    static void listen_to_panel(stage_test& in_stage, engine::event_dispatcher* in_panel,
                                const std::function<void(void (*)(obj::unit::unit&))>& in_each) {
        using action = void (*)(obj::unit::unit&);
        // The lambdas capture nothing, so they convert to plain function pointers, the form that
        // in_each takes.
        const std::pair<const engine::event<>*, action> ACTIONS[] = {
            {&controller_abstract::EVENT_IDLE, [](obj::unit::unit& in_unit) { in_unit.ani_idle(); }},
            {&controller_abstract::EVENT_ATTACK, [](obj::unit::unit& in_unit) { in_unit.ani_attack_start(); }},
            {&controller_abstract::EVENT_SKILL, [](obj::unit::unit& in_unit) { in_unit.set_skill_state(); }},
            {&controller_abstract::EVENT_HURT,
             [](obj::unit::unit& in_unit) { in_unit.ani_hurt(false, obj::unit_enum::DAMAGE_TYPE_CRITICAL); }},
        };
        // Each listener keeps its own copies of in_each and act, since this table is gone by the
        // time a button is pressed.
        for (const auto& [heard, act] : ACTIONS)
            in_panel->add_event_listener(*heard, &in_stage, [in_each, act = act] { in_each(act); });
    }

    static void on_frame(stage_test& in_stage) {
        stage_test& s = in_stage;
        // A frame without elapsed time changes nothing, and skips the check for the battle's end
        // as well.
        const double elapsed = game_manager::getInstance().elapsed_time();
        if (elapsed == 0) return;
        const auto& settings = logic::game::save_data::getInstance();
        // The units and the animation clock have separate speed factors. With a game speed of 2, a
        // frame of 0.016 moves the units by 0.032, while the clock below multiplies the unscaled
        // 0.016 by its own factor.
        const double scaled = elapsed * settings.game_speed();
        s.bullet_list_->update(scaled);
        s.pet_list_->update(scaled, stage_test::is_battle_ing_);
        s.monster_list_->update(scaled, stage_test::is_battle_ing_);
        s.hero_->update(scaled, stage_test::is_battle_ing_);
        // Looked at after all updates, so it judges the state that this frame produced. The hero's
        // death alone does not lose: while the pet list still reports a pet, the battle goes on. A
        // battle begun while the monster list reports none stops at its first frame with elapsed
        // time.
        const bool has_team_fallen = !s.pet_list_->is_exist() && s.hero_->is_dead();
        if (stage_test::is_battle_ing_ && (has_team_fallen || !s.monster_list_->is_exist())) stop_battle(s);
        // The clock advances outside a battle too, so that the animations asked for by the panels
        // can play.
        engine::kinemo::world_clock::getInstance().advance_time(elapsed * settings.game_speed_kinemo());
    }

    static void start_battle(stage_test& in_stage) {
        stage_test::is_battle_ing_ = true;
        // Everyone sets off, then everyone is at full strength.
        for (void (*const step)(obj::unit::unit&) : {start_moving, heal_fully}) {
            // The hero belongs to neither list, so each step is applied to him separately.
            step(*in_stage.hero_);
            for_each_unit(*in_stage.pet_list_, step);
            for_each_unit(*in_stage.monster_list_, step);
        }
        // With both panels hidden, no unit can be added or hero swapped from them until
        // stop_battle shows them again.
        set_visible_controls(in_stage, false);
    }

    // Reached from the battle button and from on_frame when a side has fallen. The flag falls
    // first, then everyone goes home.
    static void stop_battle(stage_test& in_stage) {
        stage_test::is_battle_ing_ = false;
        send_home(*in_stage.hero_);
        for_each_unit(*in_stage.pet_list_, send_home);
        // The monsters do not go through send_home, because their gauges must be shown between the
        // reset and the placing.
        place_monsters(in_stage);
        // Bullets left over would go on being updated, since on_frame updates them outside a
        // battle as well.
        in_stage.bullet_list_->reset();
        set_visible_controls(in_stage, true);
    }

    // Handles a press in either panel; the type in the id tells which table the index belongs to.
    static void on_select(stage_test& in_stage, const character_id& in_unit) {
        stage_test& s = in_stage;
        if (in_unit.type == controller_abstract::TYPE_MONSTER) {
            const std::string& text = s.level_input_->text();
            // An empty field gives level 0, and a fraction is rounded: 2.6 becomes 3.
            const int level = text.empty() ? 0 : engine::to_int(engine::round(engine::parse_number(text, 1)));
            if (s.monster_list_->reserve_item_to_make(in_unit.index, level, obj::monster_enum::TYPE_NORMAL, nullptr))
                s.monster_list_->make_reserved_item();
            // The team is left alone here. The new monster gets its place later, when the list
            // reports that all monsters are loaded and place_monsters runs.
            return;
        }
        if (in_unit.type == controller_abstract::TYPE_HERO) {
            replace_hero(s, in_unit.index);
            // The game manager still refers to the hero just disposed of, so the new one has to be
            // registered at once.
            register_units(s);
        } else if (const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(in_unit.index)) {
            obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
            // A pet without an info item gets one first, because its stats are refreshed on that
            // item before the pet is made.
            if (!pets.get_item(in_unit.index)) pets.add_item(*row, false);
            pets.get_item(in_unit.index)->refresh_stat();
            s.pet_list_->make_item(in_unit.index);
        }
        // The team in its rows, each at home, whether or not a pet joined.
        s.pet_list_->refresh_pos(true);
        for_each_unit(*s.pet_list_, send_home);
        // The hero goes home after a pet choice as well, so the whole team starts from its places.
        reset_home(*s.hero_);
        sort_units();
    }

    // The caller must register the units afterwards, since this changes only the stage's own hero.
    static void replace_hero(stage_test& in_stage, int in_full_set_index) {
        in_stage.hero_.dispose_and_reset();
        full_set::full_set_info_manager::getInstance().add_item(in_full_set_index, false);
        // The new hero is not handed the index, so the chosen set has to be current before he is
        // made.
        full_set::full_set_manager::getInstance().set_current_full_set(in_full_set_index, false, false, false);
        in_stage.hero_ = in_stage.character_layer_->add_child(engine::make<obj::hero::hero>(false));
        reset_home(*in_stage.hero_);
    }

    /// Tells the game which hero and lists fight here.
    static void register_units(stage_test& in_stage) {
        // Needed after the first build and after each change of hero; the lists stay the same
        // objects through a change.
        game_manager& game = game_manager::getInstance();
        game.hero = in_stage.hero_;
        game.pet_list = in_stage.pet_list_;
        game.monster_list = in_stage.monster_list_;
    }

    /// The monsters in their rows, each at home.
    static void place_monsters(stage_test& in_stage) {
        // Runs when all monsters have loaded and at the end of a battle. The rows are refreshed
        // first, as the steps below send each monster to its home.
        in_stage.monster_list_->refresh_pos(true);
        // The gauges come back before the monsters stand at their homes.
        for_each_unit(*in_stage.monster_list_, walk_home);
        in_stage.monster_list_->show_hp_gauge();
        for_each_unit(*in_stage.monster_list_, place_home);
        // The sort is asked for last, when each monster has its final position.
        sort_units();
    }
};

void stage_test::show() {
    // A show that comes while the field is still loading adds no listeners; build calls show again
    // once loading is complete.
    if (check_loading()) return;
    // The panels, the choice of a unit, the field's own events, then the frame.
    field_steps::listen_to_panel(*this, monster_controller_.get(), [this](void (*in_action)(obj::unit::unit&)) {
        for_each_unit(*monster_list_, in_action);
    });
    field_steps::listen_to_panel(*this, character_controller_.get(), [this](void (*in_action)(obj::unit::unit&)) {
        // This panel stands for the whole team, so the hero acts together with every pet.
        in_action(*hero_);
        for_each_unit(*pet_list_, in_action);
    });
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_CHARACTER_SELECT, this,
        [this](const character_id& in_unit) { field_steps::on_select(*this, in_unit); });
    // Monsters are made without being placed, so this event is what puts them in their rows.
    monster_list_->add_event_listener(obj::monster_list::EVENT_ALL_MONSTER_LOADED, this,
                                      [this] { field_steps::place_monsters(*this); });
    bullet_list_->add_event_listener(
        obj::bullet_list::EVENT_HURT_TARGET, this,
        [](const obj::bullet_obj_data& in_bullet) { obj::bullet_manager::getInstance().attack(in_bullet); });
    // A shot makes a round trip: the manager announces the bullet, the list makes and moves it,
    // and the list's hit event above brings it back to the manager to strike.
    obj::bullet_manager::getInstance().add_event_listener(
        obj::bullet_manager::EVENT_MAKE_BULLET, this,
        [this](const obj::bullet_obj_data& in_bullet) { bullet_list_->make_item(in_bullet); });
    obj::skill_obj_manager::getInstance().add_event_listener(
        obj::skill_obj_manager::EVENT_MAKE_SKILL, this,
        [this](const obj::skill_obj_data& in_cast) { skill_obj_list_->make_item(in_cast); });
    // Every listener in this method is added with this stage as its owner. One added on a further
    // dispatcher needs its removal in hide, or the next show would add it twice.
    game_manager::getInstance().vexel_root()->add_event_listener(engine::ENTER_FRAME, this,
                                                                 [this] { field_steps::on_frame(*this); });
    logic::game::save_data::getInstance().game_speed_type(game_enum::GAME_SPEED_TYPE_2X);
    set_visible(true);
    // Hiding does not end a battle, so the stage can return with the flag still up. The level
    // input then has to stay hidden with the other controls.
    if (level_input_) level_input_->set_visible(!is_battle_ing_);
}

void stage_test::hide() {
    // The removal goes by owner, so one call for each dispatcher is enough, however many events
    // were heard there.
    game_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().vexel_root()->remove_event_listeners(this);
    // Left before its picture came, the sandbox has none of these yet.
    engine::event_dispatcher* const heard[] = {monster_list_.get(), bullet_list_.get(), monster_controller_.get(),
                                               character_controller_.get()};
    for (engine::event_dispatcher* const source : heard)
        if (source) source->remove_event_listeners(this);
    // The two managers are shared and outlast this stage's field, so unlike the objects above they
    // need no null check.
    obj::bullet_manager::getInstance().remove_event_listeners(this);
    obj::skill_obj_manager::getInstance().remove_event_listeners(this);
    // The field lies over the display, not in the stage: it would stay over the next stage.
    if (level_input_) level_input_->set_visible(false);
    stage_abstract::hide();
}

void stage_test::on_dispose() {
    // The input hangs in the popup layer, out of the reach of the stage's own disposal.
    level_input_.dispose_and_reset();
    // The lists go while the character layer they were made in still stands, before the base class
    // disposes of the stage.
    monster_list_.dispose_and_reset();
    pet_list_.dispose_and_reset();
    stage_abstract::on_dispose();
}

// The fighters' gauges and effects, and the pick rows' ground, come from the battle's atlases.
void stage_test::init() {
    image_manager& images = image_manager::getInstance();
    // If the atlases are already there, loading goes straight on. Otherwise the stage waits for
    // their completion, and load_background removes that listener when it runs.
    if (images.init_game()) return field_steps::load_background(*this);
    images.add_event_listener(image_manager::EVENT_COMPLETE_LOAD, this,
                              [this] { field_steps::load_background(*this); });
}

} // namespace packbound::stages::test

/*
 * Sets up a battle outside the game's own stages and advances it by hand, frame by frame. The
 * constructor fixes the screen sizes, loads one tiny puppet under many skeleton names and
 * subscribes to the managers' events; start_fight then builds the field and hands its fighters to
 * the game manager. Tests add monsters and call step, directly or through fight and fight_until,
 * which moves units, bullets and animations on by the same seconds. Damage numbers raised on the
 * way gather in a list that hits_on reads and start_fight empties.
 */
#include "tests/support/fight_test.h"
#include "engine/runtime/loop.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/kinemo/world_clock.h"
#include "engine/vexel/window/window.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/enums.h"
#include "game/obj/game_obj/monster/ui/game_obj_list_monster.h"
#include "game/obj/game_obj/my_team/ui/game_obj_list_my.h"
#include "tests/support/unit_probe.h"

using namespace packbound;
using engine::json;

namespace {

// clang-format off
constexpr const char* ANIMATIONS[] = {
    "normal", "attack", "point", "point2", "skill", "skill point", "skill_point", "damaged", "ready", "equip", "equip point",
    "fade out", "start", "hit", "hit1", "hit2", "hit3", "hit1 point", "hit2 point", "rebirth", "surprise", "run ready",
    "skill point2", "skill point3", "skill point4", "skill point5", "skill point6",
    "normal_angry", "attack_angry", "attack_point_angry", "bridge01", "bridge02",
    "normal_big01", "attack_big01", "attack_big01_point", "damaged_big01", "skill_big01", "skill_big01_point",
    "normal_big02", "attack_big02", "attack_big02_point", "damaged_big02", "skill_big02", "skill_big02_point"};
// clang-format on

std::string make_puppet(const std::string& in_png_path, double in_seconds) {
    // One bone and one 2 by 2 frame are enough to draw; the animations added below carry names and
    // lengths but no tracks, so nothing moves while they play.
    json puppet =
        *json::parse(R"({"ppu": 1, "bones": [{"name": "root", "parent": -1}], "slots": [{"bone": 0, "frame": 0}],
        "frames": [{"name": "body", "x": 0, "y": 0, "width": 2, "height": 2, "left": 0, "top": 0}]})");
    const auto animation = [in_seconds](const char* in_name, bool in_loops) {
        return json::object(
            {{"name", in_name}, {"duration", in_seconds}, {"loop", in_loops}, {"tracks", json::array()}});
    };
    json animations = json::array();
    for (const char* name : ANIMATIONS) animations.push(animation(name, false));
    // Walking is the one animation that loops; the others come to an end after in_seconds.
    animations.push(animation("walk", true));
    const std::string description = puppet.set("animations", animations).dump();

    engine::screenshot{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)}.save_png(in_png_path);
    std::ifstream png(in_png_path, std::ios::binary);
    std::string file = "PBSK";
    // The description's length goes in as four bytes, lowest first, so a reader knows where the
    // picture begins: 300 is written as 44, 1, 0, 0.
    for (const int shift : {0, 8, 16, 24}) file += static_cast<char>(description.size() >> shift);
    return file.append(description).append(std::istreambuf_iterator<char>(png), {});
}

std::set<std::string> get_skeleton_names() {
    std::set<std::string> names{"tombstone",
                                "select_arrow",
                                "inventory_select_btm",
                                "bubble_msg",
                                "pet_obj_coffin",
                                "skill_dragon_fire_opening",
                                "skill_dragon_fire_opening_varid",
                                "skill_dragon_fire_opening_droy"};
    const std::pair<const char*, const char*> columns[] = {
        {"fullset", "f"}, {"pet", "b_f"}, {"monster", "f"}, {"game_object", "f"},
        {"skill", "f_n"}, {"buff", "f"},  {"bullet", "f"},  {"equipment_sub", "f"}};
    for (const auto& [table, key] : columns) {
        const auto rows = decode_document(table);
        for (const json& row : rows->elements()) {
            const std::string name = row[key].as_string();
            names.insert(name);
            // Rows of the other tables also get a name with "_f" added, so "abc" gives "abc" and
            // "abc_f". The set drops names that several rows share.
            if (std::string_view(table) != "monster") names.insert(name + "_f");
        }
    }
    return names;
}

} // namespace

fight_test::fight_test() {
    // What start-up fixes before a battle: the screen, then the rows that the game manager lays out from it.
    enums::WIDTH() = enums::PC_WIDTH() = enums::STAGE_WIDTH() = 768;
    enums::HEIGHT() = enums::PC_HEIGHT() = enums::STAGE_HEIGHT() = 1365;
    enums::A_FRAME_SEC() = engine::FRAME_SECONDS;
    // Read from the height set just above, so it must come after it: 1365 * 0.5 + 212 is 894.5.
    game_enum::PET_TOP_Y() = enums::HEIGHT() * 0.5 + 212;
    load_puppets();

    // The manager listeners are added once here, not in start_fight, or a second fight would make
    // each bullet twice. They look up the bullets and skills members when called, so they serve
    // whichever field is current.
    obj::bullet_manager::getInstance().add_event_listener(
        obj::bullet_manager::EVENT_MAKE_BULLET, owner(),
        [this](const obj::bullet_obj_data& in_bullet) { bullets->make_item(in_bullet); });
    obj::skill_obj_manager::getInstance().add_event_listener(
        obj::skill_obj_manager::EVENT_MAKE_SKILL, owner(),
        [this](const obj::skill_obj_data& in_cast) { skills->make_item(in_cast); });
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_MAKE_EFFECT_STRING, owner(),
                           [this](const effect_string_request& in_number) { numbers.push_back(in_number); });
    // Shows and hides are summed rather than kept as a flag: two shows and one hide leave 1, and a
    // balanced run ends at 0.
    hub.add_event_listener(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, owner(),
                           [this](const dark_layer_request& in_request) { darkness += in_request.visible ? 1 : -1; });
    hub.add_event_listener(game_enum::EVENT_BATTLE_START, owner(), [this] { start_move(); });
    start_fight();
}

// Runs before the base destructor counts live objects, so the field is let go by then.
fight_test::~fight_test() { clear_field(); }

void fight_test::load_puppets() {
    const std::string puppet = make_puppet(data_dir + "/puppet.png", ANI_SECONDS);
    // The request stays a user of its name, which keeps the puppet in the cache.
    for (const std::string& name : get_skeleton_names())
        kinemo_factory::getInstance().load_data_using_byte_array(name, puppet, {owner(), [] {}});
    turn();
}

void fight_test::clear_field() {
    // The lists go before the field they were built on. The constructor's first start_fight also
    // comes through here, before any of them has been made.
    pets.dispose_and_reset();
    monsters.dispose_and_reset();
    my_objs.dispose_and_reset();
    enemy_objs.dispose_and_reset();
    field.dispose_and_reset();
}

void fight_test::start_fight() {
    clear_field();
    numbers.clear();
    darkness = 0;

    game_manager& hub = game_manager::getInstance();
    field = screen->add_child(engine::make<engine::sprite>());
    // The game manager gets the same objects as the test's own members, so game code that looks up
    // the hero or a list there acts on this field. Both must be replaced together.
    hub.hero = leader = field->add_child(engine::make<obj::hero::hero>(hub.is_game_type_pvp()));
    hub.pet_list = pets = engine::make<obj::pet_list>(field.get(), true);
    hub.monster_list = monsters = engine::make<obj::monster_list>(field.get());
    hub.my_game_obj_list = my_objs = engine::make<obj::game_obj_list_my>(field.get());
    hub.monster_game_obj_list = enemy_objs = engine::make<obj::game_obj_list_monster>(field.get());
    skills = field->add_child(engine::make<obj::skill_obj_list>());
    bullets = field->add_child(engine::make<obj::bullet_list>());
    // This listener belongs to the list just made, so a new fight has to add it again. It passes a
    // reported hit on to the bullet manager's attack.
    bullets->add_event_listener(
        obj::bullet_list::EVENT_HURT_TARGET, owner(),
        [](const obj::bullet_obj_data& in_bullet) { obj::bullet_manager::getInstance().attack(in_bullet); });

    leader->reset();
    // Pets are refreshed before they are placed, since the loop below reaches only those already
    // in the list.
    pets->refresh(true, false, false);
    leader->set_position(leader->home_x(), leader->home_y());
    for_each_unit(*pets, [](obj::pet::pet& in_pet) { in_pet.set_position(in_pet.home_x(), in_pet.home_y()); });
    start_move();
}

void fight_test::start_move() {
    leader->start_move();
    pets->start_move();
    monsters->start_move();
}

obj::monster::monster* fight_test::add_monster(int in_index, double in_x, double in_y, int in_level, int in_type) {
    EXPECT_TRUE(monsters->make_item(in_index, in_level, in_type, in_x, in_y, true, nullptr));
    // The last entry is taken to be the monster just made, so nothing may be added to the list in
    // between.
    obj::monster::monster* made = monsters->data().back();
    turn();
    made->reset();
    made->set_idle();
    return made;
}

obj::monster::monster* fight_test::add_dummy(double in_x, int in_hp, int in_range) {
    constexpr int PLAIN_MONSTER = 2;
    obj::monster::monster* dummy = add_monster(PLAIN_MONSTER, in_x);
    obj::unit_stat& stat = dummy->stat();
    // Health starts full at in_hp, so the damage taken is in_hp less what remains: 1000 down to
    // 700 means 300.
    stat.hp = stat.max_hp = in_hp;
    stat.range = in_range;
    stat.set_origin_defence(0);
    stat.set_origin_dodge_ratio(-1);
    return dummy;
}

void fight_test::step() {
    turn();
    // Speed scales the fight but not the loop, which turns once per step: at speed 2 the units,
    // bullets and animations move on by two frames' time.
    const double seconds = engine::FRAME_SECONDS * speed;
    leader->update(seconds, true);
    pets->update(seconds, true);
    monsters->update(seconds, true);
    my_objs->update(seconds, true);
    enemy_objs->update(seconds, true);
    bullets->update(seconds);
    // The animation clock goes last, by the same scaled seconds, so puppets keep pace with their
    // units.
    engine::kinemo::world_clock::getInstance().advance_time(seconds);
}

void fight_test::fight(double in_seconds) {
    fight_until([] { return false; }, in_seconds);
}

bool fight_test::fight_until(const std::function<bool()>& in_is_done, double in_seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // limit counts steps without regard to speed: 3 seconds at speed 2 plays 6 seconds of fight.
    for (int frame = 0; frame < in_seconds * engine::FRAME_RATE && !in_is_done(); ++frame) step();
    return in_is_done();
}

void fight_test::give(obj::unit::unit* in_unit, const ability& in_ability) {
    EXPECT_TRUE(in_unit->ability_data().refresh_ability_internal(in_ability));
}

void fight_test::fall_at_skill_point(obj::unit::unit* in_unit) {
    in_unit->dead();
    // Sends the skill event by hand, since the test puppet's animations have no tracks. The unit
    // is felled first, so listeners meet it already dead.
    model_of(*in_unit)->dispatch_event(obj::unit_enum::EVENT_SKILL);
}

bool fight_test::afflict(obj::unit::unit* in_unit, int in_buff_type, double in_seconds, double in_dps) {
    return in_unit->do_skill_effect({-1, in_seconds, 0.5, 1, in_buff_type, in_dps});
}

int fight_test::hits_on(const obj::unit::unit* in_unit) const {
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [in_unit](const effect_string_request& in_number) {
            // Numbers are matched by the centre's x alone and exactly, so count before the unit
            // moves and keep others off its x. Damage of 12, 0 and 7 there counts as 2 hits.
            return in_number.x == in_unit->center_x() && in_number.damage > 0;
        }));
}

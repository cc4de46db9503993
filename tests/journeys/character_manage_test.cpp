#include <algorithm>
#include <limits>
#include <span>
#include <tuple>

#include "engine/kinemo/armature.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/character_manage/inventory/tab/tab_list.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/pet/pet_manage.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"
#include "game/contents/character_manage/pet_inventory/tab/tab_list.h"
#include "game/contents/character_manage/view/character_view.h"
#include "game/logic/dress/dress_enum.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/screen.h"
#include "tests/support/field_test.h"
#include "tests/support/gear_test.h"
#include "tests/support/screen_points.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/tutorial_lookup.h"

namespace packbound::testing_gear {
namespace {

// The emblems on the ground take the touch; their captions do not.
constexpr const char* EQUIPMENT_EMBLEM = "inventory_icon_equipment";
constexpr const char* SKILL_EMBLEM = "inventory_icon_skill";
constexpr int PLAIN_SWORD = 1;
/// The share of a text's size that is leading above and below its letters.
constexpr double LEADING_SHARE = 0.15;
constexpr int PLAIN_RING = 104;

class character_screen : public field_test {
protected:
    void enter(const char* in_profile) {
        start({.profile = in_profile});
        game->run(2);
    }

    void open() { ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE)); }
    void open_duel_editor() {
        enter("late");
        ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    }

    void restart() {
        game->restart();
        ASSERT_TRUE(game->log_in());
        game->run(2);
    }

    static void empty_bag() {
        for (const equipment_info* piece : bag().get_item_vec(equipment_enum::TYPE_ALL))
            if (!gear().is_equipped_using_info(piece)) bag().remove_item(piece->inventory_index(), true);
    }

    // The places of the pictures of one name, in reading order.
    std::vector<engine::point> places(std::string_view in_name) const {
        std::vector<engine::point> found;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == in_name) found.push_back(node.box.center());
        std::sort(found.begin(), found.end(),
                  [](auto in_a, auto in_b) { return std::pair(in_a.y, in_a.x) < std::pair(in_b.y, in_b.x); });
        return found;
    }

    void tap(engine::point in_place) {
        game->tap(in_place);
        game->run(0.3);
    }
    void tap_cell(int in_position) { tap(places(shows("slot") ? "slot" : "slot_warehouse").at(in_position)); }
    void tap_slot(int in_position) { tap(places("btn_type1").at(in_position)); }
    // The grid's marked cells: the selection marks below the slot strip.
    int marked_cells() const {
        const double slots_foot = places("btn_type1").at(0).y + 56;
        int count = 0;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == "inventory_select" && node.box.center().y > slots_foot) ++count;
        return count;
    }
    void tap_unit() { tap({enums::CENTER_X(), places("layer_btm").at(0).y - 100}); }
    // Its lowest appearance: a list's caption takes no touch, but its row does.
    void tap_text(const std::string& in_text) {
        std::optional<engine::point> lowest;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.text == in_text && (!lowest || node.box.center().y > lowest->y))
                lowest = node.box.center();
        ASSERT_TRUE(lowest) << in_text;
        tap(*lowest);
    }
    // A row of a list by its picture, which alone takes the row's touch: the lowest one on the screen.
    void tap_row_picture(const std::string& in_path) {
        std::optional<engine::point> lowest;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name.ends_with(in_path) && (!lowest || node.box.center().y > lowest->y))
                lowest = node.box.center();
        ASSERT_TRUE(lowest) << in_path;
        tap(*lowest);
    }
    void tap_pet(const obj::pet_data& in_pet) { tap_row_picture(in_pet.file_path()); }
    // The pet's skill on the ground, a picture with no caption; pictures arrive one after another.
    void tap_pet_skill() {
        const auto skill = [&]() -> std::optional<engine::point> {
            for (const engine::shown_node& node : game->nodes())
                if (node.description.name.find("overview_img/skill/") != std::string::npos) return node.box.center();
            return std::nullopt;
        };
        game->run_until([&] { return skill().has_value(); }, 3);
        if (const auto place = skill()) return tap(*place);
        ADD_FAILURE() << "no pet skill on the ground";
    }
    // The picture of the info panel, which stands at the left above the slots on its gold-rimmed frame.
    void tap_picture() { tap(places("btn_type3").at(0)); }
    void push(const std::string& in_caption) {
        ASSERT_TRUE(press(in_caption));
        game->run(0.3);
    }
    void slide(int in_step) {
        tap({in_step > 0 ? enums::WIDTH() - 40 : 40, places("ui/btn_arrow_left").at(0).y});
        game->run(0.5);
    }
    // The equipment of the pet in the first team slot; answers the ring it wears, or -1.
    int open_first_pets_equipment() {
        const int ring = pets().get_item(pets().get_use_index(0))->get_inventory_index(equipment_enum::TYPE_ACCESSORY);
        open();
        slide(1);
        push(EQUIPMENT_EMBLEM);
        return ring;
    }

    /// The first pet's ring slot chosen, with its ring taken off and a plain ring alone in the bag.
    void show_a_ring_for_the_first_pet() {
        enter("mid");
        gear().set_equip(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_PET, pets().get_use_index(0), -1, true, false);
        empty_bag();
        add_piece(PLAIN_RING);
        open();
        slide(1);
        push(EQUIPMENT_EMBLEM);
        tap_slot(1);
    }

    void confirm_sale() {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        push("Sell");
        game->run(1);
    }

    // The top of the slot row; no text but the slots' own that begins above the row's foot may reach below its top.
    void expect_lines_end_above_the_slots(const std::string& in_piece) const {
        const std::vector<engine::shown_node> nodes = game->nodes();
        double slots_top = std::numeric_limits<double>::max();
        double slots_foot = 0;
        std::vector<engine::rect> tiles;
        std::vector<const engine::display_object*> slots;
        for (const engine::shown_node& node : nodes) {
            if (node.description.name != "btn_type1") continue;
            slots_top = std::min(slots_top, node.box.y);
            slots_foot = std::max(slots_foot, node.box.bottom());
            tiles.push_back(node.box);
            slots.push_back(node.node->parent());
        }
        ASSERT_LT(slots_top, std::numeric_limits<double>::max());
        // What stands behind the screen's own ground, such as the hub under the duel editor, is out of sight.
        std::size_t first = 0;
        for (std::size_t at = 0; at < nodes.size(); ++at)
            if (nodes[at].description.kind == engine::node_kind::image && nodes[at].box.width >= enums::WIDTH() &&
                nodes[at].box.height >= enums::HEIGHT())
                first = at;
        for (const engine::shown_node& node : std::span(nodes).subspan(first)) {
            const auto* const text = dynamic_cast<const engine::text_field*>(node.node);
            if (!text || text->text().empty() || node.box.y >= slots_foot) continue;
            // A slot's own caption, or a text beside the row rather than over it, is no line of the panel's.
            const auto over = [&](const engine::rect& in_tile) {
                return node.box.x < in_tile.right() && node.box.right() > in_tile.x;
            };
            const auto in_slot = [&](const engine::display_object* in_slot) {
                for (const engine::display_object* up = node.node->parent(); up; up = up->parent())
                    if (up == in_slot) return true;
                return false;
            };
            if (std::ranges::none_of(tiles, over) || std::ranges::any_of(slots, in_slot)) continue;
            // The letters' foot, without the line's leading below it.
            const double foot = node.box.y + text->text_bounds().bottom() - LEADING_SHARE * text->fitted_size();
            EXPECT_LE(foot, slots_top) << in_piece << ": " << text->text();
        }
    }
    // Each piece of a set, one after another, in the part that shows: its bonuses are the panel's last lines.
    void show_each_set_piece() {
        empty_bag();
        int shown = 0;
        const auto& sets = logic::equipment::set_data::local_data::getInstance();
        for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
            if (!sets.get_data_using_equipment_base_index(row.base_index())) continue;
            const int index = add_piece(row.index());
            gear().dispatch_touch(index, equipment_enum::EQUIP_STATE_INVENTORY);
            game->run(engine::FRAME_SECONDS);
            expect_lines_end_above_the_slots(piece_at(index)->name());
            bag().remove_item(index, false);
            ++shown;
        }
        EXPECT_GT(shown, 0);
    }

    bool shows_attack_of_hero() const {
        obj::hero_manager::getInstance().refresh_stat(nullptr, false);
        return shows(obj::stat_manager::getInstance().str_attack(obj::hero_manager::getInstance().stat().attack()));
    }

    // The picture in the hand of the topmost figure that has one.
    std::string weapon_look() const {
        std::string look;
        for (const engine::shown_node& node : game->nodes()) {
            auto* const figure = dynamic_cast<engine::kinemo::armature*>(node.node);
            if (figure && figure->get_bone("weapon")) look = figure->get_bone("weapon")->picture_name();
        }
        return look;
    }
};

TEST_F(character_screen, a_piece_is_compared_and_equipped_and_stays_on) {
    enter("early");
    empty_bag();
    const equipment_info* const old_sword = piece_at(hero().get_inventory_index(equipment_enum::TYPE_WEAPON));
    const int better = add_piece(equipment_enum::INDEX_WEAPON_RICH);
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const std::string gain = words.str_diff_stat(piece_at(better)->stat_vec()->front(), old_sword, better);
    open();
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    EXPECT_TRUE(shows_attack_of_hero());
    const int old_attack = obj::hero_manager::getInstance().stat().attack();

    push(EQUIPMENT_EMBLEM);
    const std::string worn_look = weapon_look();
    tap_cell(0);
    ASSERT_TRUE(gain.starts_with("(+"));
    EXPECT_TRUE(shows(gain));
    const std::string new_look = weapon_look();
    EXPECT_NE(new_look, worn_look) << "the hero tries it on";
    EXPECT_NE(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), better);

    tap_cell(0);
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), better);
    EXPECT_FALSE(shows(gain));
    tap_slot(0);
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), -1) << "the equip had selected that slot";
    push("Equip");
    tap_unit();
    EXPECT_TRUE(shows_attack_of_hero());
    const int new_attack = obj::hero_manager::getInstance().stat().attack();
    EXPECT_GT(new_attack, old_attack);
    push("btn/btn_close");
    EXPECT_TRUE(await_popup(popup_enums::POPUP_STAT));

    restart();
    open();
    EXPECT_TRUE(shows(fill_text("ATK {0}", new_attack)));
    EXPECT_EQ(weapon_look(), new_look);
}

// A part hears the equipment rules only while it is shown: a touch announced while another part stands leaves the
// info panel as it was when the part comes back.
TEST_F(character_screen, the_hidden_equipment_part_hears_no_touch) {
    enter("early");
    empty_bag();
    const equipment_info* const old_sword = piece_at(hero().get_inventory_index(equipment_enum::TYPE_WEAPON));
    const int better = add_piece(equipment_enum::INDEX_WEAPON_RICH);
    const std::string gain =
        obj::stat_manager::getInstance().str_diff_stat(piece_at(better)->stat_vec()->front(), old_sword, better);
    open();
    push(EQUIPMENT_EMBLEM);
    tap_unit();
    logic::equipment::equipment_manager::getInstance().dispatch_event(logic::equipment::equipment_manager::EVENT_TOUCH,
                                                                      better, equipment_enum::EQUIP_STATE_INVENTORY);
    push(EQUIPMENT_EMBLEM);
    EXPECT_FALSE(shows(gain));
    tap_cell(0);
    EXPECT_TRUE(shows(gain)) << "shown, the part hears the same touch";
}

// The hero's figures: the muffler shows under no armour and goes under an armour's dress, and comes back
// with the defaults once the armour is off. A hand holds one weapon bone at a time.
TEST_F(character_screen, an_armour_hides_the_muffler_only_while_it_is_worn) {
    enter("late");
    empty_bag();
    int armour = -1;
    for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
        const auto* base =
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index());
        if (base && logic::dress::dress_enum::is_armor(base->dress_index())) {
            armour = add_piece(row.index());
            break;
        }
    }
    ASSERT_NE(armour, -1);
    const auto wear = [&](int in_piece) {
        gear().set_equip(
            equipment_enum::TYPE_ARMOR, obj::unit_enum::UNIT_TYPE_HERO,
            static_cast<int>(logic::dress::full_set::full_set_manager::getInstance().current_full_set_index()),
            in_piece, true, true);
        game->run(engine::FRAME_SECONDS);
    };
    wear(-1);
    open();
    const auto bone = [this](std::string_view in_name) -> const engine::kinemo::bone* {
        for (const engine::shown_node& node : game->nodes()) {
            auto* const figure = dynamic_cast<engine::kinemo::armature*>(node.node);
            if (figure && figure->name().starts_with("hero") && figure->get_bone(in_name))
                return figure->get_bone(in_name);
        }
        return nullptr;
    };
    ASSERT_TRUE(bone("muffler"));
    EXPECT_TRUE(bone("muffler")->visible());
    EXPECT_NE(bone("weapon")->visible(), bone("weapon2")->visible());
    wear(armour);
    EXPECT_FALSE(bone("muffler")->visible());
    wear(-1);
    EXPECT_TRUE(bone("muffler")->visible());
}

// The hero tries on a piece touched in the bag, but never one touched in the warehouse.
TEST_F(character_screen, the_hero_tries_on_a_bag_piece_but_not_a_stored_one) {
    enter("early");
    empty_bag();
    const int better = add_piece(equipment_enum::INDEX_WEAPON_RICH);
    open();
    push(EQUIPMENT_EMBLEM);
    const std::string worn_look = weapon_look();
    gear().dispatch_touch(better, equipment_enum::EQUIP_STATE_WAREHOUSE);
    game->run(engine::FRAME_SECONDS);
    EXPECT_EQ(weapon_look(), worn_look);
    gear().dispatch_touch(better, equipment_enum::EQUIP_STATE_INVENTORY);
    game->run(engine::FRAME_SECONDS);
    EXPECT_NE(weapon_look(), worn_look);
}

TEST_F(character_screen, pieces_are_locked_stored_and_sold) {
    enter("early");
    empty_bag();
    const int kept = add_piece(equipment_enum::INDEX_WEAPON_RICH);
    const std::string sword = piece_at(add_piece(PLAIN_SWORD))->name();
    for (int copy = 1; copy < 4; ++copy) add_piece(PLAIN_SWORD);
    open();
    push(EQUIPMENT_EMBLEM);

    tap_cell(0);
    push("Lock");
    EXPECT_TRUE(shows("equipment/lock"));
    push("Sell");
    push("Store");
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(stored().total_size(), 0u);

    for (int copy = 0; copy < 2; ++copy) {
        tap_cell(1);
        push("Store");
    }
    // The notice names the piece from the store that it has reached.
    EXPECT_TRUE(shows("Moved " + sword + " to the warehouse."));
    push("equipment/btn_go_warehouse");
    EXPECT_TRUE(shows("2/100"));
    tap_cell(0);
    tap_cell(0);
    EXPECT_FALSE(shows("Equip"));
    push("Take");
    EXPECT_TRUE(shows("Moved " + sword + " to your bag."));
    push("equipment/btn_go_inven");

    tap_cell(1);
    const double gold = purse().gold();
    push("Sell");
    confirm_sale();
    EXPECT_GT(purse().gold(), gold);
    EXPECT_EQ(bag().get_item_vec(equipment_enum::TYPE_WEAPON).size(), 4u);
    EXPECT_FALSE(shows("Equip"));
    push("Sell All");
    confirm_sale();
    EXPECT_TRUE(shows(fill_text("{0}/150", logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count())));

    const double final_gold = purse().gold();
    restart();
    EXPECT_EQ(bag().get_item_vec(equipment_enum::TYPE_WEAPON).size(), 2u) << "the worn one and the locked one";
    EXPECT_TRUE(piece_at(kept)->is_lock());
    EXPECT_EQ(stored().total_size(), 1u);
    EXPECT_EQ(purse().gold(), final_gold);
    EXPECT_EQ(find_inconsistency(), "");
}

// A worn piece has no cell: touching its slot in the warehouse marks no stored piece, not even the one that the
// warehouse numbers as the bag numbers the worn piece.
TEST_F(character_screen, a_worn_slot_marks_no_cell_of_the_warehouse) {
    enter("early");
    const int worn = gear().get_equip_index(equipment_enum::TYPE_WEAPON, obj::unit_enum::UNIT_TYPE_HERO, 0);
    ASSERT_GE(worn, 0);
    for (int at = 0; at <= worn; ++at) ASSERT_GE(stored().add_item(piece_at(add_piece(PLAIN_SWORD))), 0);
    open();
    push(EQUIPMENT_EMBLEM);
    push("equipment/btn_go_warehouse");
    tap_cell(0);
    ASSERT_EQ(marked_cells(), 1) << "a stored piece is marked by its touch";
    tap_slot(0);
    EXPECT_EQ(marked_cells(), 0);
}

// Cubes and pieces number apart: touching the slot of a pet's worn cube while the Ring tab shows marks no ring, not
// even the ring that the bag numbers as the cubes number the worn cube.
TEST_F(character_screen, a_worn_cube_marks_no_ring_of_the_same_number) {
    enter("mid");
    const int cube = pets().get_item(pets().get_use_index(0))->cube_index();
    ASSERT_GE(cube, 0);
    empty_bag();
    int ring = -1;
    while (ring < cube) ring = add_piece(PLAIN_RING);
    ASSERT_EQ(ring, cube) << "a free ring carries the worn cube's number";
    open_first_pets_equipment();
    tap_cell(0);
    ASSERT_EQ(marked_cells(), 1) << "a ring is marked by its touch";
    tap_slot(0);
    EXPECT_TRUE(shows("Remove")) << "the worn cube is on show";
    EXPECT_EQ(marked_cells(), 0);
}

TEST_F(character_screen, the_panel_returns_only_with_the_very_piece_that_it_showed) {
    enter("early");
    empty_bag();
    const int index = add_piece(PLAIN_SWORD);
    open();
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    tap_unit();
    push(EQUIPMENT_EMBLEM);
    EXPECT_TRUE(shows("Sell"));

    tap_unit();
    gear().sell(index, true, true, true, true, true);
    ASSERT_EQ(add_piece(equipment_enum::INDEX_WEAPON_RICH), index);
    push(EQUIPMENT_EMBLEM);
    EXPECT_FALSE(shows("Sell"));
}

// The bag's tabs by type, left to right in type order: the hero always has one for armour, owning none or not; a
// pet's warehouse has none for it.
TEST_F(character_screen, the_bags_tabs_follow_the_unit) {
    enter("early");
    empty_bag();
    const auto captions = [&] {
        std::vector<std::string> found;
        for (const engine::point tab : places("tab"))
            for (const engine::shown_node& node : game->nodes())
                if (!node.description.text.empty() && node.box.contains(tab)) found.push_back(node.description.text);
        return found;
    };
    const auto named = [](std::initializer_list<unsigned> in_types) {
        std::vector<std::string> names;
        for (const unsigned type : in_types) names.push_back(equipment_enum::str_equipment(type));
        return names;
    };
    open();
    push(EQUIPMENT_EMBLEM);
    EXPECT_EQ(captions(), named({equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD,
                                 equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ARMOR}));
    slide(1);
    push("equipment/btn_go_warehouse");
    EXPECT_EQ(captions(),
              named({equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY}));
    // A pet's bag has a tab bar of its own, not the hero's bag's bar with other tabs.
    static_assert(!std::is_base_of_v<contents::character_manage::inventory::tab::tab_list,
                                     contents::character_manage::pet_inventory::tab::tab_list>);
}

TEST_F(character_screen, a_pet_gets_rings_and_cubes) {
    enter("mid");
    const int first = pets().get_use_index(0), second = pets().get_use_index(1);
    for (const int pet : {first, second})
        for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2})
            gear().set_equip(slot, UNIT_TYPE_PET, pet, -1, true, false);
    empty_bag();
    const int ring = add_piece(PLAIN_RING);
    open();
    slide(1);
    push(EQUIPMENT_EMBLEM);

    // A ring that was chosen for one pet's second slot stays chosen on the next pet, and the bag keeps that slot as
    // it stood: a second touch puts it into the next pet's second slot, though no slot is selected there.
    tap_slot(2);
    tap_cell(0);
    slide(1);
    tap_cell(0);
    EXPECT_EQ(pets().get_item(second)->get_inventory_index(equipment_enum::TYPE_ACCESSORY), -1);
    EXPECT_EQ(pets().get_item(second)->get_inventory_index(equipment_enum::TYPE_ACCESSORY2), ring);
    tap_slot(2);
    tap_slot(2);
    EXPECT_FALSE(gear().is_equipped(ring));
    tap_slot(1);
    tap_cell(0);
    tap_cell(0);
    EXPECT_EQ(pets().get_item(second)->get_inventory_index(equipment_enum::TYPE_ACCESSORY), ring);
    tap_slot(1);
    tap_slot(1);
    tap_slot(2);
    tap_cell(0);
    tap_cell(0);
    EXPECT_EQ(pets().get_item(second)->get_inventory_index(equipment_enum::TYPE_ACCESSORY2), ring);

    const int cube = pets().get_item(second)->cube_index();
    push("Cube");
    tap_slot(0);
    push("Remove");
    EXPECT_EQ(pets().get_item(second)->cube_index(), -1);
    engine::clear_problems();
    push("Lock");
    // The locked cube's smaller caption still holds its word at full size.
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
    push("Sell All");
    confirm_sale();
    EXPECT_EQ(cube_bag().total_size(), pets().data_length());

    slide(-1);
    tap_cell(0);
    tap_cell(0);
    EXPECT_FALSE(cubes().is_equipped(cube)) << "it is made for another pet";
    slide(1);
    tap_cell(0);
    push("Equip");
    // Taken off again, it goes back on by a second touch on its cell.
    tap_slot(0);
    push("Remove");
    tap_cell(0);
    tap_cell(0);
    EXPECT_EQ(pets().get_item(second)->cube_index(), cube);

    restart();
    EXPECT_EQ(pets().get_item(second)->cube_index(), cube);
    EXPECT_EQ(pets().get_item(second)->get_inventory_index(equipment_enum::TYPE_ACCESSORY2), ring);
}

// The lock button acts on the bag's cube of its number: once the bag is read again from its save, as a cloud copy's
// arrival does, the new record of that number is the one locked, and the face and the notice follow it.
TEST_F(character_screen, the_lock_locks_the_bags_cube_of_its_number) {
    enter("mid");
    const int cube = pets().get_item(pets().get_use_index(0))->cube_index();
    ASSERT_GE(cube, 0);
    open_first_pets_equipment();
    push("Cube");
    tap_slot(0);
    push("Remove");
    const auto* const shown = cube_bag().get_item_using_inventory_index(cube);
    ASSERT_TRUE(shown && !shown->is_lock());
    ASSERT_TRUE(cube_bag().load_info(cube_bag().save_info()));
    ASSERT_NE(cube_bag().get_item_using_inventory_index(cube), shown);

    push("Lock");
    EXPECT_TRUE(cube_bag().get_item_using_inventory_index(cube)->is_lock());
    EXPECT_TRUE(shows("equipment/btn_unlock"));
    EXPECT_TRUE(shows(lang_text(lang_enum::CUBE_LOCK, lang_text(lang_enum::LOCK))));
}

// A touch on a pet's selected slot answers whether its item came off: once it has, nothing is left to take off.
TEST_F(character_screen, taking_off_a_pets_ring_answers_whether_it_came_off) {
    using contents::character_manage::inventory::slot::slot_abstract;
    using contents::character_manage::pet_inventory::slot::slot_list;
    enter("mid");
    const int ring = open_first_pets_equipment();
    ASSERT_NE(ring, -1);
    slot_abstract* ring_slot = nullptr;
    slot_list* row = nullptr;
    for (const engine::shown_node& found : game->find_all("btn_type1"))
        for (engine::display_object* node = found.node; node && !row; node = node->parent()) {
            if (auto* const slot = dynamic_cast<slot_abstract*>(node); slot && slot->type() == slot_list::TYPE_ACC)
                ring_slot = slot;
            if (ring_slot) row = dynamic_cast<slot_list*>(node);
        }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->select_using_type(slot_list::TYPE_ACC));
    EXPECT_TRUE(row->select(ring_slot));
    EXPECT_FALSE(gear().is_equipped(ring));
    EXPECT_FALSE(row->select(ring_slot));
}

// A pet's bag sells from its Ring tab the rings that nobody wears, and no piece of another type.
TEST_F(character_screen, a_pets_ring_tab_sells_its_free_rings_and_nothing_else) {
    enter("mid");
    empty_bag();
    const int ring = add_piece(PLAIN_RING);
    const int sword = add_piece(PLAIN_SWORD);
    open();
    slide(1);
    push(EQUIPMENT_EMBLEM);
    push("Sell All");
    confirm_sale();
    EXPECT_EQ(bag().get_item_using_inventory_index(ring), nullptr);
    EXPECT_NE(bag().get_item_using_inventory_index(sword), nullptr);
}

// The pet's slot row itself tells the game which slot was touched, once, with what it holds.
TEST_F(character_screen, a_pet_slot_touch_is_announced_once_by_its_row) {
    enter("mid");
    const int ring = open_first_pets_equipment();
    ASSERT_NE(ring, -1);
    std::vector<std::pair<int, int>> heard;
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_SLOT_TOUCH, owner(),
        [&](const slot_touch& in_touch) { heard.emplace_back(in_touch.type, in_touch.inventory_index); });
    tap_slot(1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, ring}}));
    // The second touch takes the ring off and announces nothing.
    tap_slot(1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(gear().is_equipped(ring));
}

// Each switch between the bag and the warehouse clears the slot selection with the target: a touch on the slot that
// was selected selects it again and shows its ring, and takes nothing off.
TEST_F(character_screen, a_pets_mode_switch_clears_its_slot_selection) {
    enter("mid");
    const int ring = open_first_pets_equipment();
    ASSERT_NE(ring, -1);
    tap_slot(1);
    ASSERT_TRUE(shows("inventory_select"));
    for (const char* change : {"equipment/btn_go_warehouse", "equipment/btn_go_inven"}) {
        push(change);
        EXPECT_FALSE(shows("inventory_select")) << change;
        tap_slot(1);
        EXPECT_TRUE(gear().is_equipped(ring)) << change;
        EXPECT_TRUE(shows("inventory_select")) << change;
    }
}

TEST_F(character_screen, a_pet_ignores_the_touch_of_a_slot_that_it_has_not) {
    enter("mid");
    open();
    slide(1);
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    ASSERT_TRUE(shows("Equip"));
    // The hero's rows have more slots than a pet's; such a slot's touch leaves the pet's panel and target alone.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SLOT_TOUCH, {3, -1});
    EXPECT_TRUE(shows("Equip"));
}

// The carousel's pet is raised in the list and brought to the middle, as near as the list's ends allow: the first
// row stays at the left end.
TEST_F(character_screen, the_pet_list_brings_the_pet_on_the_stage_to_its_middle) {
    enter("mid");
    open();
    const auto raised_row = [this] {
        // The stat panel's card stands above the list; of the list's rows the raised one is the highest.
        std::vector<engine::point> rows = places("character_bg/type2");
        return rows.size() > 1 ? rows[1] : engine::point{-1, -1};
    };
    slide(1);
    game->run(1);
    EXPECT_NEAR(raised_row().x, 7 + 202 / 2.0, 1) << "team slot 0's pet is the list's first row";
    slide(1);
    slide(1);
    game->run(1);
    // The row's pitch, 210, stands in the middle of the screen; the row begins 7 into it.
    EXPECT_NEAR(raised_row().x, (enums::WIDTH() - 210) / 2.0 + 7 + 202 / 2.0, 1)
        << "team slot 2's pet is the third row, centred";
}

namespace {

contents::character_manage::pet::list::list* pet_list_under(engine::display_object* in_node) {
    if (auto* const found = dynamic_cast<contents::character_manage::pet::list::list*>(in_node)) return found;
    if (auto* const holder = dynamic_cast<engine::container*>(in_node))
        for (const auto& child : holder->children())
            if (auto* const found = pet_list_under(child.get())) return found;
    return nullptr;
}

contents::character_manage::view::character_view* carousel_under(engine::display_object* in_node) {
    if (auto* const found = dynamic_cast<contents::character_manage::view::character_view*>(in_node)) return found;
    if (auto* const holder = dynamic_cast<engine::container*>(in_node))
        for (const auto& child : holder->children())
            if (auto* const found = carousel_under(child.get())) return found;
    return nullptr;
}

} // namespace

// The carousel reaches one slot past the highest filled one; an empty slot shows the first pet of the table that
// is in no slot. A press during a slide moves on at once, and only the last position's unit is built.
TEST_F(character_screen, the_carousel_reaches_one_slot_past_the_team_and_wraps) {
    enter("mid");
    const int first = pets().get_use_index(0);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(pets().set_use_pet(1, -1));
    ASSERT_TRUE(pets().set_use_pet(2, -1));
    int free_pet = -1;
    for (const obj::pet_data& pet : obj::pet_table::getInstance().data())
        if (free_pet < 0 && !pets().is_using_pet(pet.index())) free_pet = pet.index();
    open();
    auto* const view = carousel_under(drive::popup_lookup::get_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    ASSERT_TRUE(view);
    const int hero = view->character_index();

    slide(-1);
    EXPECT_EQ(view->slot_index(), 1) << "left of the hero is the slot after the highest filled one";
    EXPECT_EQ(view->character_index(), free_pet);
    slide(1);
    EXPECT_EQ(view->slot_index(), -1) << "right of the last position is the hero";
    EXPECT_EQ(view->character_index(), hero);

    // Two presses before the first slide is out: the position moves twice and the unit is built for the second.
    tap({enums::WIDTH() - 40, places("ui/btn_arrow_left").at(0).y});
    game->run(0.1);
    tap({enums::WIDTH() - 40, places("ui/btn_arrow_left").at(0).y});
    EXPECT_EQ(view->slot_index(), 1);
    game->run(1);
    EXPECT_EQ(view->character_index(), free_pet);
    EXPECT_NEAR(places("layer_btm").at(0).x, enums::CENTER_X(), 1) << "the ground rests in the middle once in";
}

// A card that scrolls out of the list and back is drawn again at once: its picture stays up and, selected, it stays
// raised.
// The pet strip is made where its part stands on the screen: a sideways drag on it scrolls it.
TEST_F(character_screen, the_pet_strip_scrolls_under_a_drag_where_it_is_seen) {
    enter("mid");
    open();
    slide(1);
    game->run(1);
    auto* const list = pet_list_under(drive::popup_lookup::get_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    ASSERT_NE(list, nullptr);
    const engine::point inside = middle_on_screen(*list);
    game->drag(inside, {inside.x - 200, inside.y}, 0.5);
    EXPECT_LT(list->offset(), -50);
}

TEST_F(character_screen, a_pet_card_scrolled_away_and_back_keeps_its_picture_and_its_raise) {
    enter("mid");
    open();
    slide(1);
    game->run(1);
    const std::string first = obj::pet_table::getInstance().get_data_using_index(pets().get_use_index(0))->file_path();
    // The stat panel above shows the same pet: its card in the list is the second picture of it.
    const auto pictures_of_first = [&] {
        return std::ranges::count_if(game->nodes(), [&](const engine::shown_node& in_node) {
            return in_node.description.name.ends_with(first);
        });
    };
    const auto shown = pictures_of_first();
    ASSERT_GT(shown, 1);
    auto* const list = pet_list_under(drive::popup_lookup::get_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    ASSERT_NE(list, nullptr);
    ASSERT_NEAR(places("character_bg/type2").at(1).x, 7 + 202 / 2.0, 1) << "the first card starts selected";
    list->set_offset(-std::numeric_limits<double>::max() / 4);
    ASSERT_EQ(pictures_of_first(), shown - 1) << "the first card left the list's holders";
    list->set_offset(0);
    EXPECT_EQ(pictures_of_first(), shown) << "its picture is not dropped while it is away";
    const std::vector<engine::point> cards = places("character_bg/type2");
    ASSERT_GT(cards.size(), 1u);
    EXPECT_NEAR(cards[1].x, 7 + 202 / 2.0, 1) << "the selected first card is the highest of the list's cards";
}

TEST_F(character_screen, a_pet_not_owned_shows_faded_and_an_owned_one_whole) {
    // The picture highest on the screen is the stat panel's; the list's cards stand below it.
    const auto panel_alpha = [&](const obj::pet_data& in_pet) {
        const std::vector<engine::shown_node> nodes = game->nodes();
        const engine::shown_node* panel = nullptr;
        for (const engine::shown_node& node : nodes)
            if (node.description.name.ends_with(in_pet.file_path()) && (!panel || node.box.y < panel->box.y))
                panel = &node;
        double alpha = panel ? 1 : -1;
        for (const engine::display_object* at = panel ? panel->node : nullptr; at; at = at->parent())
            alpha *= at->alpha();
        return alpha;
    };
    enter("early");
    open();
    slide(1);
    game->run(1);
    const obj::pet_data& first = *obj::pet_table::getInstance().get_data_using_index(pets().get_use_index(0));
    EXPECT_DOUBLE_EQ(panel_alpha(first), 1);
    slide(1);
    slide(1);
    game->run(1);
    // The empty third slot offers the first pet of the table that is in no team slot, which is not owned here.
    const obj::pet_data& stranger =
        *std::ranges::find_if(obj::pet_table::getInstance().data(),
                              [](const obj::pet_data& in_pet) { return !pets().is_using_pet(in_pet.index()); });
    ASSERT_FALSE(pets().get_item(stranger.index()));
    EXPECT_TRUE(shows(stranger.name()));
    EXPECT_DOUBLE_EQ(panel_alpha(stranger), 0.5);
    slide(-1);
    slide(-1);
    game->run(1);
    EXPECT_DOUBLE_EQ(panel_alpha(first), 1) << "the owned pet's panel is not faded by the stranger's";
}

TEST_F(character_screen, the_lower_half_follows_the_pet_on_the_stage) {
    enter("early");
    open();
    slide(1);
    push(EQUIPMENT_EMBLEM);
    tap_slot(2);
    EXPECT_TRUE(shows("Opens at level 10."));

    slide(1);
    slide(1);
    EXPECT_FALSE(shows("Sell All")) << "the empty third slot offers a pet that is not owned";
    slide(-1);
    EXPECT_TRUE(shows("Sell All"));

    tap_pet_skill();
    const obj::unit_base_stat& base =
        obj::pet_table::getInstance().get_data_using_index(pets().get_use_index(1))->base_stat();
    EXPECT_TRUE(shows(logic::skill::data::local_data::getInstance().get_data_using_index(base.skill_index)->name()));
    EXPECT_TRUE(shows(lang_text(lang_enum::COOLTIME, base.skill_cooltime)));
}

// The pet's skill picture takes the hero's skill emblem's place on the left ring, clear of the carousel's arrow.
TEST_F(character_screen, a_pet_s_skill_picture_stands_on_the_ring_of_the_hero_s_skill) {
    enter("late");
    open();
    const auto emblem = game->find_all(SKILL_EMBLEM);
    ASSERT_FALSE(emblem.empty());
    const engine::rect arrow = game->find_all("ui/btn_arrow_left").at(0).box;
    slide(1);
    std::optional<engine::rect> picture;
    game->run_until(
        [&] {
            for (const engine::shown_node& node : game->nodes())
                if (node.description.name.find("overview_img/skill/") != std::string::npos) picture = node.box;
            return picture.has_value();
        },
        3);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->center().x, emblem.front().box.center().x, 4);
    EXPECT_GT(picture->x, arrow.right()) << "the arrow stays clear of the picture";
}

// A team slot's change is heard while the pet part shows: the slot of the pet on show changes nothing, another
// slot's change brings the stat panel back over the skill.
TEST_F(character_screen, the_pet_part_answers_a_slot_change_only_for_another_pet) {
    enter("mid");
    open();
    slide(1);
    game->run(1);
    ASSERT_NE(pets().get_use_index(0), pets().get_use_index(1));
    tap_pet_skill();
    const obj::unit_base_stat& base =
        obj::pet_table::getInstance().get_data_using_index(pets().get_use_index(0))->base_stat();
    const std::string cooltime = lang_text(lang_enum::COOLTIME, base.skill_cooltime);
    ASSERT_TRUE(shows(cooltime));

    auto& manager = obj::pet_manager::getInstance();
    manager.dispatch_event(obj::pet_manager::EVENT_REFRESH_SLOT, obj::pet_slot_change{.slot_index = 0});
    game->run(0.1);
    EXPECT_TRUE(shows(cooltime)) << "the slot of the pet on show";
    manager.dispatch_event(obj::pet_manager::EVENT_REFRESH_SLOT, obj::pet_slot_change{.slot_index = 1});
    game->run(0.1);
    EXPECT_FALSE(shows(cooltime)) << "another pet's slot shows the stat panel";
}

TEST_F(character_screen, the_pet_guide_points_into_the_pets_equipment_only_while_it_shows) {
    show_a_ring_for_the_first_pet();
    tap_cell(0);
    ASSERT_TRUE(shows("Equip"));
    // Over the pet's skills, the hidden equipment's button is not there to be pointed at.
    tap_pet_skill();
    auto& guide = tutorial::tutorial_manager::getInstance();
    tutorial::tutorial_data_manager::getInstance().reset();
    ASSERT_TRUE(guide.start(tutorial::tutorial_enum::TYPE_PET_TAKE));
    game->run(1);
    guide.dispatch_state_change_event(tutorial::tutorial_enum::STATE_PET_EQUIP_BTN_FIND);
    EXPECT_FALSE(guide.is_playing(tutorial::tutorial_enum::TYPE_NONE));
}

// The pet guide's hole for the ring stands on the ring's picture, which sits in the middle of its cell.
TEST_F(character_screen, the_pet_guide_points_at_the_ring_s_picture_in_the_middle_of_its_cell) {
    show_a_ring_for_the_first_pet();
    game->run(0.5);
    auto& guide = tutorial::tutorial_manager::getInstance();
    tutorial::tutorial_data_manager::getInstance().reset();
    ASSERT_TRUE(guide.start(tutorial::tutorial_enum::TYPE_PET_TAKE));
    game->run(1);
    // The step that asks the bag for its first ring; the answer opens the hole of the next one.
    ASSERT_TRUE(guide.show(10));
    const std::optional<engine::rect> hole = drive::tutorial_lookup::awaited_touch();
    ASSERT_TRUE(hole);
    const engine::point cell = places("slot").at(0);
    EXPECT_NEAR(hole->center().x, cell.x, 1);
    EXPECT_NEAR(hole->center().y, cell.y, 1);
}

TEST_F(character_screen, the_hero_comes_back_with_the_emblem_that_was_chosen) {
    enter("early");
    open();
    push(EQUIPMENT_EMBLEM);
    slide(1);
    slide(-1);
    game->run(0.5);
    // Only the chosen emblem's ring is lit: the equipment's, right of the hero, not the one under him.
    const std::vector<engine::point> rings = places("inventory_select_btm");
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_GT(rings[0].x, enums::CENTER_X() + 100);
    EXPECT_TRUE(shows("Sell All")) << "the equipment part stays";
}

TEST_F(character_screen, a_second_showing_without_a_unit_returns_to_the_one_it_opened_on) {
    enter("mid");
    const obj::pet_data* pet = obj::pet_table::getInstance().get_data_using_index(pets().get_use_index(1));
    obj::hero_manager::getInstance().show_manage_popup(false, pet->index());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    game->run(1);
    ASSERT_TRUE(shows(pet->job()));
    slide(-1);
    slide(-1);
    ASSERT_FALSE(shows(pet->job())) << "the carousel stands on the hero";
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
    game->run(1);
    EXPECT_TRUE(shows(pet->job()));
}

TEST_F(character_screen, a_second_showing_in_the_equipment_view_starts_from_the_units_first_part) {
    enter("mid");
    open();
    push(EQUIPMENT_EMBLEM);
    game->run(0.5);
    ASSERT_TRUE(shows("Sell All"));
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
    game->run(1);
    EXPECT_FALSE(shows("Sell All")) << "the hero's stats come back, as on the first showing";
}

TEST_F(character_screen, a_pet_from_the_list_takes_the_slot_on_which_the_carousel_stands) {
    enter("mid");
    const obj::pet_data spare =
        *std::ranges::find_if(obj::pet_table::getInstance().data(), [](const obj::pet_data& in_pet) {
            return pets().get_item(in_pet.index()) && !pets().is_using_pet(in_pet.index());
        });
    auto team = pets().use_index_data();
    open();
    slide(-1);
    EXPECT_FALSE(shows("Swap In"));
    tap_pet(spare);
    // The touched card is the row's button: raised above the others and no longer pressable.
    std::vector<double> raised;
    std::vector<double> level;
    for (const engine::shown_node& node : game->nodes()) {
        if (node.description.kind != engine::node_kind::button || node.description.name != "character_bg/type2")
            continue;
        bool holds_spare = false;
        for (const engine::shown_node& inner : game->nodes())
            holds_spare |= inner.description.name.find(spare.file_path()) != std::string::npos &&
                           node.box.contains(inner.box.center());
        (holds_spare ? raised : level).push_back(node.box.y);
    }
    ASSERT_EQ(raised.size(), 1U);
    ASSERT_FALSE(level.empty());
    EXPECT_DOUBLE_EQ(raised[0], level[0] - 50);
    // The button is its picture at its own size, at the panel's top right, beside the name and the stat lines.
    std::optional<engine::shown_node> swap;
    double lines_right = 0;
    for (const engine::shown_node& node : game->nodes()) {
        if (node.description.kind == engine::node_kind::button && node.description.name == "btn_type3") swap = node;
        if (node.description.text.starts_with("ATK ")) lines_right = std::max(lines_right, node.box.right());
    }
    ASSERT_TRUE(swap);
    const engine::texture* const face = static_cast<const engine::button*>(swap->node)->get_texture();
    ASSERT_TRUE(face);
    EXPECT_EQ(swap->box.width, face->width());
    EXPECT_EQ(swap->box.height, face->height());
    EXPECT_LT(lines_right, swap->box.x);
    const int sounds = effects_started();
    push("Swap In");
    EXPECT_EQ(effects_started(), sounds + 1) << "one button sound";

    restart();
    team[2] = spare.index();
    EXPECT_EQ(pets().use_index_data(), team);
    obj::hero_manager::getInstance().show_manage_popup(false, spare.index());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    EXPECT_TRUE(shows("LV20 " + spare.name()));
}

TEST_F(character_screen, skills_fill_the_first_two_slots) {
    enter("mid");
    const auto slots = [] {
        return std::array{hero().get_skill_index(0), hero().get_skill_index(1), hero().get_skill_index(2)};
    };
    const auto support =
        *std::ranges::find_if(logic::skill::data::local_data::getInstance().data(), [](const auto& in_skill) {
            return in_skill.type() == 1 &&
                   logic::skill::info::skill_info_manager::getInstance().get_item(in_skill.index());
        });
    const int first = slots()[0];
    open();
    push(SKILL_EMBLEM);
    EXPECT_FALSE(shows("Equip"));
    // The cards stand straight on the sheet, with no plate or strip of their own.
    EXPECT_TRUE(places("info_bg").empty());
    EXPECT_TRUE(places("skill_list_bg").empty());
    push("Support");
    // The skill's name takes no touch; its picture does.
    tap_text(support.name());
    EXPECT_FALSE(shows("Equip"));
    tap_row_picture(support.icon_file_path());
    tap_row_picture(support.icon_file_path());
    EXPECT_EQ(slots(), (std::array{first, static_cast<int>(support.index()), -1}));
    // Nor does the panel: it stands on the sheet.
    EXPECT_TRUE(places("info_bg").empty());

    push("Remove");
    for (int touch = 0; touch < 2; ++touch) tap(places("slot_skill_empty").at(0));
    EXPECT_EQ(slots(), (std::array{-1, -1, -1}));
    tap_row_picture(support.icon_file_path());
    push("Equip");

    restart();
    EXPECT_EQ(slots(), (std::array{static_cast<int>(support.index()), -1, -1}));
}

// The picture is no button: a touch on it opens the detail without a click.
TEST_F(character_screen, a_picture_opens_the_detail_of_its_piece_or_cube) {
    enter("mid");
    const int pet = pets().get_use_index(0);
    for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2})
        gear().set_equip(slot, UNIT_TYPE_PET, pet, -1, true, false);
    empty_bag();
    ASSERT_TRUE(
        gear().set_equip(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_PET, pet, add_piece(PLAIN_RING), true, false));
    const int ring = add_piece(PLAIN_RING);
    open();
    slide(1);
    push(EQUIPMENT_EMBLEM);
    tap_slot(0);
    // The frame's rim round the picture is no part of it.
    const engine::rect frame = game->find_all("btn_type3").at(0).box;
    tap({frame.x + 2, frame.y + 2});
    game->run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE));
    int before = effects_started();
    tap_picture();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE));
    EXPECT_EQ(effects_started(), before) << "the cube's picture";
    game->back();
    game->run(1);

    tap_slot(2);
    tap_cell(0);
    const engine::rect piece_frame = game->find_all("btn_type3").at(0).box;
    tap({piece_frame.x + 2, piece_frame.y + 2});
    game->run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT)) << "the piece's rim";
    before = effects_started();
    tap_picture();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_EQ(effects_started(), before) << "the piece's picture";
    push(lang_text(lang_enum::TXT_EQUIP));
    game->run(1);
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_ACCESSORY), ring);
    EXPECT_FALSE(shows("Remove")) << "the ring went to the hero, and the pet's chosen slot is still empty";
}

// The info panels' text buttons stand at the size of their light face, never stretched, and every button of the piece
// clicks once as it acts, the bag's change button too.
TEST_F(character_screen, the_panels_buttons_stand_on_their_face_at_its_own_size_and_click_once) {
    const auto expect_own_size = [&](const char* in_where) {
        std::size_t seen = 0;
        for (const engine::shown_node& node : game->nodes()) {
            if (node.description.name != "btn_type2") continue;
            ++seen;
            const auto* const face = dynamic_cast<const engine::button*>(node.node);
            ASSERT_TRUE(face && face->get_texture()) << in_where;
            EXPECT_EQ(node.box.width, face->get_texture()->width()) << in_where;
            EXPECT_EQ(node.box.height, face->get_texture()->height()) << in_where;
        }
        EXPECT_GT(seen, 0U) << in_where;
    };
    enter("mid");
    open();
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    expect_own_size("the piece's equip and sell");
    EXPECT_EQ(game->find_all("btn_type2").size(), 2U);
    push(SKILL_EMBLEM);
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_FALSE(owned.empty());
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(owned.front().index());
    ASSERT_TRUE(skill);
    game->run(1); // the list's pictures arrive
    tap_row_picture(skill->icon_file_path());
    expect_own_size("the skill's equip or unequip");
    EXPECT_EQ(game->find_all("btn_type2").size(), 1U);

    push(EQUIPMENT_EMBLEM);
    const auto effects = [] { return effects_started(); };
    for (const char* const change : {"equipment/btn_go_warehouse", "equipment/btn_go_inven"}) {
        const int before = effects();
        push(change);
        EXPECT_EQ(effects(), before + 1) << change;
    }
    tap_cell(0);
    // Locking, freeing and asking to sell click, and answer with their notice or question.
    for (const char* const caption : {"Lock", "Remove", "Sell"}) {
        const int before = effects();
        push(caption);
        EXPECT_EQ(effects(), before + 1) << caption;
    }
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_COMMON_CONFIRM));
}

// The camp's slate sheet carries the panels' light lines with no plate under them.
TEST_F(character_screen, the_info_panels_stand_bare_on_the_camps_sheet) {
    enter("mid");
    open();
    EXPECT_FALSE(places("images/full_img/character_manage/bg.jpg").empty());
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    ASSERT_FALSE(places("btn_type3").empty()) << "a piece is on show";
    EXPECT_TRUE(places("info_bg").empty());
    // The carousel keeps to the equipment: the pet's part comes up at once.
    slide(1);
    tap_slot(0);
    ASSERT_FALSE(places("btn_type3").empty()) << "the pet's cube is on show";
    EXPECT_TRUE(places("info_bg").empty());
}

TEST_F(character_screen, what_changes_over_a_result_goes_into_the_next_fight) {
    enter("mid");
    empty_bag();
    const int sword = add_piece(PLAIN_SWORD);
    const obj::pet_data spare =
        *std::ranges::find_if(obj::pet_table::getInstance().data(), [](const obj::pet_data& in_pet) {
            return pets().get_item(in_pet.index()) && !pets().is_using_pet(in_pet.index());
        });
    ASSERT_TRUE(fight());
    const int old_attack = field().hero()->stat().attack();
    ASSERT_TRUE(win());
    ASSERT_TRUE(game->run_until([this] { return !game->press("btn_close") && game->find("arrow_up"); }, 30));
    ASSERT_TRUE(press_when_settled(embed_image_common_name::btn_inventory));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_MANAGE));
    game->run(5);
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    tap_cell(0);
    ASSERT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), sword);
    tap_unit();
    slide(-1);
    tap_pet(spare);
    push("Swap In");
    game->back();
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));

    ASSERT_TRUE(press("arrow_up"));
    ASSERT_TRUE(await_fight());
    EXPECT_LT(field().hero()->stat().attack(), old_attack);
    EXPECT_EQ(field().pet_list()->pet_count(), 3);
    EXPECT_TRUE(field().pet_list()->get_pet(spare.index()));
    EXPECT_TRUE(win());
}

// The harness fails on any text that is cut off or shrunk too far.
TEST_F(character_screen, every_piece_and_pet_fits_its_panel_in_every_language) {
    for (const char* language : {"en", "ja", "zh-TW", "zh-CN"}) {
        drive::options options{.profile = "late"};
        options.device.language = language;
        options.device.screen_height = 1024;
        start(options);
        open();
        push(EQUIPMENT_EMBLEM);
        empty_bag();
        for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
            const int index = add_piece(row.index());
            gear().dispatch_touch(index, equipment_enum::EQUIP_STATE_INVENTORY);
            game->run(engine::FRAME_SECONDS);
            bag().remove_item(index, false);
        }
        for (const obj::pet_data& pet : obj::pet_table::getInstance().data()) {
            obj::hero_manager::getInstance().show_manage_popup(false, pet.index());
            game->run(0.1);
            EXPECT_TRUE(shows("LV61 " + pet.name()));
            tap_pet_skill();
        }
    }
}

// The duel editor sets a stat's difference 14 along for each character of the stat's text, on every line.
TEST_F(character_screen, the_duel_editor_places_each_difference_by_the_length_of_its_stat) {
    enter("late");
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    // Its emblems take the touch; their captions stand below them.
    ASSERT_FALSE(game->find_all("inventory_icon_equipment").empty());
    tap(game->find_all("inventory_icon_equipment").front().box.center());
    game->run(0.3);
    empty_bag();
    const int piece = add_piece(equipment_enum::INDEX_WEAPON_RICH);
    gear().dispatch_touch(piece, equipment_enum::EQUIP_STATE_INVENTORY);
    game->run(0.3);
    const auto characters = [](const std::string& in_text) {
        return std::ranges::count_if(in_text, [](char in_byte) { return (in_byte & 0xC0) != 0x80; });
    };
    int checked = 0;
    for (const engine::shown_node& shown : game->nodes()) {
        const auto* const difference = dynamic_cast<const engine::text_field*>(shown.node);
        if (!difference || !difference->text().starts_with("(+")) continue;
        const engine::container* const lines = difference->parent();
        for (const auto& child : lines->children()) {
            const auto* const stat = dynamic_cast<const engine::text_field*>(child.get());
            if (!stat || stat == difference || stat->y() != difference->y() || stat->text().empty()) continue;
            EXPECT_EQ(difference->x(), 14.0 * static_cast<double>(characters(stat->text()))) << stat->text();
            ++checked;
        }
    }
    EXPECT_GE(checked, 1);
}

// A touch on the duel hero clicks first and names no unit; the editor goes back to the hero's stats.
TEST_F(character_screen, the_duel_hero_clicks_before_it_calls_the_stats_back) {
    open_duel_editor();
    push(SKILL_EMBLEM);
    ASSERT_TRUE(game->find_all("stat_bg").empty());
    std::vector<bool> heard;
    int clicks_before = -1;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, owner(),
                                                   [&](const std::optional<character_id>& in_unit) {
                                                       heard.push_back(in_unit.has_value());
                                                       clicks_before = effects_started();
                                                   });
    const int sounds = effects_started();
    ASSERT_FALSE(game->find_all("hero_f").empty());
    tap(game->find_all("hero_f").front().box.center());
    game->run(0.3);
    ASSERT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(clicks_before, sounds + 1) << "the click sounds before the editor hears the touch";
    EXPECT_FALSE(game->find_all("stat_bg").empty());
}

// A duel slot takes the touch on its picture's place, empty or not, and not on the tile's rim around it.
TEST_F(character_screen, a_duel_slot_answers_on_its_picture_not_on_its_rim) {
    open_duel_editor();
    push(EQUIPMENT_EMBLEM);
    const std::vector<engine::shown_node> tiles = game->find_all("btn_type1");
    ASSERT_FALSE(tiles.empty());
    const engine::rect tile = tiles.front().box;
    tap({tile.x + 5, tile.y + 5});
    game->run(0.3);
    EXPECT_TRUE(game->find_all("inventory_select").empty()) << "the rim selects nothing";
    tap(tile.center());
    game->run(0.3);
    EXPECT_EQ(game->find_all("inventory_select").size(), 1U) << "the picture's place selects the slot";
}

// An empty duel slot shows the blank panel with its one button, no selling, locking or storing, and no detail behind
// its empty picture; the panel stays up while the player looks at the skill and comes back.
TEST_F(character_screen, the_blank_duel_panel_offers_nothing_and_stays_when_the_part_returns) {
    open_duel_editor();
    push(EQUIPMENT_EMBLEM);
    ASSERT_FALSE(game->find_all("btn_type1").empty());
    tap(game->find_all("btn_type1").front().box.center());
    game->run(0.3);
    // The duel's panel stands bare on the camp's dark land, with no plate of its own.
    EXPECT_TRUE(game->find_all("info_bg").empty());
    ASSERT_EQ(game->find_all("btn_type2").size(), 1U);
    EXPECT_FALSE(shows(lang_text(lang_enum::SELL)));
    EXPECT_TRUE(game->find_all("lock").empty());
    // Its picture's place, with no piece in it, opens nothing; the close button gives the editor's corner.
    const engine::rect close = game->find_all(embed_image_common_name::btn_close).at(0).box;
    const engine::point corner{close.x - contents::character_manage::duel::CLOSE.x,
                               close.y - contents::character_manage::duel::CLOSE.y};
    const engine::rect panel = contents::character_manage::duel::GEAR_INFO;
    tap({corner.x + panel.x + 68, corner.y + panel.y + 68});
    game->run(0.5);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    push(SKILL_EMBLEM);
    push(EQUIPMENT_EMBLEM);
    EXPECT_EQ(game->find_all("btn_type2").size(), 1U) << "the blank panel is still up";
}

// The close button acts once per showing: the first press clicks and closes, a second one during the fade is silent.
TEST_F(character_screen, the_close_button_clicks_and_closes_once) {
    enter("mid");
    open();
    const engine::point close = game->find_all(embed_image_common_name::btn_close).at(0).box.center();
    const int sounds = effects_started();
    game->tap(close);
    game->tap(close);
    game->run(1);
    EXPECT_EQ(effects_started(), sounds + 1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CHARACTER_MANAGE));
}

// The hub's currency bar steps aside for the duel editor, and a touch on a piece in its bag or on a worn slot does not
// bring it back over the piece's panel.
TEST_F(character_screen, the_duel_editor_keeps_the_currency_bar_away_while_pieces_are_touched) {
    enter("late");
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STAT)) << "the hub shows its bar once its title has gone";
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    push(EQUIPMENT_EMBLEM);
    tap_cell(0);
    game->run(1);
    ASSERT_EQ(game->find_all("btn_type2").size(), 1U) << "the piece's panel is up";
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT)) << "after a bag piece";
    tap_slot(0);
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT)) << "after a worn slot";
}

class bag_rows : public character_screen, public testing::WithParamInterface<int> {};

// Under the piece, the slots and the tabs, the bag shows two whole rows of its grid and no sliver of a third.
TEST_P(bag_rows, show_whole_under_the_slots_on_every_height) {
    start({.profile = "mid", .device = {.screen_height = GetParam()}});
    game->run(2);
    open();
    push(EQUIPMENT_EMBLEM);
    std::vector<double> rows;
    for (const engine::shown_node& node : game->nodes()) {
        if (node.description.name != "slot" && node.description.name != "btn_sell_all") continue;
        EXPECT_EQ(node.box.height, 112) << "a cut cell at " << node.box.y;
        if (std::ranges::find(rows, node.box.y) == rows.end()) rows.push_back(node.box.y);
    }
    EXPECT_EQ(rows.size(), 2u);
}

// A part's list is made before it stands in the part: once shown, it takes presses where it stands.
TEST_P(bag_rows, and_the_parts_lists_take_presses_where_they_stand) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    game->run(2);
    open();
    const auto expect_lists_in_place = [&](const char* in_where) {
        engine::clear_problems();
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>()) << in_where;
    };
    for (const char* emblem : {SKILL_EMBLEM, EQUIPMENT_EMBLEM}) {
        push(emblem);
        expect_lists_in_place(emblem);
    }
    // A pet's own parts, in the equipment view the slide keeps: its equipment, then its list of pets.
    slide(1);
    expect_lists_in_place("pet equipment");
    tap_pet_skill();
    expect_lists_in_place("pet");
}

// The duel editor's bag is made when its part first shows, in a part that already stands in the editor: it takes
// presses where it stands, at its first showing and at a later one.
TEST_P(bag_rows, and_the_duel_editors_bag_takes_presses_where_it_stands) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    game->run(2);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    for (const char* emblem : {EQUIPMENT_EMBLEM, SKILL_EMBLEM, EQUIPMENT_EMBLEM}) {
        push(emblem);
        engine::clear_problems();
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>()) << emblem;
    }
}

// A worn set piece with two abilities and three set bonuses is the fullest panel; its last line stays above the slots.
TEST_P(bag_rows, and_a_worn_pieces_lines_stand_clear_of_the_slots) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    game->run(2);
    open();
    push(EQUIPMENT_EMBLEM);
    for (int slot = 0; slot < 4; ++slot) {
        tap_slot(slot);
        game->run(0.5);
        engine::clear_problems();
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>()) << "slot " << slot;
    }
}

// Every set piece, the fullest panels, shown from the bag: no line of the panel runs down into the slots.
TEST_P(bag_rows, and_a_set_pieces_last_line_ends_above_the_slots) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        start({.profile = "late", .device = {.language = language, .screen_height = GetParam()}});
        game->run(2);
        open();
        push(EQUIPMENT_EMBLEM);
        show_each_set_piece();
    }
}

INSTANTIATE_TEST_SUITE_P(heights, bag_rows, testing::Values(1024, 1365, 1707),
                         [](const testing::TestParamInfo<int>& in_case) { return std::to_string(in_case.param); });

class duel_editor_places : public character_screen, public testing::WithParamInterface<int> {
protected:
    // The top lefts of the pictures of one name, from the top of the editor's frame in the middle of the screen.
    std::vector<engine::point> corners(std::string_view in_name) const {
        const double frame_top = std::trunc((GetParam() - 1024) / 2.0);
        std::vector<engine::point> found;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == in_name) found.push_back({node.box.x, node.box.y - frame_top});
        std::sort(found.begin(), found.end(), [](auto in_a, auto in_b) { return in_a.x < in_b.x; });
        return found;
    }
};

// The editor's places are fixed in its frame, whatever the screen's height.
TEST_P(duel_editor_places, stand_where_the_editor_puts_them_on_every_height) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    game->run(2);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    EXPECT_EQ(corners("stat_bg"), (std::vector<engine::point>{{180, 115}}));
    EXPECT_EQ(corners(embed_image_common_name::btn_close), (std::vector<engine::point>{{680, 0}}));

    ASSERT_FALSE(game->find_all("inventory_icon_skill").empty());
    tap(game->find_all("inventory_icon_skill").front().box.center());
    game->run(0.5);
    EXPECT_EQ(corners("slot_skill_empty"), (std::vector<engine::point>{{180, 248}, {325, 248}, {470, 248}}));
    EXPECT_EQ(corners("tab"), (std::vector<engine::point>{{45, 646}, {194, 646}, {343, 646}}));
}

// Both screens stand the ring at the equipment icon's origin and the backpack at one place from it, on the ring: the
// ring's middle lies under it, and its shadow just below the middle.
TEST_P(duel_editor_places, the_backpack_stands_on_its_ring_in_both_character_screens) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    game->run(2);
    const auto expect_on_its_ring = [&](const char* in_screen) {
        SCOPED_TRACE(in_screen);
        push(EQUIPMENT_EMBLEM);
        game->run(1);
        const auto rings = game->find_all("inventory_select_btm");
        const auto emblems = game->find_all(EQUIPMENT_EMBLEM);
        ASSERT_EQ(rings.size(), 1u);
        ASSERT_EQ(emblems.size(), 1u);
        const engine::point middle = rings[0].box.center();
        // The ring's decoration stands at its icon's origin; the ring is drawn from its corner (it pulses about its
        // middle).
        const engine::display_object* const ring = rings[0].node->parent();
        const engine::point corner = ring->local_to_global({0, 0});
        const engine::point icon = ring->parent()->local_to_global({0, 0});
        EXPECT_NEAR(corner.x, icon.x, 0.01);
        EXPECT_NEAR(corner.y, icon.y, 0.01);
        const engine::rect& emblem = emblems[0].box;
        EXPECT_LT(emblem.x, middle.x);
        EXPECT_GT(emblem.right(), middle.x);
        EXPECT_NEAR(emblem.bottom(), middle.y + 13, 4);
    };
    open();
    expect_on_its_ring("character management");
    game->back();
    game->run(1);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    expect_on_its_ring("duel editor");
}

class duel_editor_gear : public character_screen, public testing::WithParamInterface<std::tuple<int, const char*>> {};

// Every set piece, the fullest panels, shown from the bag: its bonuses end above the duel slots, on the shortest
// screen too.
TEST_P(duel_editor_gear, a_set_pieces_last_line_ends_above_the_slots) {
    const auto& [height, language] = GetParam();
    start({.profile = "late", .device = {.language = language, .screen_height = height}});
    game->run(2);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    push(EQUIPMENT_EMBLEM);
    show_each_set_piece();
}

INSTANTIATE_TEST_SUITE_P(heights, duel_editor_gear,
                         testing::Combine(testing::Values(1024, 1365, 1707), testing::Values("en", "ja")),
                         [](const auto& in_case) {
                             return std::to_string(std::get<0>(in_case.param)) + std::get<1>(in_case.param);
                         });
INSTANTIATE_TEST_SUITE_P(heights, duel_editor_places, testing::Values(1024, 1707),
                         [](const testing::TestParamInfo<int>& in_case) { return std::to_string(in_case.param); });

} // namespace
} // namespace packbound::testing_gear

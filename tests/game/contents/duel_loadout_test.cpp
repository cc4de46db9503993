#include "game/contents/character_manage/hero_stat/hero_stat.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/skill/skill_manage.h"
#include "game/contents/character_manage_pvp/hero_stat/hero_stat.h"
#include "game/contents/character_manage_pvp/inventory/inventory.h"
#include "game/contents/character_manage_pvp/skill/info/info_skill.h"
#include "game/contents/character_manage_pvp/skill/skill_manage.h"
#include "game/contents/character_manage_pvp/view/view.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/util/vexel/text_button.h"
#include "game/ui/widgets/stat_lines.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

#include <map>
#include <type_traits>

namespace {
namespace hero_skill = packbound::contents::character_manage::skill;
namespace duel_skill = packbound::contents::character_manage_pvp::skill;
// The duel's skill pieces stand beside the hero's, not on them.
static_assert(!std::is_base_of_v<hero_skill::slot::slot, duel_skill::slot::slot>);
static_assert(!std::is_base_of_v<hero_skill::slot::slot_list, duel_skill::slot::slot_list>);
static_assert(!std::is_base_of_v<hero_skill::tab::tab_btn, duel_skill::tab::tab_btn>);
static_assert(!std::is_base_of_v<hero_skill::list::item, duel_skill::list::item>);
} // namespace

namespace packbound::contents::character_manage_pvp {
namespace {

// The editor's parts stand on the bases the two screens share, not on the character screen's own parts.
static_assert(!std::is_base_of_v<character_manage::skill::skill_manage, skill::skill_manage>);
static_assert(!std::is_base_of_v<character_manage::hero_stat::hero_stat, hero_stat::hero_stat>);

class duel_loadout : public game_test {
protected:
    engine::texture_atlas* load_atlas() {
        packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                              {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        return atlas;
    }

    // The duel's piece panel on the screen, showing a new piece of the bag; answers the panel and the piece's index.
    std::pair<inventory::info::info_equipment*, int> show_piece_panel() {
        auto* const panel = game_manager::getInstance().vexel_root()->add_child(
            engine::make<inventory::info::info_equipment>(atlas.get()));
        const int index = logic::equipment::info::equipment_info_manager::getInstance().add_item_using_data_index(
            1, 0, 0, false, false);
        EXPECT_GE(index, 0);
        EXPECT_TRUE(panel->set_info(index, -1, logic::equipment::equipment_enum::EQUIP_STATE_INVENTORY));
        panel->show();
        run(0.5);
        return {panel, index};
    }

    engine::ref<engine::texture_atlas> atlas;
};

TEST_F(duel_loadout, the_piece_panel_s_one_button_stands_over_its_lines) {
    ASSERT_TRUE(load_atlas());
    const auto panel =
        game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::info::info_equipment>(atlas.get()));
    int stats_at = -1;
    int button_at = -1;
    for (int at = 0; at < panel->num_children(); ++at) {
        engine::display_object* const child = panel->child_at(at);
        if (dynamic_cast<inventory::info::info_stat*>(child)) stats_at = at;
        if (dynamic_cast<text_button*>(child) && child->visible()) button_at = at;
    }
    ASSERT_GE(stats_at, 0);
    EXPECT_GT(button_at, stats_at);
}

// The duel's difference stands 14 a character of its stat's text along; the character screen's right behind the
// drawn stat, whatever length it is given.
TEST_F(duel_loadout, a_stat_line_s_difference_stands_by_the_length_of_its_stat) {
    // A line holds its stat's text, then its difference's.
    const auto text_at = [](engine::sprite& in_line, int in_at) {
        return static_cast<engine::text_field*>(in_line.child_at(in_at));
    };
    engine::sprite* const root = game_manager::getInstance().vexel_root();
    const auto duel = root->add_child(engine::make<inventory::info::stat_obj>());
    duel->set_info(0, "ATK 120");
    duel->set_diff_stat(0, 120, 7);
    EXPECT_TRUE(text_at(*duel, 1)->visible());
    EXPECT_EQ(text_at(*duel, 1)->x(), 98);
    const auto plain = root->add_child(engine::make<character_manage::inventory::info::stat_obj>(210, 158, 27));
    plain->set_info(0, "ATK 120");
    plain->set_diff_stat(0, 120, 7);
    EXPECT_EQ(text_at(*plain, 1)->x(), text_at(*plain, 0)->text_bounds().right());
}

// A skill card is its picture, 117 wide: the cards stand 186 apart from 40 into the list, and only their lines
// reach out over the gaps.
TEST_F(duel_loadout, a_skill_card_is_as_large_as_its_picture) {
    ASSERT_TRUE(load_atlas());
    auto& owned = logic::skill::info::skill_info_manager::getInstance();
    for (const int skill : {0, 2, 3}) owned.add_item(skill, false, -1, 0);
    const auto part =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::skill_manage>(atlas.get()));
    part->init_list(atlas.get());
    part->show();
    run(1);

    std::vector<const character_manage::skill::list::card*> cards;
    std::function<void(const engine::display_object&)> walk = [&](const engine::display_object& in_object) {
        const auto* card = dynamic_cast<const character_manage::skill::list::card*>(&in_object);
        if (card && card->visible()) cards.push_back(card);
        if (const auto* inner = dynamic_cast<const engine::container*>(&in_object))
            for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
    };
    walk(*part);
    ASSERT_GE(cards.size(), 2u);
    // The first card, that is its picture, stands 40 into the list.
    const double list_x = part->local_to_global({character_manage::duel::SKILL_LIST.x, 0}).x;
    EXPECT_EQ(cards[0]->local_to_global({0, 0}).x, list_x + 40);
    EXPECT_EQ(cards[1]->local_to_global({0, 0}).x - cards[0]->local_to_global({0, 0}).x, 186);
}

// However many skills are owned, the list keeps five card holders, and they still bring every card into view.
TEST_F(duel_loadout, the_skill_list_shows_every_card_through_five_holders) {
    ASSERT_TRUE(load_atlas());
    auto& owned = logic::skill::info::skill_info_manager::getInstance();
    const int table = logic::skill::data::local_data::getInstance().max_index();
    int listed = 0;
    for (int skill = 0; skill < table && listed < 9; ++skill) {
        if (skill == logic::skill::skill_enum::INDEX_DRAGON_FIRE_VARID ||
            !logic::skill::data::local_data::getInstance().get_data_using_index(skill))
            continue;
        owned.add_item(skill, false, -1, 0);
        ++listed;
    }
    ASSERT_GE(listed, 7);
    const auto part =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::skill_manage>(atlas.get()));
    part->init_list(atlas.get());
    part->show();
    run(1);

    list_view_base* cards = nullptr;
    std::function<void(engine::display_object&)> walk = [&](engine::display_object& in_object) {
        if (auto* view = dynamic_cast<list_view_base*>(&in_object)) cards = view;
        if (auto* inner = dynamic_cast<engine::container*>(&in_object))
            for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
    };
    walk(*part);
    ASSERT_TRUE(cards && cards->list());
    EXPECT_EQ(cards->list()->mask()->num_children(), 5);
    // At the far end the last card stands in view on a holder.
    cards->set_offset(-1e6);
    EXPECT_TRUE(cards->shown_row(listed - 1));
}

// The panel's equip button sounds the equip, then clicks as every button of the editor does.
TEST_F(duel_loadout, the_skill_panel_s_equip_button_sounds_the_equip_and_then_clicks) {
    ASSERT_TRUE(load_atlas());
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    logic::skill::info::skill_info_manager::getInstance().add_item(0, false, -1, 0);
    const auto panel =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::info::info_skill>(atlas.get()));
    ASSERT_TRUE(panel->set_info(0, 0));
    panel->show();
    run(0.5);
    const std::optional<engine::rect> face = find_shown("btn_type2");
    ASSERT_TRUE(face);
    const double ratio = enums::RESOLUTION_RATIO();
    const std::string effects = conf::cdnurl() + "sound/effect/";
    const int equips = engine::passes_asked(effects + "Inventory_Open_00");
    const int clicks = engine::passes_asked(effects + "btn_click");
    tap(face->center().x / ratio, face->center().y / ratio);
    run(0.5);
    EXPECT_EQ(engine::passes_asked(effects + "Inventory_Open_00"), equips + 1);
    EXPECT_EQ(engine::passes_asked(effects + "btn_click"), clicks + 1);
}

// The panel's lines are written in the duel's red from the moment they are made, before any skill is shown.
TEST_F(duel_loadout, the_skill_panel_s_lines_are_made_in_the_duel_s_red) {
    ASSERT_TRUE(load_atlas());
    const auto panel =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::info::info_skill>(atlas.get()));
    std::vector<std::uint32_t> colors;
    for (int at = 0; at < panel->num_children(); ++at)
        if (const auto* text = dynamic_cast<const engine::text_field*>(panel->child_at(at)))
            colors.push_back(text->format().color);
    EXPECT_EQ(colors, std::vector<std::uint32_t>(3, character_manage::DUEL_RED));
}

// A hero's card draws its check over its lines; a duel card draws it right above its picture, under the lines.
TEST_F(duel_loadout, a_card_s_check_stands_where_its_screen_builds_it) {
    ASSERT_TRUE(load_atlas());
    const engine::rect box{0, 0, 212, 340};
    struct case_ {
        engine::ref<character_manage::skill::list::card> card;
        bool is_check_under_lines;
    };
    const case_ cases[] = {{engine::make<hero_skill::list::item>(atlas.get(), box, false), false},
                           {engine::make<skill::list::item>(atlas.get(), box, false), true}};
    for (const case_& each : cases) {
        int picture = -1, check = -1, first_line = -1, last_line = -1;
        for (int at = 0; at < each.card->num_children(); ++at) {
            const engine::display_object* child = each.card->child_at(at);
            if (dynamic_cast<const user_pic*>(child))
                picture = at;
            else if (dynamic_cast<const engine::image*>(child))
                check = at;
            else if (dynamic_cast<const engine::text_field*>(child)) {
                if (first_line < 0) first_line = at;
                last_line = at;
            }
        }
        ASSERT_GE(picture, 0);
        ASSERT_GE(check, 0);
        ASSERT_GE(first_line, 0);
        if (each.is_check_under_lines) {
            EXPECT_EQ(check, picture + 1);
            EXPECT_LT(check, first_line);
        } else {
            EXPECT_LT(picture, first_line);
            EXPECT_GT(check, last_line);
        }
    }
}

// The duel loadout's bag has the bag's tab bar by equipment type, and its chosen tab reads in the duel's red.
// The bag heeds its tab bar only while it shows.
class counting_bag : public inventory::inven::equipment::equipment {
public:
    using equipment::equipment;
    int lists = 0;

protected:
    void onTabSelect(int in_type) override {
        ++lists;
        equipment::onTabSelect(in_type);
    }
};

// Each duel slot's outline stands at its type's own place on the tile, not in the tile's middle.
TEST_F(duel_loadout, a_slot_s_outline_stands_at_its_type_s_place) {
    ASSERT_TRUE(load_atlas());
    engine::texture* const tile = atlas->get_texture("btn_type1");
    ASSERT_TRUE(tile);
    const struct {
        int type;
        const char* outline;
        engine::point place;
    } cases[] = {{0, "weapon", {25, 22}}, {1, "shield", {23, 26}}, {2, "accessory", {23, 21}}};
    const auto row =
        game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::slot::slot_list>(atlas.get()));
    for (const auto& each : cases) {
        engine::texture* const wanted = atlas->get_texture(std::string("icon_equipment/") + each.outline);
        const engine::image* outline = nullptr;
        std::function<void(const engine::display_object&)> walk = [&](const engine::display_object& in_object) {
            if (const auto* img = dynamic_cast<const engine::image*>(&in_object); img && img->get_texture() == wanted)
                outline = img;
            if (const auto* inner = dynamic_cast<const engine::container*>(&in_object))
                for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
        };
        walk(*row);
        ASSERT_TRUE(outline) << each.outline;
        // The icon stands in the slot's contents, which stand at the slot's corner.
        EXPECT_EQ(outline->x(), each.place.x) << each.outline;
        EXPECT_EQ(outline->y(), each.place.y) << each.outline;
    }
}

// A duel slot keeps the index of the piece it shows, and -1 once emptied or given a piece without its row.
TEST_F(duel_loadout, a_slot_keeps_its_piece_s_index_until_emptied) {
    ASSERT_TRUE(load_atlas());
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const int index = bag.add_item_using_data_index(1, 0, 0, false, false);
    ASSERT_GE(index, 0);
    character_manage::equipment_info* const piece = bag.get_item_using_inventory_index(index);
    ASSERT_TRUE(piece && piece->data());
    const auto slot = game_manager::getInstance().vexel_root()->add_child(
        engine::make<inventory::slot::slot>(0, atlas.get(), nullptr, nullptr, 0, 0));
    EXPECT_EQ(slot->inventory_index(), -1);
    ASSERT_TRUE(slot->set_info(piece, piece->data()));
    EXPECT_EQ(slot->inventory_index(), index);
    EXPECT_TRUE(slot->reset());
    EXPECT_EQ(slot->inventory_index(), -1);
    ASSERT_TRUE(slot->set_info(piece, piece->data()));
    EXPECT_FALSE(slot->set_info(piece, nullptr));
    EXPECT_EQ(slot->inventory_index(), -1);
}

// An empty duel slot is touched on its picture's place, and only there: the tile's rim swallows the touch.
TEST_F(duel_loadout, an_empty_slot_takes_a_touch_on_its_picture_not_on_its_rim) {
    ASSERT_TRUE(load_atlas());
    const auto row =
        game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::slot::slot_list>(atlas.get()));
    row->set_position(100, 200);
    run(0.1);
    std::vector<int> touched;
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH, row,
                              [&](int in_index, unsigned) { touched.push_back(in_index); });
    const engine::rect tile = row->child_at(0)->global_bounds();
    tap(tile.x + 3, tile.y + 3);
    EXPECT_TRUE(touched.empty());
    tap(tile.center().x, tile.center().y);
    EXPECT_EQ(touched, std::vector<int>{-1});
    pieces.remove_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH, row);
}

TEST_F(duel_loadout, a_hidden_bag_ignores_its_tab_bar) {
    ASSERT_TRUE(load_atlas());
    const auto bag = game_manager::getInstance().vexel_root()->add_child(
        engine::make<counting_bag>(atlas.get(), obj::unit_enum::UNIT_TYPE_HERO));
    run(1);
    ASSERT_TRUE(bag->reset_tab(1));
    EXPECT_EQ(bag->lists, 0);
    bag->show();
    bag->reset_tab(2);
    EXPECT_EQ(bag->lists, 1);
    bag->hide();
    bag->reset_tab(0);
    EXPECT_EQ(bag->lists, 1);
}

TEST_F(duel_loadout, the_bag_s_chosen_tab_reads_in_the_duel_s_red) {
    ASSERT_TRUE(load_atlas());
    const auto part =
        game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::inventory>(atlas.get()));
    part->init_list(atlas.get());
    part->show();
    run(1);
    const character_manage::inventory::tab::tab_list* bar = nullptr;
    std::function<void(const engine::display_object&)> walk = [&](const engine::display_object& in_object) {
        if (const auto* found = dynamic_cast<const character_manage::inventory::tab::tab_list*>(&in_object))
            bar = found;
        if (const auto* inner = dynamic_cast<const engine::container*>(&in_object))
            for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
    };
    walk(*part);
    ASSERT_TRUE(bar);
    const tab_btn_base* const chosen = find_tab(bar, bar->select_type());
    ASSERT_TRUE(chosen);
    std::vector<std::uint32_t> colors;
    for (int at = 0; at < chosen->num_children(); ++at)
        if (const auto* text = dynamic_cast<const engine::text_field*>(chosen->child_at(at)))
            colors.push_back(text->format().color);
    EXPECT_EQ(colors, std::vector<std::uint32_t>{character_manage::DUEL_RED});
}

// Taking out an empty slot still answers with an equip event: the piece's panel comes up with what it showed, blank
// before anything was shown, and is not hidden.
TEST_F(duel_loadout, emptying_an_empty_slot_leaves_the_piece_panel_up) {
    ASSERT_TRUE(load_atlas());
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    const auto part =
        game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::inventory>(atlas.get()));
    part->init_list(atlas.get());
    part->show();
    run(1);
    const inventory::info::info_equipment* panel = nullptr;
    for (int at = 0; at < part->num_children(); ++at)
        if (const auto* found = dynamic_cast<const inventory::info::info_equipment*>(part->child_at(at))) panel = found;
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible());
    const int full_set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    ASSERT_TRUE(logic::equipment::equipment_manager::getInstance().set_equip_pvp(0, 0, full_set, -1, true));
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->inventory_index(), -1);
}

// The piece panel's picture is a touchable entry but no button: once a piece shows, a touch opens the piece's
// detail without a click; the blank panel's picture does nothing.
TEST_F(duel_loadout, the_piece_panel_s_picture_opens_the_detail_silently_only_over_a_piece) {
    ASSERT_TRUE(load_atlas());
    const auto [panel, index] = show_piece_panel();
    ASSERT_GE(index, 0);
    // The picture's frame, in screen pixels.
    const std::optional<engine::rect> frame = find_shown("btn_type3");
    ASSERT_TRUE(frame);
    const double ratio = enums::RESOLUTION_RATIO();
    const engine::point middle{frame->center().x / ratio, frame->center().y / ratio};
    struct touch_case {
        bool has_piece;
        bool opens;
    };
    for (const touch_case& each : {touch_case{true, true}, touch_case{false, false}}) {
        SCOPED_TRACE(each.has_piece);
        if (!each.has_piece) {
            popup_manager::getInstance().hide(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
            run(1);
            // Hidden, the panel forgets its piece; shown again, it is blank.
            panel->hide();
            panel->show();
            run(0.5);
        }
        const int before = effects_started();
        tap(middle.x, middle.y);
        run(0.5);
        EXPECT_EQ(effects_started(), before);
        EXPECT_EQ(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT), each.opens);
    }
}

// The piece panel's button is a plain text button: a press puts the piece into the duel loadout, and a second takes
// it out, without a button click of its own (the equip itself may sound).
TEST_F(duel_loadout, the_piece_panel_s_button_equips_and_unequips_silently) {
    ASSERT_TRUE(load_atlas());
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    const auto [panel, index] = show_piece_panel();
    ASSERT_GE(index, 0);
    const std::optional<engine::rect> face = find_shown("btn_type2");
    ASSERT_TRUE(face);
    const double ratio = enums::RESOLUTION_RATIO();
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    const int full_set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    const unsigned slot = logic::equipment::info::equipment_info_manager::getInstance()
                              .get_item_using_inventory_index(index)
                              ->base_data()
                              ->type();
    const std::string click = conf::cdnurl() + "sound/effect/btn_click";
    for (const bool worn_after : {true, false}) {
        SCOPED_TRACE(worn_after);
        const int before = engine::passes_asked(click);
        tap(face->center().x / ratio, face->center().y / ratio);
        run(0.5);
        EXPECT_EQ(engine::passes_asked(click), before);
        const auto* const worn = pieces.get_equipped_info_pvp(slot, 0, full_set);
        EXPECT_EQ(worn != nullptr && worn->inventory_index() == index, worn_after);
        // The editor redraws the panel on the equip; standing alone, it is shown again as the slot now holds it.
        ASSERT_TRUE(panel->set_info(index, -1,
                                    worn_after ? logic::equipment::equipment_enum::EQUIP_STATE_EQUIPPED
                                               : logic::equipment::equipment_enum::EQUIP_STATE_INVENTORY));
        run(0.5);
    }
}

TEST_F(duel_loadout, the_hero_stands_at_its_own_size_in_front_of_the_menu_icons) {
    ASSERT_TRUE(load_atlas());
    const auto land = game_manager::getInstance().vexel_root()->add_child(engine::make<view::layer_land>(atlas.get()));
    int icons_at = -1;
    int hero_at = -1;
    for (int at = 0; at < land->num_children(); ++at) {
        engine::display_object* const child = land->child_at(at);
        if (dynamic_cast<view::land_obj::land_obj_hero*>(child)) icons_at = at;
        if (dynamic_cast<view::character*>(child)) {
            hero_at = at;
            EXPECT_EQ(child->scale_x(), 1);
            EXPECT_EQ(child->scale_y(), 1);
        }
    }
    ASSERT_GE(icons_at, 0);
    EXPECT_GT(hero_at, icons_at);
}

TEST_F(duel_loadout, the_hero_hears_the_pieces_from_its_making_until_its_dispose) {
    ASSERT_TRUE(load_atlas());
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    ASSERT_FALSE(pieces.has_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP));
    const auto land = game_manager::getInstance().vexel_root()->add_child(engine::make<view::layer_land>(atlas.get()));
    EXPECT_TRUE(pieces.has_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP));
    EXPECT_TRUE(pieces.has_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH));
    land->refresh_character_hero();
    land->dispose();
    EXPECT_FALSE(pieces.has_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP));
    EXPECT_FALSE(pieces.has_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH));
    // A piece worn after the dispose reaches no hero.
    pieces.dispatch_event(logic::equipment::equipment_manager::EVENT_EQUIP, 0, 3);
}

} // namespace
} // namespace packbound::contents::character_manage_pvp

namespace packbound::contents::character_manage_pvp {
namespace {

// Only the duel loadout lights the duel panel's set bonuses: beside the weapon in the duel loadout, a set's shield
// worn in the normal loadout leaves them grey, and the same shield put into the duel loadout lights them.
TEST_F(duel_loadout, the_duel_panel_s_set_bonuses_are_lit_by_the_duel_loadout_alone) {
    namespace equipment = logic::equipment;
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    const int full_set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    auto& bag = equipment::info::equipment_info_manager::getInstance();
    // A weapon and a shield that the hero may wear at any level.
    std::map<unsigned, int> picked;
    for (const auto& row : equipment::data::local_data::getInstance().data()) {
        const engine::ref<equipment::info::equipment_info> made = bag.make_info(row.index());
        if (!made || !made->base_data() || row.grade() > static_cast<int>(equipment::equipment_enum::GRADE_A) ||
            row.unit_type() != 0)
            continue;
        const unsigned type = made->base_data()->type();
        if (type == equipment::equipment_enum::TYPE_WEAPON || type == equipment::equipment_enum::TYPE_SHIELD)
            picked.try_emplace(type, row.index());
    }
    ASSERT_EQ(picked.size(), 2u);
    const int weapon =
        bag.add_item_using_data_index(picked[equipment::equipment_enum::TYPE_WEAPON], 0, 0, false, false);
    const int shield =
        bag.add_item_using_data_index(picked[equipment::equipment_enum::TYPE_SHIELD], 0, 0, false, false);
    const auto* const piece = bag.get_item_using_inventory_index(weapon);
    ASSERT_TRUE(piece && bag.get_item_using_inventory_index(shield));
    const auto table = engine::json::parse(R"([{"i":0,"i_w1":)" + std::to_string(piece->base_index()) + R"(,"i_s1":)" +
                                           std::to_string(bag.get_item_using_inventory_index(shield)->base_index()) +
                                           R"(,"s2_i":19,"s2_r":0.1,"s2_p":0.25}])");
    ASSERT_TRUE(table);
    equipment::set_data::local_data::getInstance().load_document(*table);

    auto& pieces = equipment::equipment_manager::getInstance();
    // The weapon itself stands in the duel loadout, its shield first in the normal one only.
    ASSERT_TRUE(pieces.set_equip_pvp(equipment::equipment_enum::TYPE_WEAPON, 0, full_set, weapon, false));
    ASSERT_TRUE(pieces.set_equip(equipment::equipment_enum::TYPE_SHIELD, 0, full_set, shield, false, false));
    const auto panel = game_manager::getInstance().vexel_root()->add_child(engine::make<inventory::info::info_stat>());
    panel->interval_y(23);
    // The colour of the first set line's title.
    const auto first_set_colour = [&] {
        for (const auto& child : panel->children())
            if (const auto* const line = dynamic_cast<const set_obj*>(child.get()); line && line->visible())
                return static_cast<const engine::text_field*>(line->child_at(0))->format().color;
        return 0u;
    };
    for (const bool in_duel : {false, true}) {
        SCOPED_TRACE(in_duel);
        if (in_duel)
            ASSERT_TRUE(pieces.set_equip_pvp(equipment::equipment_enum::TYPE_SHIELD, 0, full_set, shield, false));
        ASSERT_TRUE(panel->set_info(piece, equipment::equipment_enum::TYPE_WEAPON, weapon, piece->data()->grade()));
        EXPECT_EQ(first_set_colour(), in_duel ? 0xCC00FFu : 0x666666u);
    }
}

} // namespace
} // namespace packbound::contents::character_manage_pvp

#include "game/contents/character_detail/inventory/inventory.h"
#include "game/contents/character_detail/view/character_view.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "game/contents/character_detail/character_detail.h"
#include "game/contents/character_detail/hero_stat/hero_stat.h"
#include "game/contents/character_detail/skill/skill_manage.h"
#include "game/contents/character_manage/inventory/info/info_stat.h"
#include "game/contents/character_manage/view/character.h"
#include "game/contents/character_manage_pvp/view/view.h"
#include "game/contents/pet_select/pet_select_take/view/character_view.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/obj/unit/unit.h"
#include "game/ui/popups/rebirth_keeper_detail/rebirth_keeper_detail.h"
#include "game/ui/widgets/stat_lines.h"
#include "tests/support/game_test.h"

namespace packbound::contents::character_detail::inventory::info {
namespace {

constexpr double INTERVAL = 27;

class detail_lines : public game_test {
protected:
    struct shown {
        int stat_lines = 0;
        std::vector<std::pair<std::string, double>> texts;
    };

    // Fills a fresh block with the piece, given that many stats, and reads what it shows.
    shown fill(int in_equipment_index, int in_stat_count) {
        piece = logic::equipment::info::equipment_info_manager::getInstance().make_info(in_equipment_index);
        engine::json saved = piece->save();
        engine::json stats = engine::json::array();
        for (int at = 0; at < in_stat_count; ++at) stats.push(obj::stat_data(at, 10 + at).save());
        saved.set("s", stats);
        EXPECT_TRUE(piece->load(saved));
        EXPECT_EQ(piece->stat_size(), in_stat_count);
        block = game_manager::getInstance().vexel_root()->add_child(engine::make<info_stat>(0xFF0000));
        block->interval_y(INTERVAL);
        EXPECT_TRUE(block->set_info(piece, piece->data()->grade()));
        shown result;
        for (const auto& child : block->children()) {
            if (!child->visible()) continue;
            if (dynamic_cast<const character_manage::inventory::info::stat_obj*>(child.get())) ++result.stat_lines;
            if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
                result.texts.emplace_back(text->text(), text->y());
        }
        return result;
    }

    std::string option(int in_at) const {
        return logic::ability::ability_manager::getInstance().str_ability_using_data((*piece->ability_vec())[in_at],
                                                                                     piece->type());
    }
    std::string sub_line() const {
        return obj::equipment_sub_table::getInstance()
            .get_data_using_index(piece->data()->equipment_sub_index())
            ->str();
    }

    engine::ref<logic::equipment::info::equipment_info> piece;
    engine::ref<info_stat> block;
};

// The text lines follow the stats in order: options, the sub-equipment, then the berserk line of the lava weapons,
// shields and rings only; they begin under the piece's last stat, also past the four shown, and a text of two lines
// takes two intervals.
TEST_F(detail_lines, the_text_lines_follow_the_stats_and_only_lava_weapons_shields_and_rings_say_berserk) {
    const std::string berserk = lang_text(lang_enum::BERSERKER_ADD);
    {
        SCOPED_TRACE("a lava shield with two options");
        const shown lines = fill(147, 2);
        EXPECT_EQ(lines.stat_lines, 2);
        EXPECT_EQ(lines.texts, (std::vector<std::pair<std::string, double>>{
                                   {option(0), 2 * INTERVAL}, {option(1), 3 * INTERVAL}, {berserk, 4 * INTERVAL}}));
    }
    {
        SCOPED_TRACE("a lava armour, with five stats");
        const shown lines = fill(306, 5);
        EXPECT_EQ(lines.stat_lines, 4);
        EXPECT_EQ(lines.texts, (std::vector<std::pair<std::string, double>>{{option(0), 5 * INTERVAL}}));
    }
    {
        SCOPED_TRACE("an option and a sub-equipment");
        const shown lines = fill(298, 3);
        EXPECT_EQ(lines.texts,
                  (std::vector<std::pair<std::string, double>>{{option(0), 3 * INTERVAL}, {sub_line(), 5 * INTERVAL}}));
    }
    block->reset();
    for (const auto& child : block->children()) EXPECT_FALSE(child->visible());
}

// A line is 250 wide, and the lines stand one interval apart: a text longer than that breaks itself with "\n",
// which gives it the room of two, so that nothing wraps or shrinks over the next line, in any language.
TEST_F(detail_lines, every_piece_s_text_lines_fit_their_width_in_every_language) {
    const auto& pieces = logic::equipment::info::equipment_info_manager::getInstance();
    for (const auto language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        lang_manager::getInstance().set_lang(language);
        block = game_manager::getInstance().vexel_root()->add_child(engine::make<info_stat>(0xFF0000));
        block->interval_y(INTERVAL);
        for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
            piece = pieces.make_info(row.index());
            if (!piece) continue;
            ASSERT_TRUE(block->set_info(piece, row.grade()));
            for (const auto& child : block->children()) {
                const auto* const text = dynamic_cast<const engine::text_field*>(child.get());
                if (!text || !text->visible()) continue;
                const auto breaks = std::count(text->text().begin(), text->text().end(), '\n');
                EXPECT_EQ(text->num_lines(), breaks + 1) << language << ": " << text->text();
                EXPECT_EQ(text->fitted_size(), 18) << language << ": " << text->text();
            }
        }
    }
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
}

// A cube's options begin under its last stat as a piece's do, also when it has more stats than the four shown.
TEST_F(detail_lines, a_cube_s_options_begin_at_its_number_of_stats) {
    const auto cube = engine::make<logic::cube::info::cube_info>(-1, -1);
    engine::json stats = engine::json::array();
    for (int at = 0; at < 5; ++at) stats.push(obj::stat_data(at, 10 + at).save());
    engine::json abilities = engine::json::array();
    abilities.push(logic::ability::data::ability_stat_data(0, 0.1, 1, -1, -1).save());
    engine::json saved = engine::json::object();
    saved.set("in_i", 0);
    saved.set("e_i", logic::cube::data::local_data::getInstance().data().at(0).index());
    saved.set("s", stats);
    saved.set("a", abilities);
    ASSERT_TRUE(cube->load(saved));
    ASSERT_EQ(cube->stat_size(), 5);
    const auto panel = game_manager::getInstance().vexel_root()->add_child(
        engine::make<character_manage::inventory::info::info_stat>(250));
    panel->interval_y(INTERVAL);
    ASSERT_TRUE(panel->set_info_using_cube(cube, -1, 0));
    std::vector<double> option_places;
    for (const auto& child : panel->children()) {
        const auto* const text = dynamic_cast<const engine::text_field*>(child.get());
        if (text && text->visible()) option_places.push_back(text->y());
    }
    EXPECT_EQ(option_places, std::vector<double>{5 * INTERVAL});
}

// A cube's option ranges are broken where their descriptions break; only the cube dungeon's help joins the lines.
TEST_F(detail_lines, a_cube_s_option_ranges_keep_their_line_breaks) {
    const auto& words = logic::ability::ability_manager::getInstance();
    const logic::cube::data::cube_data* broken = nullptr;
    std::string line;
    for (const auto& row : logic::cube::data::local_data::getInstance().data())
        for (const auto& range : row.ability_vec())
            if (const std::string text = words.str_ability_minmax_using_data(range, false);
                !broken && text.find('\n') != std::string::npos) {
                broken = &row;
                line = text;
            }
    ASSERT_TRUE(broken);

    const auto sheet = game_manager::getInstance().vexel_root()->add_child(engine::make<stat_sheet>(560, kit::face{}));
    sheet->add_ranges(*broken);
    std::vector<std::string> texts;
    for (const auto& child : sheet->children())
        if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
            texts.push_back(text->text());
    EXPECT_NE(std::ranges::find(texts, line), texts.end()) << line;
}

// A set without a 3-piece bonus fills the first two set lines, one under the other, and leaves the third hidden.
TEST_F(detail_lines, a_sets_bonuses_take_the_next_free_lines) {
    piece = logic::equipment::info::equipment_info_manager::getInstance().make_info(147);
    const auto table = engine::json::parse(R"([{"i":0,"i_s1":)" + std::to_string(piece->base_index()) +
                                           R"(,"s2_i":19,"s2_r":0.1,"s2_p":0.25,"s4_i":26,"s4_r":0.5,"s4_p":1}])");
    ASSERT_TRUE(table);
    logic::equipment::set_data::local_data::getInstance().load_document(*table);
    ASSERT_TRUE(
        logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(piece->base_index()));
    // The bonuses are lit by what the hero's outfit wears.
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    ASSERT_TRUE(obj::outfit::current_info());
    const auto panel = game_manager::getInstance().vexel_root()->add_child(
        engine::make<character_manage::inventory::info::info_stat>(250));
    panel->interval_y(INTERVAL);
    ASSERT_TRUE(panel->set_info(piece, piece->type(), 0, 0, -1, piece->data()->grade()));
    std::vector<std::pair<bool, double>> lines;
    for (const auto& child : panel->children())
        if (dynamic_cast<const set_obj*>(child.get())) lines.emplace_back(child->visible(), child->y());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].first);
    EXPECT_TRUE(lines[1].first);
    EXPECT_FALSE(lines[2].first);
    EXPECT_GT(lines[1].second, lines[0].second);
}

// The keeper's parts are shown without an argument: none of them is a duel part, and its rows are no duel rows.
static_assert(!std::is_base_of_v<contents::character_detail::manage_part_abstract,
                                 ui::popups::rebirth_keeper_detail::hero_stat::hero_stat>);
static_assert(!std::is_base_of_v<contents::character_detail::manage_part_abstract,
                                 ui::popups::rebirth_keeper_detail::skill::skill_manage>);
static_assert(!std::is_base_of_v<contents::character_detail::manage_part_abstract,
                                 ui::popups::rebirth_keeper_detail::inventory::inventory>);
static_assert(!std::is_base_of_v<contents::character_detail::skill::slot::slot_list,
                                 ui::popups::rebirth_keeper_detail::skill::slot::slot_list>);
static_assert(!std::is_base_of_v<contents::character_detail::inventory::slot::slot_list,
                                 ui::popups::rebirth_keeper_detail::inventory::slot::slot_list>);
static_assert(!std::is_base_of_v<contents::character_detail::skill::slot::slot,
                                 ui::popups::rebirth_keeper_detail::skill::slot::slot>);
static_assert(!std::is_base_of_v<contents::character_detail::skill::info::info_skill,
                                 ui::popups::rebirth_keeper_detail::skill::info::info_skill>);
static_assert(!std::is_base_of_v<contents::character_detail::hero_stat::stat,
                                 ui::popups::rebirth_keeper_detail::hero_stat::stat>);
static_assert(!std::is_base_of_v<contents::character_detail::inventory::info::info_equipment,
                                 ui::popups::rebirth_keeper_detail::inventory::info::info_equipment>);
static_assert(!std::is_base_of_v<contents::character_detail::inventory::info::info_stat,
                                 ui::popups::rebirth_keeper_detail::inventory::info::info_stat>);

// A duel part is always told whose loadout it shows: it has no show without that.
template <class Part>
concept shows_without_argument = requires(Part& in_part) {
    in_part.show();
};
static_assert(!shows_without_argument<contents::character_detail::manage_part_abstract>);
static_assert(!shows_without_argument<contents::character_detail::hero_stat::hero_stat>);
static_assert(!shows_without_argument<contents::character_detail::skill::skill_manage>);
static_assert(!shows_without_argument<contents::character_detail::inventory::inventory>);
static_assert(shows_without_argument<ui::popups::rebirth_keeper_detail::hero_stat::hero_stat>);

// The duel's marks stand on the duel's own base, not on the character screen's.
static_assert(!std::is_base_of_v<character_manage::view::land_obj::menu_icon::menu_icon_skill,
                                 contents::character_detail::view::land_obj::menu_icon::menu_icon_skill>);
static_assert(std::is_base_of_v<contents::character_detail::view::land_obj::menu_icon::menu_icon,
                                contents::character_detail::view::land_obj::menu_icon::menu_icon_inventory>);

// The duel's figure does not try on the pieces the player touches on the character screen.
static_assert(!std::is_base_of_v<character_manage::view::character, contents::character_detail::view::character>);
// Nor is the duel loadout's hero the character screen's holder.
static_assert(!std::is_base_of_v<character_manage::view::character, contents::character_manage_pvp::view::character>);

// Only the holders that name the unit they show know its type and index: the duel's holders show a figure and no more.
template <class Holder>
concept names_its_unit = requires(const Holder& in_holder) {
    in_holder.character_type();
    in_holder.character_index();
};
static_assert(names_its_unit<character_manage::view::character>);
static_assert(names_its_unit<contents::pet_select::pet_select_take::view::character>);
static_assert(!names_its_unit<contents::character_detail::view::character>);
static_assert(!names_its_unit<contents::character_manage_pvp::view::character>);

// Each showing of the duel's view stands a new fighter there, the hero too.
TEST_F(detail_lines, the_duel_holder_makes_a_new_hero_at_each_refresh) {
    auto holder = game_manager::getInstance().vexel_root()->add_child(
        engine::make<contents::character_detail::view::character>());
    const auto figures = [&] {
        std::vector<const engine::display_object*> found;
        for (int at = 0; at < holder->num_children(); ++at)
            if (dynamic_cast<const obj::unit::unit*>(holder->child_at(at))) found.push_back(holder->child_at(at));
        return found;
    };
    ASSERT_TRUE(holder->refresh(true));
    const auto first = figures();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(holder->refresh(true));
    const auto second = figures();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    holder->dispose();
}

// The duel's stat panel has eight lines; the keeper's has no MP line at all, so its attack follows its HP.
TEST_F(detail_lines, the_keeper_panel_has_no_mp_line) {
    // The opponent's loadout as the duel knows it, and the keeper of an unset floor, whose record is all zero.
    auto duel = engine::make<contents::character_detail::hero_stat::stat>();
    auto keeper = engine::make<ui::popups::rebirth_keeper_detail::hero_stat::stat>();
    ASSERT_TRUE(duel->refresh(false));
    ASSERT_TRUE(keeper->refresh());
    const auto lines = [](const engine::container& in_panel) {
        std::vector<std::string> texts;
        for (const auto& child : in_panel.children())
            if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
                texts.push_back(text->text());
        return texts;
    };
    const std::vector<std::string> duel_lines = lines(*duel);
    const std::vector<std::string> keeper_lines = lines(*keeper);
    ASSERT_EQ(duel_lines.size(), 8u);
    ASSERT_EQ(keeper_lines.size(), 7u);
    const auto& words = obj::stat_manager::getInstance();
    EXPECT_EQ(duel_lines[0], "");
    EXPECT_EQ(duel_lines[3], words.str_mp(100));
    EXPECT_FALSE(keeper_lines[0].empty());
    EXPECT_EQ(keeper_lines[2], words.str_hp(0));
    EXPECT_EQ(keeper_lines[3], words.str_attack(0));
}

// A duel loadout's weapon at level 3 wears its plus badge on its slot; the keeper's slots never show a level, not
// even the keeper's own weapon at level 3.
TEST_F(detail_lines, only_the_duel_slots_show_a_piece_s_level) {
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("popups/character_manage/character_manage");
    ASSERT_TRUE(atlas);
    const auto weapon_at_3 = [] {
        const auto made = logic::equipment::info::equipment_info_manager::getInstance().make_info(1);
        made->lv(3);
        return made;
    };
    logic::pvp_hero::pvp_hero_manager::getInstance().enemy_data().equipment_info_weapon = weapon_at_3();
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data().equipment_info_weapon =
        weapon_at_3();
    auto* const root = game_manager::getInstance().vexel_root();

    const auto duel = root->add_child(engine::make<contents::character_detail::inventory::slot::slot_list>(atlas));
    duel->set_position(100, 300);
    ASSERT_TRUE(duel->refresh(false));
    run(0.5);
    EXPECT_TRUE(shows("equipment/plus3"));
    duel->dispose();
    run(0.1);

    const auto keeper =
        root->add_child(engine::make<ui::popups::rebirth_keeper_detail::inventory::slot::slot_list>(atlas));
    keeper->set_position(100, 300);
    ASSERT_TRUE(keeper->refresh());
    run(0.5);
    EXPECT_FALSE(shows("equipment/plus3"));
    keeper->dispose();
}

// A part builds its widgets as it is made, through its own `init`, and reads its panel anew at every show.
TEST_F(detail_lines, a_stat_part_is_built_when_made_and_read_at_every_show) {
    const auto part = engine::make<contents::character_detail::hero_stat::hero_stat>(nullptr);
    EXPECT_EQ(part->type(), contents::character_detail::manage_part_abstract::TYPE_STAT);
    ASSERT_EQ(part->num_children(), 1) << "the stat panel";
    const auto* const panel = dynamic_cast<const engine::container*>(part->child_at(0));
    ASSERT_NE(panel, nullptr);
    const auto* const mp = dynamic_cast<const engine::text_field*>(panel->child_at(3));
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(mp->text(), "");
    part->show(false);
    EXPECT_TRUE(part->visible());
    EXPECT_EQ(mp->text(), obj::stat_manager::getInstance().str_mp(100));
    part->dispose();
}

// A skill part hears a skill picked elsewhere only while shown; one that goes while shown hears nothing more, though
// its slot row has gone before it lets go of its listeners.
TEST_F(detail_lines, a_skill_part_gone_while_shown_hears_no_picked_skill) {
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("popups/character_manage/character_manage");
    ASSERT_TRUE(atlas);
    auto& game = game_manager::getInstance();
    const auto part = game.vexel_root()->add_child(engine::make<skill::skill_manage>(atlas));
    part->hide();
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    part->show(false);
    ASSERT_TRUE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    // Hidden, it takes its own listener off; shown twice, it listens as once.
    part->hide();
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    part->show(false);
    part->show(false);
    part->hide();
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    part->show(false);
    ASSERT_TRUE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    part->dispose();
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_SELECT_SKILL));
    game.dispatch_event(game_enum::EVENT_SELECT_SKILL, 1);
    run(0.1);
}

// Every text shown on either twin's piece panel, grade, name, stat and text lines alike, is in that twin's one
// colour, whatever the piece's grade.
TEST_F(detail_lines, every_text_of_a_piece_panel_is_in_its_twin_s_one_colour) {
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("popups/character_manage/character_manage");
    ASSERT_TRUE(atlas);
    const auto piece = logic::equipment::info::equipment_info_manager::getInstance().make_info(147);
    ASSERT_TRUE(piece);
    auto* const root = game_manager::getInstance().vexel_root();
    const std::vector<std::pair<engine::ref<piece_panel>, std::uint32_t>> panels{
        {root->add_child(engine::make<info_equipment>(atlas.get())), 0xFF0000u},
        {root->add_child(engine::make<ui::popups::rebirth_keeper_detail::inventory::info::info_equipment>(atlas.get())),
         0xCC0000u}};
    for (const auto& [panel, colour] : panels) {
        ASSERT_TRUE(panel->set_info(piece.get()));
        int texts = 0;
        const std::function<void(const engine::container&)> walk = [&](const engine::container& in_node) {
            for (const auto& child : in_node.children()) {
                if (!child->visible()) continue;
                if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) {
                    ++texts;
                    EXPECT_EQ(text->format().color, colour) << text->text();
                }
                if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
            }
        };
        walk(*panel);
        // The grade, the name, its stats, its two options and the berserk line.
        EXPECT_GE(texts, 2 + 1 + 3);
        panel->dispose();
    }
}

} // namespace
} // namespace packbound::contents::character_detail::inventory::info

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/vexel/container.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit.h"
#include "game/sound/sound_manager.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "game/ui/popup/args/character_detail_arg.h"
#include "game/ui/popup/args/monster_pet_detail_arg.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/own_assets.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"

namespace packbound {
namespace {

using logic::deck::deck_manager;
using item_enum = obj::item_enum;

auto& items() { return obj::item_manager::getInstance(); }
int tickets() { return items().get_count(item_enum::TYPE_PET_SELECT); }

class pet_choice : public journey_test {
protected:
    /// An owned deck that pays a pet, filled and waiting for its reward, and the choice of that pet opened.
    void open_choice(const char* in_profile = "mid") {
        start({.profile = in_profile});
        const auto& rows = logic::deck::data::local_data::getInstance().data();
        const auto deck = std::find_if(rows.begin(), rows.end(), [](const auto& in_row) {
            return in_row.reward_type() == obj::reward_enum::TYPE_PET_CARD &&
                   !logic::deck::info::deck_info_manager::getInstance().is_complete(in_row.index());
        });
        ASSERT_NE(deck, rows.end());
        deck_index = deck->index();
        auto& decks = deck_manager::getInstance();
        ASSERT_TRUE(decks.take(deck_index, false) ||
                    logic::deck::info::deck_info_manager::getInstance().get_item(deck_index));
        for (const int card : deck->card_index_vec()) {
            logic::card::info::card_info_manager::getInstance().add_item(card, -1, 0, true, false);
            decks.equip_card(deck_index, card, -1);
        }
        items().take_item(item_enum::TYPE_PET_SELECT, 2, false);
        reopen();
    }
    void reopen() {
        ASSERT_FALSE(deck_manager::getInstance().receive_reward(deck_index));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_PET_SELECT_TAKE));
    }
    /// The first pet on offer, which the choice shows first.
    static int first_offered() { return obj::pick_enable_pet_indexes().front(); }
    static bool owns(int in_pet) { return obj::pet_info_manager::getInstance().get_item(in_pet) != nullptr; }

    bool shows_stats() const {
        for (const auto& node : game->nodes())
            if (node.description.text.starts_with("ATK ")) return true;
        return false;
    }

    int deck_index = -1;
};

TEST_F(pet_choice, a_question_left_by_the_back_key_takes_nothing_and_a_ticket_then_buys_the_pet) {
    open_choice();
    const int pet = first_offered();
    ASSERT_TRUE(press(lang_text(lang_enum::TAKE2)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    game->back();
    game->run(1);
    if (game->state().shows(popup_enums::POPUP_COMMON_CONFIRM)) {
        ASSERT_FALSE(game->state().shows(popup_enums::POPUP_PET_SELECT_TAKE));
        ASSERT_TRUE(press(lang_text(lang_enum::TAKE)));
        game->run(1);
    }
    EXPECT_EQ(tickets(), 2);
    EXPECT_FALSE(owns(pet));

    if (!game->state().shows(popup_enums::POPUP_PET_SELECT_TAKE)) reopen();
    ASSERT_TRUE(press(lang_text(lang_enum::TAKE2)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TAKE)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_PET));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PET_SELECT_TAKE));
    EXPECT_EQ(tickets(), 1);
    EXPECT_TRUE(owns(pet));

    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(tickets(), 1);
    EXPECT_TRUE(owns(pet));
    EXPECT_TRUE(logic::deck::info::deck_info_manager::getInstance().is_complete(deck_index));
}

TEST_F(pet_choice, without_a_ticket_the_take_grants_nothing_and_the_choice_stays) {
    open_choice();
    const int pet = first_offered();
    while (tickets() > 0) items().use_item(item_enum::TYPE_PET_SELECT);
    const int sounds = effects_started();
    ASSERT_TRUE(press(lang_text(lang_enum::TAKE2)));
    EXPECT_EQ(effects_started(), sounds + 1) << "the take button clicks";
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TAKE)));
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_PET_SELECT_TAKE));
    EXPECT_FALSE(owns(pet));
    EXPECT_FALSE(logic::deck::info::deck_info_manager::getInstance().is_complete(deck_index));
}

// Each card is a button on its own face; the raised one takes no touch until another is chosen.
TEST_F(pet_choice, a_card_is_chosen_through_its_button_and_the_raised_one_takes_no_touch) {
    // A player with few pets is offered more cards than the strip has holders.
    open_choice("early");
    ASSERT_GT(obj::pick_enable_pet_indexes().size(), 7u);
    const auto faces = [&] {
        std::vector<engine::shown_node> found;
        for (const auto& node : game->nodes())
            if (node.description.kind == engine::node_kind::button && node.description.name == "character_bg/type2")
                found.push_back(node);
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
        return found;
    };
    auto cards = faces();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_LT(cards[0].box.y, cards[1].box.y) << "the first card stands raised";
    const int sounds = effects_started();
    game->tap(cards[0].box.center());
    game->run(1);
    EXPECT_EQ(effects_started(), sounds) << "the raised card is silent";
    game->tap(cards[1].box.center());
    game->run(1);
    EXPECT_EQ(effects_started(), sounds + 1);
    cards = faces();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_LT(cards[1].box.y, cards[0].box.y) << "the chosen card stands raised";

    // Scrolled out of the strip's few holders and back, the chosen card is still the raised one.
    const engine::point from{600, cards[1].box.center().y + 60};
    for (int sweep = 0; sweep < 3; ++sweep) {
        game->drag(from, {from.x - 500, from.y}, 0.3);
        game->run(1.5);
    }
    for (int sweep = 0; sweep < 4; ++sweep) {
        game->drag({from.x - 500, from.y}, from, 0.3);
        game->run(1.5);
    }
    cards = faces();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_LT(cards[1].box.y, cards[0].box.y) << "the chosen card keeps its place after scrolling";
    EXPECT_EQ(cards[0].box.y, cards[2].box.y) << "the first card stays lowered";
}

TEST_F(pet_choice, the_views_of_a_pet_and_of_an_enemy_pet_show_its_skill_and_come_back_to_its_stats) {
    start({.profile = "mid"});
    for (const int id : {popup_enums::POPUP_PET_DETAIL.value, popup_enums::POPUP_MONSTER_PET_DETAIL.value,
                         popup_enums::POPUP_PET_SELECT_TAKE.value}) {
        ASSERT_TRUE(open_popup(id));
        EXPECT_TRUE(shows_stats());
        // The skill's own picture, with no caption.
        std::optional<engine::rect> skill_icon;
        for (const engine::shown_node& shown : game->nodes())
            if (shown.description.name.find("overview_img/skill/") != std::string::npos) skill_icon = shown.box;
        ASSERT_TRUE(skill_icon);
        EXPECT_FALSE(shows(lang_text(lang_enum::SKILL)));
        game->tap(skill_icon->center());
        game->run(0.5);
        EXPECT_FALSE(shows_stats());
        game->tap({384, skill_icon->center().y});
        game->run(0.5);
        EXPECT_TRUE(shows_stats()) << "a touch on the figure";
        game->back();
        game->run(1);
        EXPECT_FALSE(game->state().shows(id));
    }
}

// The close button of the pet views clicks once and closes with the fade; a second touch during the fade does nothing,
// and the back key closes without a click.
TEST_F(pet_choice, a_pet_view_s_close_button_clicks_once_and_the_back_key_not_at_all) {
    start({.profile = "mid"});
    for (const int id : {popup_enums::POPUP_PET_DETAIL.value, popup_enums::POPUP_MONSTER_PET_DETAIL.value,
                         popup_enums::POPUP_PET_SELECT_TAKE.value}) {
        ASSERT_TRUE(open_popup(id));
        const auto close = game->find_all(embed_image_common_name::btn_close);
        ASSERT_EQ(close.size(), 1U) << id;
        const int sounds = effects_started();
        game->tap(close[0].box.center());
        game->run(0.1);
        game->tap(close[0].box.center());
        game->run(1);
        EXPECT_FALSE(game->state().shows(id)) << id;
        EXPECT_EQ(effects_started(), sounds + 1) << id;

        ASSERT_TRUE(open_popup(id));
        const int before_back = effects_started();
        game->back();
        game->run(1);
        EXPECT_FALSE(game->state().shows(id)) << id;
        EXPECT_EQ(effects_started(), before_back) << id;
    }
}

// A pet's view, an enemy pet's and the pet choice hold the panel in the upper part of their frame and the land with the
// pet in its lower middle, on the shortest screen and in the middle of a tall one.
TEST_F(pet_choice, a_pet_s_view_holds_its_panel_above_and_its_land_in_the_lower_middle) {
    for (const int height : {1024, 1707}) {
        start({.profile = "mid", .device = {.screen_height = height}});
        const double frame_top = std::trunc((height - 1024) / 2.0);
        for (const int id : {popup_enums::POPUP_PET_DETAIL.value, popup_enums::POPUP_MONSTER_PET_DETAIL.value,
                             popup_enums::POPUP_PET_SELECT_TAKE.value}) {
            ASSERT_TRUE(open_popup(id));
            const auto ground = game->find_all("layer_btm");
            ASSERT_EQ(ground.size(), 1U) << id;
            std::optional<engine::rect> attack;
            for (const engine::shown_node& shown : game->nodes())
                if (shown.description.text.starts_with("ATK ")) attack = shown.box;
            ASSERT_TRUE(attack) << id;
            const double land = ground[0].box.center().y - frame_top;
            EXPECT_GT(land, 1024 / 2.0) << id << " at " << height;
            EXPECT_LT(land, 1024 - 100) << id << " at " << height;
            EXPECT_LT(attack->y - frame_top, 1024 / 2.0) << id << " at " << height;
            EXPECT_LT(attack->bottom(), ground[0].box.y) << id << " at " << height;
            // Both stand their stats on the picture with no plate: the beam under the stage crosses none of them.
            {
                namespace layout = contents::character_manage::layout;
                const double beam_top = frame_top + layout::MIN_STAGE_HEIGHT - 2;
                const double beam_bottom = frame_top + layout::MIN_STAGE_HEIGHT + layout::BEAM_HEIGHT;
                for (const engine::shown_node& shown : game->nodes()) {
                    if (shown.description.kind != engine::node_kind::text || shown.description.text.empty()) continue;
                    if (shown.box.y > ground[0].box.y - 200) continue;
                    // A line's letters stand about 11 units either side of its box's middle.
                    const double middle = shown.box.center().y;
                    EXPECT_TRUE(middle + 11 <= beam_top || middle - 11 >= beam_bottom)
                        << shown.description.text << " at " << height;
                }
            }
            game->back();
            game->run(1);
        }
    }
}

// An enemy pet's view leaves the ability out, and its gear shows what the player's own pet of that kind wears, in
// slots that a touch only picks. A monster that is no pet opens on an empty stage with blank stats and its own skill.
TEST_F(pet_choice, an_enemy_pet_shows_no_ability_and_its_selected_slot_takes_off_the_owned_pet_s_piece) {
    start({.profile = "mid"});
    const auto& monsters = obj::monster_table::getInstance().data();
    const auto pet_of = [](const obj::monster_data& in_row) {
        return obj::monster_enum::convert_monster_index_to_pet_index(in_row.index());
    };
    const auto kin = std::find_if(monsters.begin(), monsters.end(), [&](const auto& in_row) {
        const obj::pet_info* const pet = obj::pet_info_manager::getInstance().get_item(pet_of(in_row));
        return pet && obj::worn_piece(pet->equipment_info(), logic::equipment::equipment_enum::TYPE_ACCESSORY);
    });
    const auto stranger =
        std::find_if(monsters.begin(), monsters.end(), [&](const auto& in_row) { return pet_of(in_row) < 0; });
    ASSERT_NE(kin, monsters.end());
    ASSERT_NE(stranger, monsters.end());

    ASSERT_TRUE(obj::monster_manager::getInstance().show_monster_pet_detail(static_cast<int>(kin->index()), 30));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_MONSTER_PET_DETAIL));
    EXPECT_TRUE(shows_stats());
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(pet_of(*kin));
    // The name and the stat lines stand white over the stage's picture.
    const auto& words = obj::stat_manager::getInstance();
    obj::unit_stat grown;
    words.refresh_stat(grown, pet->base_stat(), 30, obj::unit_enum::UNIT_TYPE_MONSTER);
    for (const std::string& line : {words.str_level_name(30, pet->name()), words.str_hp(grown.hp)}) {
        const auto found = game->find_all(line);
        ASSERT_FALSE(found.empty()) << line;
        const auto* const text = dynamic_cast<const engine::text_field*>(found.front().node);
        ASSERT_NE(text, nullptr) << line;
        EXPECT_EQ(text->format().color, 0xFFFFFFu) << line;
    }
    if (pet->ability_data()) {
        EXPECT_FALSE(shows(logic::ability::ability_manager::getInstance().str_ability_using_data(
            *pet->ability_data(), logic::equipment::equipment_kind::NONE)));
    }
    ASSERT_TRUE(press("inventory_icon_equipment"));
    game->run(0.5);
    const auto slots = game->find_all("btn_type1");
    ASSERT_EQ(slots.size(), 3U);
    std::vector<int> touched;
    const auto ear = engine::make<engine::object>();
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_SLOT_TOUCH, ear, [&](const slot_touch& in_touch) { touched.push_back(in_touch.type); });
    const auto* const ring =
        obj::worn_piece(obj::pet_info_manager::getInstance().get_item(pet_of(*kin))->equipment_info(),
                        logic::equipment::equipment_enum::TYPE_ACCESSORY);
    game->tap(slots[1].box.center());
    game->run(0.5);
    game->tap(slots[1].box.center());
    game->run(0.5);
    EXPECT_EQ(touched, std::vector<int>{1}) << "a second touch selects nothing anew";
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(obj::worn_piece(obj::pet_info_manager::getInstance().get_item(pet_of(*kin))->equipment_info(),
                              logic::equipment::equipment_enum::TYPE_ACCESSORY),
              nullptr)
        << "the selected slot's ring comes off the player's own pet";
    game->back();
    game->run(1);

    popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_PET_DETAIL,
                                      monster_pet_detail_arg{stranger->index(), 30});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_MONSTER_PET_DETAIL));
    EXPECT_FALSE(shows_stats());
    const auto* const skill =
        logic::skill::data::local_data::getInstance().get_data_using_index(stranger->base_stat().skill_index);
    if (skill) {
        ASSERT_TRUE(press("inventory_icon_skill"));
        game->run(0.5);
        EXPECT_TRUE(shows(skill->name()));
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class fighter_views : public journey_test {};

// The gear part shows the piece of the slot touched, with its stats and no comparison, and its picture opens the
// piece's detail.
TEST_F(fighter_views, the_duel_hero_s_gear_shows_the_touched_slot_s_piece_and_its_detail) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    ASSERT_TRUE(press("inventory_icon_equipment"));
    game->run(0.5);
    const auto& loadout = obj::outfit::current_info()->pvp_data();
    const auto& words = logic::equipment::equipment_manager::getInstance();
    const auto name_of = [&](int in_slot) { return words.str_name(loadout.get_equipment_info(in_slot)->base_data()); };
    const auto shows_prefix = [this](std::string_view in_prefix) {
        for (const auto& node : game->nodes())
            if (node.description.text.starts_with(in_prefix)) return true;
        return false;
    };
    std::vector<engine::rect> slots;
    std::optional<engine::rect> frame;
    int order = 0;
    int close_order = -1;
    int first_slot_order = -1;
    for (const auto& node : game->nodes()) {
        if (node.description.name == "btn_type1") {
            slots.push_back(node.box);
            if (first_slot_order < 0) first_slot_order = order;
        }
        if (node.description.name == "btn_type3") frame = node.box;
        if (node.description.name == "btn/btn_close") close_order = order;
        ++order;
    }
    ASSERT_GE(slots.size(), 3U);
    ASSERT_TRUE(frame);
    ASSERT_GE(close_order, 0);
    EXPECT_LT(close_order, first_slot_order) << "the lower parts are made after the close button";
    EXPECT_TRUE(shows_prefix(name_of(logic::equipment::equipment_enum::TYPE_WEAPON)));
    EXPECT_FALSE(shows_prefix("(+")) << "nothing is compared";
    // The stats and the option lines under them keep one spacing, and a text of two lines takes two.
    std::vector<std::pair<double, bool>> tops;
    for (const auto& node : game->nodes())
        if (node.description.kind == engine::node_kind::text && !node.description.text.empty() &&
            node.box.x == frame->right() + 16 && node.box.y > frame->y)
            tops.emplace_back(node.box.y, node.description.text.find('\n') != std::string::npos);
    std::ranges::sort(tops);
    ASSERT_GE(tops.size(), 5U) << "the weapon has stats and options";
    const double spacing = tops[1].first - tops[0].first;
    for (size_t at = 2; at < tops.size(); ++at)
        EXPECT_DOUBLE_EQ(tops[at].first - tops[at - 1].first, spacing * (tops[at - 1].second ? 2 : 1)) << at;

    // One selection mark at a time, over the selected slot's middle.
    const auto marked_slot = [&] {
        const auto marks = game->find_all("inventory_select");
        EXPECT_EQ(marks.size(), 1U);
        for (std::size_t at = 0; !marks.empty() && at < slots.size(); ++at)
            if (slots[at].contains(marks.front().box.center())) return static_cast<int>(at);
        return -1;
    };
    EXPECT_EQ(marked_slot(), 0);

    // Only the piece's picture takes the touch, not the slot's rim around it.
    game->tap({slots[1].x + 4, slots[1].y + 4});
    game->run(0.5);
    EXPECT_TRUE(shows_prefix(name_of(logic::equipment::equipment_enum::TYPE_WEAPON)));
    EXPECT_EQ(marked_slot(), 0);
    game->tap(slots[1].center());
    game->run(0.5);
    EXPECT_TRUE(shows_prefix(name_of(logic::equipment::equipment_enum::TYPE_SHIELD)));
    EXPECT_FALSE(shows_prefix(name_of(logic::equipment::equipment_enum::TYPE_WEAPON)));
    EXPECT_EQ(marked_slot(), 1);

    const double gold = game->state().gold;
    game->tap(frame->center());
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_EQ(game->state().gold, gold);
}

// The keeper tells how many pieces of each kind it drops, and a dual piece that its two stats come at random.
TEST_F(fighter_views, the_keeper_s_help_line_counts_its_drop_and_a_dual_piece_draws_two_stats) {
    start({.profile = "late"});
    const struct {
        int floor;
        int text;
        bool has_dual;
    } floors[] = {
        {150, lang_enum::REBIRTH_PIECE_DROP2, false},
        {190, lang_enum::REBIRTH_PIECE_DROP3, true},
        {700, lang_enum::REBIRTH_PIECE_DROP1, true},
    };
    for (const auto& each : floors) {
        stages::infinite_bridge::util_rebirth_keeper().set_info(each.floor);
        popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL,
                                          rebirth_keeper_detail_arg{each.floor});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL)) << each.floor;
        const auto count = stages::infinite_bridge::util_rebirth_piece().get_drop_count(each.floor);
        ASSERT_TRUE(count) << each.floor;
        EXPECT_TRUE(shows(lang_text(each.text, count->single_count, count->multi_count))) << each.floor;
        EXPECT_EQ(shows(lang_text(lang_enum::RANDOM_SELECT)), each.has_dual) << each.floor;
        game->back();
        game->run(1);
    }
}

// On a tall screen the duel hero's and the keeper's views keep their places in a frame of the shortest screen's
// height in the middle, and a touch above that frame closes nothing.
TEST_F(fighter_views, both_views_stand_in_the_middle_of_a_tall_screen) {
    start({.profile = "late", .device = {.screen_height = 1707}});
    for (const int id : {int{popup_enums::POPUP_CHARACTER_DETAIL}, int{popup_enums::POPUP_REBIRTH_KEEPER_DETAIL}}) {
        ASSERT_TRUE(game->popup(id)) << id;
        ASSERT_TRUE(await_popup(id)) << id;
        const auto close = game->find_all(embed_image_common_name::btn_close);
        ASSERT_EQ(close.size(), 1U) << id;
        EXPECT_EQ(close[0].box.y, 16 + std::trunc((1707 - 1024) / 2.0)) << id;
        game->tap({384, 100});
        game->run(1);
        EXPECT_TRUE(game->state().shows(id)) << id;
        game->back();
        game->run(1);
    }
}

// The read-only views draw the ring under their figure at the size the character screen draws it.
TEST_F(fighter_views, the_ring_under_the_figure_keeps_the_character_screen_s_size) {
    start({.profile = "late"});
    const auto ring_width = [&](int in_popup) {
        EXPECT_TRUE(game->popup(in_popup)) << in_popup;
        EXPECT_TRUE(await_popup(in_popup)) << in_popup;
        game->run(1);
        const auto rings = game->find_all("inventory_select_btm");
        const double width = rings.empty() ? 0 : rings.front().box.width;
        game->back();
        game->run(1);
        return width;
    };
    const double own = ring_width(popup_enums::POPUP_CHARACTER_MANAGE);
    ASSERT_GT(own, 0);
    for (const int id : {int{popup_enums::POPUP_CHARACTER_DETAIL}, int{popup_enums::POPUP_REBIRTH_KEEPER_DETAIL}})
        EXPECT_NEAR(ring_width(id), own, 0.5) << id;
}

// The keeper's view hides the currency bar and, closed over the hub, leaves it hidden; the duel hero's brings it back.
TEST_F(fighter_views, only_the_duel_hero_s_view_brings_the_currency_bar_back_over_the_hub) {
    start({.profile = "late"});
    for (const auto& [popup, restores] : {std::pair{popup_enums::POPUP_REBIRTH_KEEPER_DETAIL.value, false},
                                          std::pair{popup_enums::POPUP_CHARACTER_DETAIL.value, true}}) {
        SCOPED_TRACE(popup);
        popup_manager::getInstance().show(popup_enums::POPUP_STAT);
        game->run(0.5);
        ASSERT_TRUE(game->popup(popup));
        game->run(2);
        ASSERT_TRUE(game->state().shows(popup));
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
        game->back();
        game->run(1);
        ASSERT_FALSE(game->state().shows(popup));
        EXPECT_EQ(game->state().shows(popup_enums::POPUP_STAT), restores);
    }
}

TEST_F(fighter_views, the_keeper_shows_its_floor_s_pieces_beside_every_part_and_the_duel_hero_its_loadout) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL));
    const auto shows_prefix = [this](std::string_view in_prefix) {
        for (const auto& node : game->nodes())
            if (node.description.text.starts_with(in_prefix)) return true;
        return false;
    };
    const std::string piece_title = lang_text(lang_enum::REBIRTH_PIECE_POINT);
    EXPECT_TRUE(shows_prefix("LV"));
    EXPECT_TRUE(shows_prefix(piece_title));
    ASSERT_TRUE(press("inventory_icon_equipment"));
    game->run(0.5);
    EXPECT_FALSE(shows_prefix("LV"));
    EXPECT_TRUE(shows_prefix(piece_title)) << "the pieces stay while the parts change";
    // The keeper's parts keep to the upper part of the sheet: its slots stand above the pieces it drops.
    const auto slots = game->find_all("btn_type1");
    ASSERT_FALSE(slots.empty());
    for (const auto& node : game->nodes())
        if (node.description.text.starts_with(piece_title))
            for (const auto& slot : slots) EXPECT_LE(slot.box.bottom(), node.box.y);
    game->back();
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL));

    const double gold = game->state().gold;
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_DETAIL, character_detail_arg{false});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    EXPECT_TRUE(shows_prefix("MP "));
    ASSERT_TRUE(press("inventory_icon_skill"));
    game->run(0.5);
    EXPECT_FALSE(shows_prefix("MP "));
    // A touch on the figure names no unit, which the character screens take for none of theirs, and brings the
    // stats back.
    std::vector<bool> heard;
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, owner(),
        [&](const std::optional<character_id>& in_unit) { heard.push_back(in_unit.has_value()); });
    const auto figure = game->find_all("hero_f");
    ASSERT_FALSE(figure.empty());
    // The popup's figure is drawn last.
    game->tap(figure.back().box.center());
    game->run(0.5);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(shows_prefix("MP "));
    game->back();
    game->run(1);
    EXPECT_EQ(game->state().gold, gold);
}

/// The share of its own and its parents' opacity with which a node is drawn.
double drawn_alpha(const engine::display_object* in_node) {
    double alpha = 1;
    for (; in_node; in_node = in_node->parent()) alpha *= in_node->alpha();
    return alpha;
}

bool is_grey(const engine::display_object* in_node) {
    for (; in_node; in_node = in_node->parent())
        if (in_node->filter() && in_node->filter()->gray) return true;
    return false;
}

const engine::text_field* text_of(const drive::driver& in_game, const std::string& in_text) {
    const auto found = in_game.find_all(in_text);
    return found.empty() ? nullptr : dynamic_cast<const engine::text_field*>(found.front().node);
}

// The opponent's name stands red under its figure and not among its stats, and the captions stay red on the grey
// ground. A loadout never filled shows the hero table's base at MP 100 under an empty level line; a keeper without
// one shows zeros, and both stand on their land.
TEST_F(fighter_views, the_opponent_is_named_under_its_figure_and_views_without_a_loadout_show_their_base) {
    start({.profile = "late"});
    auto& duel = logic::pvp_hero::pvp_hero_manager::getInstance();
    ASSERT_LT(duel.enemy_data().lv, 0);
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_DETAIL, character_detail_arg{false});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    const auto& words = obj::stat_manager::getInstance();
    const auto base = duel.make_enemy_stat(&duel.enemy_data(), nullptr);
    ASSERT_TRUE(base);
    EXPECT_TRUE(shows(words.str_hp(base->hp)));
    EXPECT_TRUE(shows(words.str_attack(base->attack())));
    EXPECT_TRUE(shows(words.str_mp(100)));
    const auto starts_with = [this](std::string_view in_prefix) {
        for (const auto& node : game->nodes())
            if (node.description.text.starts_with(in_prefix)) return true;
        return false;
    };
    EXPECT_FALSE(starts_with("LV"));
    // The opponent stands on the land even so, in what that loadout wears.
    const auto holds_figure = [](const auto& in_self, const engine::display_object* in_node) -> bool {
        if (dynamic_cast<const obj::unit::unit*>(in_node)) return true;
        const auto* const group = dynamic_cast<const engine::container*>(in_node);
        if (!group) return false;
        for (const auto& child : group->children())
            if (in_self(in_self, child.get())) return true;
        return false;
    };
    EXPECT_TRUE(holds_figure(holds_figure, drive::popup_lookup::get_popup(popup_enums::POPUP_CHARACTER_DETAIL)));
    const auto* const name = text_of(*game, duel.enemy_name());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->format().color, 0xFF0000u);
    EXPECT_FALSE(is_grey(name));
    for (const int caption : {lang_enum::SKILL, lang_enum::EQUIPMENT}) {
        const auto* const text = text_of(*game, lang_text(caption));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->format().color, 0xFF0000u);
        EXPECT_FALSE(is_grey(text));
    }
    const auto ground = game->find_all("layer_btm");
    ASSERT_FALSE(ground.empty());
    EXPECT_TRUE(is_grey(ground.front().node));
    game->back();
    game->run(1);

    ASSERT_LT(logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_lv(), 0);
    popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL, rebirth_keeper_detail_arg{150});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL));
    for (const std::string& line : {words.str_attack(0), words.str_defence(0), words.str_hp(0), words.str_critical(0)})
        EXPECT_TRUE(shows(line)) << line;
    EXPECT_FALSE(starts_with("LV"));
    // The bridge's record is there from the start, so the keeper stands on its land too.
    EXPECT_TRUE(holds_figure(holds_figure, drive::popup_lookup::get_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL)));
}

// The skill part is a row of three slots under the panel: the first holds the loadout's skill and is selected, the
// third is locked, and in the duel the two unused ones are faded. The own hero's stats are those it fights with.
TEST_F(fighter_views, the_skill_part_shows_three_slots_and_the_own_hero_its_fighting_stats) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    const obj::hero::hero* const hero = game_manager::getInstance().hero.get();
    ASSERT_NE(hero, nullptr);
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_DETAIL, character_detail_arg{true});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    const auto& words = obj::stat_manager::getInstance();
    EXPECT_TRUE(shows(words.str_level(hero->lv())));
    EXPECT_TRUE(shows(words.str_hp(hero->stat().hp)));

    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(
        obj::outfit::current_info()->pvp_data().skill_index);
    ASSERT_NE(skill, nullptr);
    const auto slot_alphas = [this] {
        std::vector<double> alphas;
        for (const auto& node : game->nodes())
            if (node.description.name == "slot_skill_empty") alphas.push_back(drawn_alpha(node.node));
        return alphas;
    };
    // A ratio of 0 reads as 1.
    const std::optional<engine::json> table = decode_document("skill");
    ASSERT_TRUE(table);
    for (engine::json row : table->elements()) {
        if (row["i"].as_int() != static_cast<int>(skill->index())) continue;
        row.set("r", 0);
        const_cast<logic::skill::data::skill_data*>(skill)->load(row);
        break;
    }
    ASSERT_EQ(skill->ratio(), 0);
    ASSERT_TRUE(press("inventory_icon_skill"));
    game->run(0.5);
    EXPECT_EQ(slot_alphas(), (std::vector<double>{1, 0.5, 0.5}));
    EXPECT_TRUE(shows(skill->name()));
    EXPECT_TRUE(shows(fill_text(skill->desc(), skill->duration(),
                                logic::skill::skill_manager::getInstance().str_ratio(skill->index(), 1))));
    EXPECT_TRUE(shows("lock"));
    EXPECT_FALSE(shows(lang_text(lang_enum::SKILL_MP, skill->cooltime(), skill->need_mp())));
    // A skill picked elsewhere is described in the panel.
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    const auto other = std::find_if(owned.begin(), owned.end(), [&](const auto& in_owned) {
        const auto* row = logic::skill::data::local_data::getInstance().get_data_using_index(in_owned.index());
        return row && row->name() != skill->name();
    });
    ASSERT_NE(other, owned.end());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, other->index());
    EXPECT_TRUE(shows(logic::skill::data::local_data::getInstance().get_data_using_index(other->index())->name()));
    EXPECT_FALSE(shows(skill->name()));
    game->back();
    game->run(1);

    stages::infinite_bridge::util_rebirth_keeper().set_info(150);
    // The show asked for while the view builds tells nothing; the one that shows it tells one page view.
    const auto inventory_views = [this] {
        const std::string hits = engine::read_file(data_dir + "/analytics.log").value_or("");
        std::size_t count = 0;
        for (std::size_t at = hits.find("dp=inventory\n"); at != std::string::npos;
             at = hits.find("dp=inventory\n", at + 1))
            ++count;
        return count;
    };
    const std::size_t views_before = inventory_views();
    popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL, rebirth_keeper_detail_arg{150});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL));
    game->run(0.5);
    EXPECT_EQ(inventory_views(), views_before + 1);
    // The keeper's icons have captions of their own, in dark red, and its picture, land and figure keep their colours.
    for (const int caption : {lang_enum::TXT_SKILL, lang_enum::TXT_EQUIPMENT}) {
        const auto* const text = text_of(*game, lang_text(caption));
        ASSERT_NE(text, nullptr) << caption;
        EXPECT_EQ(text->format().color, 0xCC0000u) << caption;
    }
    for (const auto& node : game->nodes()) EXPECT_FALSE(is_grey(node.node)) << node.description.name;
    ASSERT_TRUE(press("inventory_icon_skill"));
    game->run(0.5);
    EXPECT_EQ(slot_alphas(), (std::vector<double>{1, 1, 1}));
}

// A view whose picture or atlas cannot be read takes its loading circle away and lets the game go on; it opens once
// the file is back.
TEST_F(fighter_views, a_view_without_its_picture_or_atlas_gives_the_game_back) {
    start({.profile = "mid"});
    const own_assets assets(data_dir);
    struct missing {
        std::vector<std::string> files;
        std::vector<unsigned> popups;
    };
    const missing cases[] = {
        {{"images/full_img/character_manage/bg.jpg"},
         {popup_enums::POPUP_PET_DETAIL, popup_enums::POPUP_REBIRTH_KEEPER_DETAIL, popup_enums::POPUP_CHARACTER_DETAIL,
          popup_enums::POPUP_PET_SELECT_TAKE, popup_enums::POPUP_MONSTER_PET_DETAIL}},
        {{"images/atf/level_up.atf", "images/popups/level_up/level_up.png"},
         {popup_enums::POPUP_LEVELUP_CHARACTER, popup_enums::POPUP_REBIRTH_PIECE_USE,
          popup_enums::POPUP_REBIRTH_PIECE_COMPOSE}},
    };
    for (const missing& each : cases) {
        for (const auto& file : each.files) assets.remove(file);
        for (const int id : each.popups) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(game->popup(id));
            game->run(2);
            if (shows(lang_text(lang_enum::TXT_CONFIRM))) {
                ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
            }
            game->run(1);
            EXPECT_FALSE(game->state().shows(id));
            EXPECT_FALSE(game->state().loading) << "the circle is gone";
        }
        EXPECT_FALSE(engine::problems().empty()) << "the file was missed";
        engine::clear_problems();
        for (const auto& file : each.files) assets.restore(file);
        for (const int id : each.popups) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(game->popup(id));
            EXPECT_TRUE(await_popup(id));
            ASSERT_TRUE(game->close(id));
            game->run(1);
        }
    }
}

} // namespace
} // namespace packbound

/*
 * Fells heroes, pets and whole teams in running battles and checks the ways back: the hero's own
 * countdown, a pet that raises the fallen, the offer of a stone and the revival paid for on the
 * fail popups. fight_with writes the team and the controls into the records, enters the battle and
 * gives the pets so much health that they fall when a test says so. Deaths, events and touches are
 * then given by hand, and the outcome is read from the pet list, the tombs, the countdown's word
 * and the popups. The slots live in a singleton apart from the units on the field, and several
 * tests turn on when the one is carried over to the other.
 */
#include <functional>

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popups/revival/tomb.h"
#include "game/ui/vexel/decoration.h"
#include "tests/support/field_test.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {
namespace {

using namespace obj::pet_enum;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

// Holds the ways to set up a fight and to read who lies and who stands, all from the live field.
// The fixture for the fail popups builds on it.
class revival : public field_test {
protected:
    void SetUp() override { start({.profile = "mid", .server = "off"}); }

    // A fight in which only those fall whom the test fells.
    bool fight_with(std::vector<int> in_pets, int in_control_type = game_enum::CONTROL_TYPE_SEMI_AUTO) {
        // Controls, speed and slots are written before the battle is entered, because the team on
        // the field is made from the slots.
        logic::game::save_data::getInstance().control_type(in_control_type);
        logic::game::save_data::getInstance().game_speed_type(0);
        // Fills as many slots as pets are named and leaves the rest alone: {INDEX_ELLY} sets slot
        // 0 and keeps what slots 1 and 2 held, and an empty list keeps the whole team.
        for (int slot = 0; slot < std::ssize(in_pets); ++slot) {
            obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
            // A pet goes into a slot only once it is owned, so one without a record is taken
            // first.
            if (!pets.get_item(in_pets[slot])) obj::pet_manager::getInstance().take(in_pets[slot]);
            pets.set_use_pet(slot, in_pets[slot]);
        }
        if (!fight(3)) return false;
        make_monsters_endless();
        // Done after the battle has begun, since the units exist only from then on. Health and its
        // maximum rise together, so nobody counts as wounded. A pet that joins later in the fight
        // does not get this health.
        for_each_unit(*field().pet_list(),
                      [](obj::unit::unit& in_pet) { in_pet.stat().hp = in_pet.stat().max_hp = 1'000'000; });
        return true;
    }

    // Null once the pet has fallen and left the list, which the tests use as the sign of its fall.
    // Calling through the result needs a pet that still stands.
    static obj::pet::pet* pet(int in_index) { return field().pet_list()->get_pet(in_index); }
    // The hero's tomb is looked up with -1 in place of a pet index.
    static bool has_tomb(int in_unit_type, int in_index = -1) {
        return field().tomb_list()->get_tomb_pos(in_unit_type, in_index).has_value();
    }
    static bool is_hero_up() { return !field().hero()->is_dead(); }
    bool await_skill(int in_pet_index) {
        // The pet is looked up anew at every step and must stand for the whole wait.
        return game->run_until([=] { return pet(in_pet_index)->is_skill_cooltime_ok(); }, 120);
    }
    // The number on the countdown's word, or 0.
    int shown_seconds() const {
        for (const engine::shown_node& shown : game->nodes())
            if (field().revival_time()->contains(shown.node) && std::atoi(shown.description.text.c_str()) > 0)
                return std::stoi(shown.description.text);
        return 0;
    }
};

TEST_F(revival, the_hero_counts_down_and_rises_while_a_pet_holds_out) {
    ASSERT_TRUE(fight_with({INDEX_ELLY, INDEX_POCHI, INDEX_LANCE}));
    // Lance falls before the hero, while Elly and Pochi hold out and keep the run going.
    pet(INDEX_LANCE)->dead();
    fell_hero();
    ASSERT_TRUE(game->run_until([this] { return shown_seconds() > 0; }, 3));
    EXPECT_TRUE(has_tomb(UNIT_TYPE_HERO));
    EXPECT_FALSE(has_tomb(UNIT_TYPE_PET, INDEX_LANCE)) << "nobody could raise it";

    const int first = shown_seconds();
    std::vector<int> counted{first};
    const auto watch = [&] {
        // Notes a number only when it changes, and does so before asking for the hero, so the last
        // change is caught even at the step in which it rises.
        if (shown_seconds() != counted.back()) counted.push_back(shown_seconds());
        return is_hero_up();
    };
    ASSERT_TRUE(game->run_until(watch, first + 3));
    std::vector<int> expected;
    // The count must neither skip nor repeat: from 5 it has to read 5, 4, 3, 2, 1, 0, where the
    // closing 0 is also what shown_seconds gives once the number is gone.
    for (int seconds = first; seconds >= 0; --seconds) expected.push_back(seconds);
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(field().hero()->hp(), field().hero()->stat().max_hp);

    // Time for the tomb to go, the word to hide and the hero to walk back on to the screen.
    game->run(4);
    EXPECT_FALSE(has_tomb(UNIT_TYPE_HERO));
    EXPECT_FALSE(field().revival_time()->visible());
    EXPECT_LT(field().hero()->y(), game->screen_size().y) << "it walks back in from below";
    // Rising by the countdown is free and does not count as a revival of the run.
    EXPECT_EQ(field().game_data()->revival_count, 0);
}

// Each second's report places the countdown: high in an ordinary wave, lower once the boss has come.
TEST_F(revival, the_countdown_moves_down_when_a_boss_enters_during_it) {
    // Starts again over the game that SetUp began, with another profile, to fight stage 10 and its
    // boss.
    start({.profile = "early", .server = "off"});
    ASSERT_TRUE(game->battle(0, 10));
    ASSERT_TRUE(await_fight());
    ASSERT_FALSE(field().game_data()->is_boss_appear_phase());
    // This battle is not entered through fight_with, so the pets get their health here. The
    // monsters stay mortal, because the waves have to fall for the boss to come.
    for_each_unit(*field().pet_list(),
                  [](obj::unit::unit& in_pet) { in_pet.stat().hp = in_pet.stat().max_hp = 1'000'000; });
    fell_hero();
    ASSERT_TRUE(game->run_until([this] { return shown_seconds() > 0; }, 3));
    // A little over a second, so that at least one report has placed the word before it is read.
    game->run(1.1);
    EXPECT_EQ(field().revival_time()->y(), 80);
    // Centred across by the word's own size, 115 wide.
    EXPECT_EQ(field().revival_time()->x(), (768 - 115) / 2.0);
    const auto boss_panel_up = [] {
        // Clears the ordinary waves one after another and stops as soon as the boss phase begins,
        // so the boss itself is left standing.
        if (is_fighting() && !field().game_data()->is_boss_appear_phase()) fell_monsters();
        // The panel may not exist yet, so the pointer is tested before its visibility.
        return field().boss_info() && field().boss_info()->visible();
    };
    ASSERT_TRUE(game->run_until(boss_panel_up, 120));
    game->run(1.1);
    // The lower place says something only while the countdown still runs, so the hero must not
    // have risen in the meantime.
    ASSERT_TRUE(field().hero()->is_dead());
    EXPECT_TRUE(field().revival_time()->visible());
    EXPECT_EQ(field().revival_time()->y(), 200);
}

TEST_F(revival, the_undertaker_raises_whoever_fell_first) {
    ASSERT_TRUE(fight_with({INDEX_UNDERTAKER, INDEX_ELLY, INDEX_POCHI}));
    pet(INDEX_POCHI)->dead();
    // Pochi's tomb has to stand before Elly falls, which makes the order of the two falls certain.
    ASSERT_TRUE(game->run_until([] { return has_tomb(UNIT_TYPE_PET, INDEX_POCHI); }, 3));
    pet(INDEX_ELLY)->dead();
    // The undertaker's skill may still have to cool down, hence the long limit. Pochi being on the
    // list again means it was raised.
    ASSERT_TRUE(game->run_until([] { return pet(INDEX_POCHI) != nullptr; }, 120));
    game->run(3);
    EXPECT_FALSE(has_tomb(UNIT_TYPE_PET, INDEX_POCHI));
    // Elly still lies after three more seconds: one use of the skill raised one pet, the one that
    // had fallen first.
    EXPECT_TRUE(has_tomb(UNIT_TYPE_PET, INDEX_ELLY));
    EXPECT_EQ(pet(INDEX_ELLY), nullptr);
}

TEST_F(revival, a_ready_reviver_spares_the_hero_its_countdown_and_momo_dies_of_it) {
    for (const int reviver : {INDEX_UNDERTAKER, INDEX_MOMO}) {
        SCOPED_TRACE(reviver);
        ASSERT_TRUE(fight_with({reviver, INDEX_ELLY, INDEX_POCHI}));
        // The skill must be ready before the hero falls; otherwise the countdown could raise it
        // and the test would prove nothing about the reviver.
        ASSERT_TRUE(await_skill(reviver));
        fell_hero();
        ASSERT_TRUE(game->run_until(is_hero_up, 6));
        game->run(4);
        EXPECT_FALSE(has_tomb(UNIT_TYPE_HERO));
        EXPECT_FALSE(field().revival_time()->visible());
        // One line for both rounds: Momo must be gone from the field, the undertaker must still be
        // on it.
        EXPECT_EQ(pet(reviver) == nullptr, reviver == INDEX_MOMO);
        // Leaves the battle, so that the next reviver enters a fresh one.
        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    }
}

TEST_F(revival, under_manual_control_momo_steps_in_only_as_the_last_one_standing) {
    ASSERT_TRUE(fight_with({INDEX_MOMO, INDEX_ELLY, INDEX_POCHI}, game_enum::CONTROL_TYPE_MANUAL));
    ASSERT_TRUE(await_skill(INDEX_MOMO));
    fell_hero();
    // The skill is ready, yet four seconds pass without a rise because Elly and Pochi still stand.
    EXPECT_FALSE(game->run_until(is_hero_up, 4));
    pet(INDEX_ELLY)->dead();
    pet(INDEX_POCHI)->dead();
    // Nothing but the fall of the other two has changed since the wait above, so being the last
    // one is what makes Momo act.
    EXPECT_TRUE(game->run_until(is_hero_up, 6));
    EXPECT_TRUE(is_fighting()) << "the run is not lost between Momo's fall and the hero's rise";
}

// A revival asked for while the hero lies without its tomb does not start: the hero is not marked as rising.
TEST_F(revival, a_hero_without_its_tomb_does_not_start_to_rise) {
    ASSERT_TRUE(fight_with({INDEX_ELLY}));
    fell_hero();
    // The tomb is awaited before it is cleared away, or it might be laid only after the reset and
    // be there for the revival.
    ASSERT_TRUE(game->run_until([] { return has_tomb(UNIT_TYPE_HERO); }, 3));
    field().tomb_list()->reset();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, 1.0);
    EXPECT_FALSE(field().hero()->is_revival_ing());
    EXPECT_EQ(field().game_data()->revival_type(), game_enum::REVIVAL_TYPE_HERO) << "the reservation stands";

    game_etc_manager::getInstance().show_tomb(UNIT_TYPE_HERO, -1, 300, 800);
    // The very same event as before: with a tomb in place again it now takes hold, so the missing
    // tomb was what stopped it.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, 1.0);
    EXPECT_TRUE(field().hero()->is_revival_ing());
    EXPECT_TRUE(game->run_until(is_hero_up, 6));
}

TEST_F(revival, a_tomb_does_not_cost_a_boss_its_coins) {
    ASSERT_TRUE(fight_with({}));
    // The coins and the tomb are asked for in the same moment, with no time run between them, so
    // the tomb's making meets coins that are still due.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD,
                                               {.x = 300, .y = 300, .is_boss = true});
    game_etc_manager::getInstance().show_tomb(UNIT_TYPE_PET, INDEX_ELLY, 300, 800);
    game->run(0.1);
    // At least ten coins' worth must arrive: at 7 gold a coin, 70 or more.
    EXPECT_GE(field().game_data()->gain_gold(), 10 * field().game_data()->gold_per_coin());
}

TEST_F(revival, the_offer_of_a_stone_does_not_follow_the_player_to_the_hub) {
    const auto stones = [] { return obj::item_manager::getInstance().get_count(obj::item_enum::TYPE_REVIVAL_STONE); };
    // The two ways to the hub. In the first, an ASSERT that fails leaves just the lambda, and the
    // wait for the hub after it then fails the test.
    const std::function<void()> ways_out[] = {
        [this] {
            game->back();
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
        },
        // The field may also be left while the offer is still open.
        [] { game_manager::getInstance().dispatch_event(EventIDManager::BACK); },
    };
    for (const auto& leave : ways_out) {
        ASSERT_TRUE(fight_with({}));
        fell_team();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        // Counted while the offer is open, so that a stone spent by leaving would show.
        const int stones_before = stones();
        leave();
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        // Asked of the popup manager as well as of the driver's state, so that the offer is
        // neither on the screen nor still held by the manager.
        EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        EXPECT_EQ(stones(), stones_before);
    }
}

// A slot changed over the fight (the bag opens over it) swaps a standing pet in its place; the pet put in the slot of
// one that has fallen joins at once from the origin, its home laid anew on its row.
TEST_F(revival, a_slot_changed_mid_fight_swaps_a_standing_pet_in_place_and_brings_a_fallen_ones_in) {
    ASSERT_TRUE(fight_with({INDEX_ELLY, INDEX_POCHI, INDEX_LANCE}));
    obj::pet_info_manager& slots = obj::pet_info_manager::getInstance();
    for (const int index : {INDEX_MORGAN, INDEX_ROEN})
        if (!slots.get_item(index)) obj::pet_manager::getInstance().take(index);

    pet(INDEX_LANCE)->dead();
    // Lance must be off the list before its slot changes. While it still stood, the change would
    // be a swap in place, which is the other case.
    ASSERT_TRUE(game->run_until([] { return !pet(INDEX_LANCE); }, 3));
    // The slots follow the order given to fight_with, so 2 is Lance's. No time is run before the
    // checks below: the pet has to be there as soon as the call returns.
    slots.set_use_pet(2, INDEX_MORGAN);
    ASSERT_NE(pet(INDEX_MORGAN), nullptr);
    EXPECT_EQ(field().pet_list()->pet_count(), 3);
    EXPECT_EQ(pet(INDEX_MORGAN)->x(), 0);
    EXPECT_EQ(pet(INDEX_MORGAN)->y(), 0);
    EXPECT_GT(pet(INDEX_MORGAN)->home_x(), 0) << "its row laid anew, not left at the origin";
    EXPECT_GE(pet(INDEX_MORGAN)->home_y(), game_enum::PET_TOP_Y());

    // Copied as numbers, because Pochi is gone once the slot has changed.
    const engine::point place{pet(INDEX_POCHI)->x(), pet(INDEX_POCHI)->y()};
    slots.set_use_pet(1, INDEX_ROEN);
    EXPECT_EQ(pet(INDEX_POCHI), nullptr);
    ASSERT_NE(pet(INDEX_ROEN), nullptr);
    EXPECT_EQ(pet(INDEX_ROEN)->x(), place.x);
    EXPECT_EQ(pet(INDEX_ROEN)->y(), place.y);
    EXPECT_EQ(field().pet_list()->pet_count(), 3);
}

// Over the fail popup the player may open the bag and the decks: what changes there waits in the records until the
// paid revival makes the team anew from its slots.
class fail_screen : public revival {
protected:
    // Searches depth first and gives the first match, or null when there is none. A null in_node
    // also gives null, since both casts pass it through.
    static ui::popups::revival::tomb* find_tomb(engine::display_object* in_node) {
        if (auto* const found = dynamic_cast<ui::popups::revival::tomb*>(in_node)) return found;
        auto* const parent = dynamic_cast<engine::container*>(in_node);
        if (!parent) return nullptr;
        for (const auto& child : parent->children())
            if (auto* const found = find_tomb(child.get())) return found;
        return nullptr;
    }
    // Fells the team and waits for the fail popup, passing over the offer of a stone.
    testing::AssertionResult fall() {
        fell_team();
        // Either popup may come first: the offer of a stone, or the fail popup itself when no
        // stone is offered.
        const auto offered = [] {
            const popup_manager& popups = popup_manager::getInstance();
            return popups.is_show(popup_enums::POPUP_REVIVAL) ||
                   popups.is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
        };
        if (!game->run_until(offered, 5)) return testing::AssertionFailure() << "no way back was offered";
        if (game->state().shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM)) {
            // The offer must have opened fully before its close button is pressed. A step that
            // fails hands back its own result, so the test reports which one broke.
            if (auto closed = await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM); !closed) return closed;
            if (auto closed = press("btn/btn_close"); !closed) return closed;
        }
        return await_popup(popup_enums::POPUP_REVIVAL);
    }
    // Pays rubies for the revival through the popup's own touches.
    testing::AssertionResult pay() {
        // The arrow pops in, so it is pressed once it rests. It brings up the question that btn_ok
        // answers.
        if (auto pressed = press_when_settled("arrow_up"); !pressed) return pressed;
        return press("btn_ok");
    }
    static std::vector<int> team_on_field() {
        std::vector<int> team;
        for (const auto& pet : field().pet_list()->items()) team.push_back(pet->index());
        // Sorted, as team_in_slots is, so that the comparison is about who is there and not about
        // the order: 7, 2, 5 and 2, 5, 7 are the same team.
        std::sort(team.begin(), team.end());
        return team;
    }
    static std::vector<int> team_in_slots() {
        std::vector<int> team;
        for (const int index : obj::pet_info_manager::getInstance().use_index_data())
            if (index >= 0) team.push_back(index);
        std::sort(team.begin(), team.end());
        return team;
    }
    static int unowned_pet() {
        // Gives the lowest index without a record. The search has no upper end, so the caller
        // needs a pet that is still to be won.
        for (int index = 0;; ++index)
            if (!obj::pet_info_manager::getInstance().get_item(index)) return index;
    }
};

TEST_F(fail_screen, a_change_over_the_fail_popup_waits_for_the_revival_that_pays_for_it) {
    // Three kinds of change to the pets' records, made while nobody stands on the field.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a slot", [] { obj::pet_info_manager::getInstance().set_use_pet(0, INDEX_MORGAN); }},
        {"a pet won", [] { obj::pet_manager::getInstance().take(unowned_pet()); }},
        {"a ring or a level", [] { obj::pet_manager::getInstance().dispatch_refresh(INDEX_POCHI); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fight_with({INDEX_ELLY, INDEX_POCHI, INDEX_LANCE}));
        ASSERT_TRUE(fall());
        // Made with the fail popup up. The second that follows gives a wrongly early joining time
        // to show on the field.
        change();
        game->run(1);
        EXPECT_EQ(field().pet_list()->pet_count(), 0) << "the fallen field stays as it fell";

        const double ruby = game->state().ruby;
        ASSERT_TRUE(pay());
        EXPECT_TRUE(game->run_until(is_fighting, 5));
        EXPECT_LT(game->state().ruby, ruby);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REVIVAL));
        EXPECT_TRUE(is_hero_up());
        // Holds for the changed slots too: with Morgan put in Elly's place, Morgan has to be on
        // the field and Elly must not.
        EXPECT_EQ(team_on_field(), team_in_slots());
        for (const auto& pet : field().pet_list()->items()) {
            // Unlike a pet that joins in the middle of a fight, one made anew by the revival does
            // not start at the origin.
            EXPECT_GT(pet->x(), 0) << pet->name();
            EXPECT_GT(pet->y(), game->screen_size().y / 2) << pet->name() << " comes back from below";
        }
        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }
}

TEST_F(fail_screen, a_revival_popup_takes_no_price_for_a_revival_that_cannot_happen) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const auto pay_for_the_dungeon = [this] { return press(lang_text(lang_enum::REVIVAL)); };
    // Each popup has its own way to pay, so the touches are kept beside its id.
    const std::pair<int, std::function<testing::AssertionResult()>> offers[] = {
        {popup_enums::POPUP_REVIVAL, [this] { return pay(); }},
        {popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, pay_for_the_dungeon},
    };
    for (const auto& [id, pay_for] : offers) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(game->popup(id)) << "over the hub, where nobody has fallen";
        ASSERT_TRUE(await_popup(id));
        const double ruby = game->state().ruby;
        // The touches themselves must work; it is the price that must not be taken.
        ASSERT_TRUE(pay_for());
        game->run(3);
        EXPECT_EQ(game->state().ruby, ruby);
        EXPECT_TRUE(game->state().shows(id)) << "it waits for another choice";
        // Clears the popup away, so that the next one opens over the bare hub.
        popup_manager::getInstance().hide_all();
        game->run(1);
    }
}

// The fail popups hear their tombstone from their show until their hide: a rising that ends during the fade out
// revives nobody.
TEST_F(fail_screen, a_tombstone_that_ends_after_the_hide_revives_nobody) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    int revived = 0;
    // Registered once and never set back to zero, so the count must stay at 0 through all three
    // popups.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL, owner(), [&] { ++revived; });
    for (const unsigned id : {popup_enums::POPUP_REVIVAL.value, popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL.value,
                              popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL.value}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(game->popup(id));
        ASSERT_TRUE(await_popup(id));
        engine::display_object* const screen = drive::popup_lookup::get_popup(id);
        // Found while the popup is still up, for the event has to come from its own tombstone.
        ui::popups::revival::tomb* const stone = find_tomb(screen);
        ASSERT_NE(stone, nullptr);
        popup_manager::getInstance().hide(id);
        // Sent right after the hide with no time run between, so it falls into the fade out. The
        // second that follows lets a late revival show itself.
        stone->dispatch_event(ui::popups::revival::tomb::EVENT_REVIVAL_ANI_END);
        game->run(1);
        EXPECT_EQ(revived, 0);
    }
}

// The clear screen's arrows play once they have popped in; the fail screens' stand still, though hiding stops them.
// The bridge's lost floor has two arrows, its lost duel only the way up.
TEST_F(fail_screen, only_the_clear_screens_arrows_move_once_popped_in) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // One row per popup: whether its arrows must be playing after the pop in, and how many it has.
    struct screen {
        unsigned id;
        bool moves;
        size_t arrows;
    };
    const screen screens[] = {{popup_enums::POPUP_REVIVAL.value, false, 2},
                              {popup_enums::POPUP_RESULT.value, true, 2},
                              {popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL.value, false, 2},
                              {popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL.value, false, 1}};
    for (const auto& [id, moves, arrow_count] : screens) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(game->popup(id));
        ASSERT_TRUE(await_popup(id));
        // Long enough for the pop in to be over, since before that the clear screen's arrows do
        // not play yet.
        game->run(4.5);
        std::vector<const decoration*> arrows;
        // Collects the decorations whose armature name begins with arrow_, such as arrow_up, and
        // goes on down through every container. A decoration without an armature set is passed
        // over before its name is asked for.
        const std::function<void(engine::display_object*)> gather = [&](engine::display_object* in_node) {
            if (const auto* deco = dynamic_cast<const decoration*>(in_node);
                deco && deco->armature_set() && deco->armature_set()->armature_name().starts_with("arrow_"))
                arrows.push_back(deco);
            if (auto* const parent = dynamic_cast<engine::container*>(in_node))
                for (const auto& child : parent->children()) gather(child.get());
        };
        gather(drive::popup_lookup::get_popup(id));
        // Without the exact number, a screen on which no arrow was found would pass, as the loop
        // below would have nothing to check.
        ASSERT_EQ(arrows.size(), arrow_count);
        for (const decoration* arrow : arrows) EXPECT_EQ(arrow->armature_set()->is_playing(), moves);
        popup_manager::getInstance().hide_all();
        game->run(1);
    }
}

// The player's own touches, from the fail popup through the bag and back; once straight, once by way of the pause.
TEST_F(fail_screen, a_team_swapped_in_the_bag_comes_back_when_the_revival_is_paid) {
    for (const bool through_pause : {false, true}) {
        SCOPED_TRACE(through_pause ? "through the pause" : "straight");
        // Written anew in both rounds, which puts Elly back outside the team after the first round
        // has swapped her in.
        ASSERT_TRUE(fight_with({INDEX_MORGAN, INDEX_ROEN, INDEX_SCARLET}));
        ASSERT_TRUE(fall());
        ASSERT_TRUE(press_when_settled("menu/inventory"));
        game->run(1);
        // A fixed place on the screen, so it depends on how the bag is laid out.
        game->tap({724, 339}); // on to Morgan
        game->run(1);
        // Elly, who waits outside the team, in the list under the team.
        const std::vector<engine::shown_node> elly =
            game->find_all("images/overview_img/pic/pet/" + std::to_string(INDEX_ELLY) + ".png");
        ASSERT_FALSE(elly.empty());
        // The same picture may be found more than once, and the last match is the one taken.
        game->tap(elly.back().box.center());
        game->run(1);
        ASSERT_TRUE(press(lang_text(lang_enum::CHANGE)));
        game->run(1);
        // Closing the bag leads back to the fail popup, which has been waiting beneath it.
        ASSERT_TRUE(press("btn/btn_close"));
        game->run(1);
        if (through_pause) {
            // The back key opens the pause here. Resuming from it must not set the fight going or
            // bring the changed team in, as nothing has been paid yet.
            game->back();
            ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE));
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_RESUME)));
            game->run(1);
            EXPECT_FALSE(is_fighting());
            EXPECT_EQ(field().pet_list()->pet_count(), 0);
        }
        const double ruby = game->state().ruby;
        ASSERT_TRUE(pay());
        ASSERT_TRUE(game->run_until(is_fighting, 5));
        EXPECT_LT(game->state().ruby, ruby);
        // Neither the bag nor the pause nor the fail popup may be left over the fight.
        EXPECT_TRUE(game->state().popups.empty());
        // The swap reaches the field through the paid revival: Elly stands there in Morgan's
        // stead.
        EXPECT_NE(field().pet_list()->get_pet(INDEX_ELLY), nullptr);
        EXPECT_EQ(field().pet_list()->get_pet(INDEX_MORGAN), nullptr);
        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }
}

} // namespace
} // namespace packbound

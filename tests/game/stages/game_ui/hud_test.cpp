/*
 * Puts the fight HUD's widgets, and each mode's whole HUD layer, on the game's root and checks
 * what they show, where they lie and what is left after hiding, reset and dispose. Tests add a
 * widget, let time pass with run so that fades and timers move on, then look at the widget or
 * search the screen for a text or picture. The field and duel layers build their widgets on
 * joining the screen, while the boss dungeon, fire mountain, dungeon and cube dungeon layers wait
 * for init. A child's index is its draw order, so many checks on layering compare indexes.
 * Settings, items and game type live in shared managers and are set before the widget call that
 * reads them.
 */
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/dungeon/scene/ui_scene.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/game/game_ui/boss_info/boss_gauge.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/pvp_hero/scene/ui_scene.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

namespace packbound::stages::game_ui {
namespace {

class hud_test : public game_test {
protected:
    // The in-game pictures are requested before a test makes its first widget, and half a second
    // passes before the test body starts.
    void SetUp() override {
        game_test::SetUp();
        image_manager::getInstance().init_game();
        run(0.5);
    }

    // The root keeps the widget once the temporary reference ends, so the returned pointer is good
    // only while something still holds the widget. Arguments are deduced by value: a null pointer
    // parameter has to be given as nullptr, since a plain 0 would arrive as an int and not
    // convert.
    template <class Widget, class... Args> Widget* add(Args... in_args) {
        return game_manager::getInstance().vexel_root()->add_child(engine::make<Widget>(in_args...));
    }

    static logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

    /// A boss dungeon HUD with every piece a run can build: its banner, its panel and its gold counter.
    boss_dungeon::scene::ui_scene* add_full_boss_hud() {
        // The order of calls sets the draw order: init lays the standing widgets, then the banner,
        // the panel and the gold counter each go on top of what is there.
        auto* const boss = add<boss_dungeon::scene::ui_scene>();
        boss->init(nullptr);
        boss->init_boss_stage();
        boss->init_boss_info();
        boss->init_gold_ui();
        return boss;
    }
};

// The times bracket one full showing. After show(1) the word is fully up at 1.5 s, so a further
// show is refused; at 2.15 s it is fading out, so a show is accepted and starts afresh. Counted
// from that second show, the word is still visible at 2.2 s and gone at 2.45 s.
TEST_F(hud_test, a_word_holds_for_a_second_and_only_its_own_show_brings_it_up) {
    result_win* const win = add<result_win>();
    win->set_visible(true);
    EXPECT_FALSE(win->visible());

    EXPECT_TRUE(win->show(1));
    run(1.5);
    EXPECT_FALSE(win->show(1)) << "it is fully shown";
    run(0.65);
    EXPECT_TRUE(win->show(1)) << "it was fading out";
    run(2.2);
    EXPECT_TRUE(win->visible());
    run(0.25);
    EXPECT_FALSE(win->visible());

    win->show(0);
    run(3);
    EXPECT_TRUE(win->visible()) << "without a fade it does not hide itself";

    // The word is still up from the show without a fade, and a fully shown word refuses another
    // show, so it is taken down at once before the next case.
    win->hide(0, 0);
    win->is_auto_hide(false);
    win->show(1);
    run(3);
    EXPECT_TRUE(win->visible()) << "told to stay, it waits to be hidden";
    revival_time* const countdown = add<revival_time>();
    countdown->show(0.3);
    run(3);
    EXPECT_TRUE(countdown->visible()) << "the countdown stays while it counts";
}

// The screen's checks pass over a word only while it is one that goes by itself.
TEST_F(hud_test, only_a_word_that_hides_itself_passes_over_the_screen) {
    result_win* const win = add<result_win>();
    // The answer follows the auto-hide setting at the moment of asking, so the same word changes
    // its answer once it is told to stay.
    EXPECT_TRUE(win->is_fleeting());
    win->is_auto_hide(false);
    EXPECT_FALSE(win->is_fleeting());
    EXPECT_TRUE(add<result_clear>()->is_fleeting());
    EXPECT_FALSE(add<revival_time>()->is_fleeting());
    EXPECT_TRUE(add<pvp_hero::game_ui::word::result_fail>()->is_fleeting());
    EXPECT_FALSE(add<boss_dungeon::game_ui::word::act>(nullptr)->is_fleeting());
}

// A mode's title or act word stays up once shown until it is hidden, and showing the whole HUD brings none up.
TEST_F(hud_test, the_mode_words_stay_until_hidden_and_come_up_only_through_their_own_show) {
    auto* const boss = add_full_boss_hud();
    auto* const duel = add<pvp_hero::scene::ui_scene>(nullptr);
    // The words are driven through their common base, so one loop covers those built by a layer
    // and those standing alone on the root.
    const std::vector<ui_sprite*> words{boss->act(), boss->title(), duel->title(), add<dungeon::title>(nullptr, 0),
                                        add<cube_dungeon::game_ui::word::title>(nullptr, 0)};
    for (std::size_t at = 0; at < words.size(); ++at) {
        ui_sprite* const word = words[at];
        // Making the word visible must not bring it up; its own show must. The three seconds after
        // show(1) are longer than the 2.45 s in which a self-hiding word has come and gone, so a
        // word still visible then is one that stays.
        word->set_visible(true);
        run(0.5);
        EXPECT_FALSE(word->visible()) << at;
        word->show(1);
        run(3);
        EXPECT_TRUE(word->visible()) << at;
        word->set_visible(false);
        run(0.5);
        EXPECT_FALSE(word->visible()) << at;
    }

    // The duel's panels and skill rows follow its HUD in; its words follow it only out.
    duel->title()->show(0);
    // The title is already up through its own show when the HUD is brought in, so it is expected
    // among the visible ones. The countdown and the result words were not shown and have to stay
    // down.
    duel->set_visible_ui(true);
    run(0.5);
    for (const ui_sprite* shown :
         std::initializer_list<const ui_sprite*>{duel->hud(), duel->skill(), duel->monster_skill(), duel->title()})
        EXPECT_TRUE(shown->visible());
    for (const ui_sprite* word :
         std::initializer_list<const ui_sprite*>{duel->ready_time(), duel->result_win(), duel->result_fail()})
        EXPECT_FALSE(word->visible());
    duel->set_visible_ui(false);
    // Hiding may fade, so half a second passes before the widgets are asked.
    run(0.5);
    EXPECT_FALSE(duel->hud()->visible() || duel->skill()->visible() || duel->title()->visible());
}

// A HUD that shows all its panels again must not bring back a banner that has gone.
TEST_F(hud_test, the_boss_banner_comes_up_only_through_its_own_show) {
    boss_stage* const banner = add<boss_stage>();
    run(0.5);
    banner->show();
    ASSERT_TRUE(banner->visible());
    // No time passes between these calls, so the banner has to answer at once: hidden by the HUD,
    // not brought back by the HUD, and up again after its own show.
    banner->set_visible(false);
    EXPECT_FALSE(banner->visible());
    banner->set_visible(true);
    EXPECT_FALSE(banner->visible());
    banner->show();
    EXPECT_TRUE(banner->visible());
}

// The HUD centres the start word by its own size, and the revival word on the screen's width, whatever their
// pictures and texts measure.
TEST_F(hud_test, the_start_and_revival_words_report_their_own_sizes) {
    const game_start* const start = add<game_start>();
    // The field HUD places the word from these numbers, at x = (WIDTH - 244) / 2 and y = (HEIGHT -
    // 77) / 2 - 100, so a size that followed the picture would shift it.
    EXPECT_EQ(start->width(), 244);
    EXPECT_EQ(start->height(), 77);

    const revival_time* const countdown = add<revival_time>();
    // The width of 115 likewise enters the countdown's centring, x = (WIDTH - 115) / 2, and must
    // not change with the digits shown.
    EXPECT_EQ(countdown->width(), 115);
    EXPECT_EQ(countdown->height(), 115);
}

// The box of the text that shows exactly this, under an object.
const reward_slot_abstract* find_slot(const engine::display_object& in_obj) {
    // The object itself is tested before its children, so a slot is returned whole and not
    // searched inside. Otherwise the children are walked depth first in draw order and the first
    // slot found wins; null means there is none.
    if (const auto* const slot = dynamic_cast<const reward_slot_abstract*>(&in_obj)) return slot;
    if (const auto* const parent = dynamic_cast<const engine::container*>(&in_obj))
        for (const auto& child : parent->children())
            if (const reward_slot_abstract* const found = find_slot(*child)) return found;
    return nullptr;
}

// Finds the first text field, depth first in draw order, whose text equals the given one in full,
// and returns its bounds. "x1" does not match "x10". An empty result means that no such text
// exists below the object, which lets tests check that a text is absent as well as where it lies.
std::optional<engine::rect> text_box(const engine::display_object& in_obj, std::string_view in_text) {
    if (const auto* const text = dynamic_cast<const engine::text_field*>(&in_obj))
        return text->text() == in_text ? std::optional(text->bounds()) : std::nullopt;
    if (const auto* const parent = dynamic_cast<const engine::container*>(&in_obj))
        for (const auto& child : parent->children())
            if (const std::optional<engine::rect> found = text_box(*child, in_text)) return found;
    return std::nullopt;
}

TEST_F(hud_test, the_gained_rewards_take_each_record_once_in_columns_of_four) {
    gain_reward* const gained = add<gain_reward>();
    const obj::reward_data ruby{obj::reward_enum::TYPE_RUBY, 0, 2, 1};
    // The refusal must not mark the ruby as taken: the same record is accepted further down, after
    // the reset.
    EXPECT_FALSE(gained->add_item(&ruby)) << "before the first reset";
    gained->reset();
    EXPECT_FALSE(gained->add_item(nullptr));
    const obj::reward_data cube{obj::reward_enum::TYPE_CUBE, 0, 1, 1, engine::make<engine::sprite>()};
    EXPECT_TRUE(gained->add_item(&cube));
    EXPECT_FALSE(gained->add_item(&cube)) << "the same rolled cube";
    // A copy counts as the record it was made from, so a reward passed on by value does not get a
    // second cell.
    const obj::reward_data copy = cube;
    EXPECT_FALSE(gained->add_item(&copy)) << "the same cube, passed on";
    EXPECT_TRUE(gained->add_item(&ruby));
    EXPECT_FALSE(gained->add_item(&ruby)) << "the same ruby, handed on again";
    // A piece shows a copy of its own at one piece; the same drop handed on again is still one cell.
    const obj::reward_data piece{obj::reward_enum::TYPE_EQUIPMENT, 17, 3, 1};
    EXPECT_TRUE(gained->add_item(&piece));
    EXPECT_FALSE(gained->add_item(&piece)) << "the same piece, handed on again";
    // The piece was made with a value of 3, yet its cell holds a record with a value of 1. The
    // cell's record is thus not the one handed in, and recognising a repeat has to rest on the
    // original drop.
    EXPECT_EQ(static_cast<const gain_reward_item*>(gained->child_at(2))->data()->value(), 1);
    for (int drop = 0; drop < 3; ++drop) {
        // These three have equal contents, and the loop may well place them at one stack address,
        // yet each must get a cell. Neither the values nor the address can tell drops apart; the
        // record has to carry an identity that is new for each one made and kept by its copies.
        const obj::reward_data alike{obj::reward_enum::TYPE_RUBY, 0, 2, 1};
        EXPECT_TRUE(gained->add_item(&alike)) << "equal drops are drops each";
    }
    // Six cells stand here: the cube, the ruby, the piece and three more rubies. Cells fill a
    // column downwards 95 apart, so the fourth lies at y = 3 * 95 = 285, and the fifth opens the
    // next column at x = 95, y = 0.
    ASSERT_EQ(gained->num_children(), 6);
    EXPECT_EQ(gained->child_at(4)->x(), 95);
    EXPECT_EQ(gained->child_at(4)->y(), 0);
    EXPECT_EQ(gained->child_at(3)->y(), 285);

    // A count stands along the foot of its cell, right-aligned across all its width; a single one has none.
    EXPECT_FALSE(text_box(*gained->child_at(0), "x1"));
    const engine::display_object& cell = *gained->child_at(1);
    const std::optional<engine::rect> count = text_box(cell, "x2");
    // The box is read through the optional below, so the test has to stop here when the text is
    // missing.
    ASSERT_TRUE(count);
    EXPECT_EQ(count->height, 40);
    EXPECT_EQ(count->width, cell.width());
    EXPECT_EQ(count->bottom(), cell.height());
    // The reward's own slot lies on the button at the button's size, with nothing between them.
    const reward_slot_abstract* const slot = find_slot(cell);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->parent()->child_index(slot), 0);
    // Positions are compared on the screen, because the slot's own x and y count from its parent,
    // which need not be the cell.
    EXPECT_EQ(slot->global_bounds().x, cell.global_bounds().x);
    EXPECT_EQ(slot->global_bounds().y, cell.global_bounds().y);
    EXPECT_EQ(slot->width(), cell.width());
    EXPECT_EQ(slot->height(), cell.height());

    // Reset drops the cells and also forgets which records were taken, so the cube refused twice
    // above is accepted again.
    gained->reset();
    EXPECT_EQ(gained->num_children(), 0);
    EXPECT_TRUE(gained->add_item(&cube)) << "a new run shows it again";
    // A reward that makes no slot gives an empty cell, which holds no record to open.
    const obj::reward_data baseless{obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, -5, 1, 1};
    // The reward is still accepted and takes a place in the grid; only the cell's record is null,
    // which callers have to check before they open it.
    EXPECT_TRUE(gained->add_item(&baseless));
    ASSERT_EQ(gained->num_children(), 2);
    EXPECT_EQ(static_cast<const gain_reward_item*>(gained->child_at(1))->data(), nullptr);
}

TEST_F(hud_test, a_gained_reward_opens_its_detail_silently_and_an_empty_cell_does_nothing) {
    gain_reward* const gained = add<gain_reward>();
    gained->reset();
    gained->show(0);
    const obj::reward_data baseless{obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, -5, 1, 1};
    const obj::reward_data ruby{obj::reward_enum::TYPE_RUBY, 0, 2, 1};
    ASSERT_TRUE(gained->add_item(&baseless));
    ASSERT_TRUE(gained->add_item(&ruby));
    run(0.5);

    // The count of started effects only serves as a mark here: each tap is checked by whether the
    // number has moved from it.
    const int before = effects_started();
    // The empty cell is tapped first. Once the ruby's detail is open, a popup would be showing
    // whatever the empty cell did.
    tap_middle(*gained->child_at(0));
    run(1);
    EXPECT_EQ(effects_started(), before) << "a cell without a record does nothing";
    EXPECT_FALSE(popup_manager::getInstance().is_show_anyting());

    tap_middle(*gained->child_at(1));
    run(1);
    EXPECT_EQ(effects_started(), before) << "the cell opens its detail without a sound";
    EXPECT_TRUE(popup_manager::getInstance().is_show_anyting()) << "the ruby's detail";
}

TEST_F(hud_test, a_potion_cooltime_counts_whole_seconds_and_then_frees_the_slot) {
    obj::item_manager& items = obj::item_manager::getInstance();
    items.take_item(obj::item_enum::TYPE_MP_POTION, 50, false);
    potion* const row = add<potion>();
    row->reset(true);
    row->show(0);
    // The length is read from the item manager instead of being written out. At least two seconds
    // are needed so that the first number and the final 1 differ, and it must not be 50, or the
    // stock count of 50 could pass for the countdown on the screen.
    const int seconds = engine::to_int(items.get_cooltime(obj::item_enum::TYPE_MP_POTION, 0));
    ASSERT_GE(seconds, 2);
    ASSERT_NE(seconds, 50);

    EXPECT_TRUE(row->start_cooltime(obj::item_enum::TYPE_MP_POTION, 0));
    // Remaining time is rounded up. With a length of 10 s, 0.5 s leaves 9.5 and shows 10; another
    // 9 s leaves 0.5 and shows 1; a last 0.6 s goes past the end, and the shade goes with it.
    row->update(0.5);
    EXPECT_TRUE(shows(std::to_string(seconds)));
    row->update(seconds - 1.0);
    EXPECT_TRUE(shows("1")) << "the last second still shows";
    EXPECT_TRUE(shows(frames::skill_cooltime_gauge));
    row->update(0.6);
    EXPECT_FALSE(shows(frames::skill_cooltime_gauge));
    EXPECT_TRUE(row->child_at(0)->visible()) << "the slot itself stays";

    // The icon lies just above the touch area at its own size, and the shade at its frame's.
    run(1);
    // The slot's children are reached by draw order: the icon is at index 1, straight above the
    // touch area, and the shade at index 3. A widget inserted between them would move these
    // indexes.
    const auto* const slot = static_cast<const engine::container*>(row->child_at(0));
    const auto* const icon = dynamic_cast<const engine::image*>(slot->child_at(1));
    ASSERT_TRUE(icon) << "the icon has come";
    // The icon's size is compared with its own texture, which shows that it is not stretched to
    // the touch area.
    EXPECT_EQ(icon->width(), icon->get_texture()->width());
    EXPECT_EQ(icon->height(), icon->get_texture()->height());
    EXPECT_EQ(slot->child_at(3)->width(), ingame_texture(frames::skill_cooltime_gauge)->width());
}

TEST_F(hud_test, a_boss_loses_the_blue_layer_before_the_red) {
    engine::texture* const blue = ingame_texture(frames::boss_gauge_type2_blue);
    engine::texture* const red = ingame_texture(frames::boss_gauge_type2_red);
    boss_gauge* const bar = add<boss_gauge>(ingame_texture(frames::boss_gauge_type2_bg), blue, red, 0.0, 0.0);
    // Index 1 is the still red bar underneath and index 2 the gauge that drains on top of it, so
    // red shows through wherever the blue has gone.
    const engine::display_object* const red_bar = bar->child_at(1);
    const auto* const fill = static_cast<const engine::gauge*>(bar->child_at(2));
    // One step of the bar: the life handed in, then whether the red bar underneath shows, which
    // picture drains and how full it is.
    struct row {
        double life;
        bool shows_red_bar;
        engine::texture* fill_texture;
        double fill;
    };
    // Each colour stands for half of the life. Above 0.5 the blue fill is (life - 0.5) * 2, so
    // 0.75 gives 0.5; from 0.5 down the red fill is life * 2, so 0.25 gives 0.5. Exactly half is a
    // full red bar. Values outside 0 to 1 are clamped, as 1.5 and -1 show, and the last case
    // brings the blue layer back after an empty bar.
    const row cases[] = {{1.5, true, blue, 1},    {0.75, true, blue, 0.5}, {0.5, false, red, 1},
                         {0.25, false, red, 0.5}, {-1, false, red, 0},     {1, true, blue, 1}};
    for (const row& at : cases) {
        EXPECT_TRUE(bar->set_ratio(at.life));
        EXPECT_EQ(red_bar->visible(), at.shows_red_bar) << at.life;
        EXPECT_EQ(fill->get_texture(), at.fill_texture) << at.life;
        EXPECT_EQ(fill->ratio(), at.fill) << at.life;
    }
}

TEST_F(hud_test, the_boss_panel_follows_the_hud_out_but_comes_back_only_when_shown) {
    boss_info* const panel = add<boss_info>();
    // The panel starts this check from a known hidden state, so it is certain that
    // set_visible(true) alone does not bring it up.
    panel->hide();
    panel->set_visible(true);
    EXPECT_FALSE(panel->visible());
    panel->show();
    panel->set_visible(false);
    EXPECT_FALSE(panel->visible());
}

TEST_F(hud_test, the_duel_has_no_x5_speed) {
    btn_speed* const button = add<btn_speed>();
    // The x5 speed is stored before the game becomes a duel, as it would be when chosen in another
    // mode.
    settings().game_speed_type(game_enum::GAME_SPEED_TYPE_5X);
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    EXPECT_TRUE(button->refresh());
    EXPECT_TRUE(shows(frames::hud_btn_speedx3));
    restart_game();
    // The lower speed is still there after the restart, so refresh changes the stored setting and
    // not just the button's picture.
    EXPECT_EQ(settings().game_speed_type(), game_enum::GAME_SPEED_TYPE_3X);
}

TEST_F(hud_test, the_button_bar_builds_only_once_it_joins_the_screen) {
    const engine::ref<hud_btm> bar = engine::make<hud_btm>();
    // Before it has joined the screen the bar has no buttons to work on: both calls answer false,
    // and neither may build them early.
    EXPECT_FALSE(bar->reset());
    EXPECT_FALSE(bar->refresh_speed());
    EXPECT_EQ(bar->num_children(), 0);

    game_manager::getInstance().vexel_root()->add_child(bar.get());
    EXPECT_EQ(bar->num_children(), 5);
    EXPECT_TRUE(bar->refresh_speed());
    EXPECT_TRUE(bar->set_stage("3F"));
    // Being built does not make the bar visible; it stays hidden until it is shown.
    EXPECT_FALSE(bar->visible());
}

TEST_F(hud_test, the_field_hud_builds_its_widgets_in_draw_order_once_it_joins_the_screen) {
    // The test keeps its own reference, because the layer is taken off the screen, put back and
    // disposed below.
    const engine::ref<ui_scene> hud = engine::make<ui_scene>(nullptr);
    EXPECT_EQ(hud->num_children(), 0);
    EXPECT_EQ(hud->skill(), nullptr);
    EXPECT_FALSE(hud->reset());
    EXPECT_FALSE(hud->update(1, true));

    game_manager::getInstance().vexel_root()->add_child(hud.get());
    const std::vector<engine::display_object*> order{
        hud->gain_reward(), hud->hud_btm(),      hud->child_at(2) /* buff dolls */,
        hud->minimap(),     hud->revival_time(), hud->pet_pic(),
        hud->skill(),       hud->potion(),       hud->potion_select(),
        hud->result_win(),  hud->result_clear(), hud->game_start()};
    ASSERT_EQ(hud->num_children(), static_cast<int>(order.size()));
    for (std::size_t place = 0; place < order.size(); ++place) {
        ASSERT_NE(order[place], nullptr) << place;
        EXPECT_EQ(hud->child_at(static_cast<int>(place)), order[place]) << place;
    }
    // The doll list has no getter, so its entry in the order was read from index 2 and merely
    // matched itself. This check on its type is what proves that the list is there.
    EXPECT_NE(dynamic_cast<buff_doll_list*>(hud->child_at(2)), nullptr);
    EXPECT_EQ(hud->revival_time()->x(), (enums::WIDTH() - 115) / 2);
    // The layer places what depends on the screen's height.
    EXPECT_EQ(hud->pet_pic()->x(), 226);
    EXPECT_EQ(hud->pet_pic()->y(), enums::HEIGHT() - 129);
    EXPECT_EQ(hud->game_start()->x(), (enums::WIDTH() - 244) / 2);
    EXPECT_EQ(hud->game_start()->y(), (enums::HEIGHT() - 77) / 2 - 100);
    EXPECT_EQ(hud->revival_time()->y(), 80);

    // Joining the screen is what triggers the build, so joining a second time must not add a
    // second set of widgets.
    hud->remove_from_parent();
    game_manager::getInstance().vexel_root()->add_child(hud.get());
    EXPECT_EQ(hud->num_children(), static_cast<int>(order.size())) << "built once";

    // Disposed, the layer lets go of every widget: no getter answers a disposed one.
    std::vector<engine::ref<engine::display_object>> held(order.begin(), order.end());
    // The gold counter is not built by joining but by its own call. It is added before the dispose
    // so that it is covered too, and the references held here keep the widgets alive to be asked
    // afterwards.
    hud->init_gold_ui();
    held.emplace_back(hud->gold_ui());
    hud->dispose();
    for (const engine::ref<engine::display_object>& widget : held) EXPECT_TRUE(widget->disposed());
    for (const engine::display_object* getter : std::initializer_list<const engine::display_object*>{
             hud->gain_reward(), hud->hud_btm(), hud->minimap(), hud->revival_time(), hud->pet_pic(), hud->skill(),
             hud->potion(), hud->potion_select(), hud->result_win(), hud->result_clear(), hud->game_start(),
             hud->gold_ui()})
        EXPECT_EQ(getter, nullptr);
}

TEST_F(hud_test, the_duel_hud_does_nothing_until_it_joins_the_screen_then_builds_in_draw_order_and_frees_it_all) {
    const engine::ref<pvp_hero::scene::ui_scene> hud = engine::make<pvp_hero::scene::ui_scene>(nullptr);
    EXPECT_FALSE(hud->reset());
    EXPECT_FALSE(hud->update(1, true));
    // Both directions are called on a layer without widgets: they have to cope with that and leave
    // the layer empty.
    hud->set_visible_ui(true);
    hud->set_visible_ui(false);
    EXPECT_EQ(hud->num_children(), 0);

    game_manager::getInstance().vexel_root()->add_child(hud.get());
    const std::vector<engine::display_object*> order{hud->hud(),        hud->skill(), hud->monster_skill(),
                                                     hud->ready_time(), hud->title(), hud->result_win(),
                                                     hud->result_fail()};
    ASSERT_EQ(hud->num_children(), static_cast<int>(order.size()));
    for (std::size_t place = 0; place < order.size(); ++place) {
        ASSERT_NE(order[place], nullptr) << place;
        EXPECT_EQ(hud->child_at(static_cast<int>(place)), order[place]) << place;
    }
    EXPECT_TRUE(hud->reset());

    // The countdown is held before the dispose, since the getter answers null afterwards and the
    // widget could not be asked any more.
    const engine::ref<pvp_hero::ready_time> countdown{hud->ready_time()};
    hud->dispose();
    EXPECT_TRUE(countdown->disposed());
    // The getters are asked again instead of reusing the earlier list, whose plain pointers do not
    // keep the widgets alive.
    const std::vector<engine::display_object*> after{hud->hud(),        hud->skill(), hud->monster_skill(),
                                                     hud->ready_time(), hud->title(), hud->result_win(),
                                                     hud->result_fail()};
    for (std::size_t place = 0; place < after.size(); ++place) EXPECT_EQ(after[place], nullptr) << place;
    EXPECT_FALSE(hud->reset());
}

TEST_F(hud_test, the_marker_keeps_the_pace_with_which_it_set_out) {
    minimap* const map = add<minimap>();
    // The marker is the last child, drawn over the rest of the map.
    const engine::display_object* const marker = map->child_at(map->num_children() - 1);
    settings().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
    // A refused wave must leave the marker where it started, because the halfway point below is
    // reckoned from x = -12.
    EXPECT_FALSE(map->set_wave(4));
    // The walk sets out at triple speed and the setting drops to single speed right after. After
    // 0.75 s the marker is still about halfway, (-12 + 134) / 2 = 61, and by 1.55 s it stands at
    // 134. Had it read the setting again on the way, it would arrive later.
    map->set_wave(2);
    settings().game_speed_type(game_enum::GAME_SPEED_TYPE_1X);
    run(0.75);
    EXPECT_NEAR(marker->x(), (-12 + 134) / 2.0, 3);
    run(0.8);
    EXPECT_EQ(marker->x(), 134);
}

TEST_F(hud_test, a_minimap_disposed_mid_walk_stops_and_answers_without_its_pictures) {
    // Held here: disposing takes it off the screen, which held the only other reference.
    const engine::ref<minimap> held = engine::make<minimap>();
    minimap* const map = game_manager::getInstance().vexel_root()->add_child(held);
    map->set_wave(2);
    map->dispose();
    // Time passes so that a walk not stopped by the dispose would still try to move its marker.
    run(4);
    EXPECT_EQ(map->num_children(), 0);
    // The calls go on answering true with no pictures left, so a caller that reports a wave late
    // needs no check of its own.
    EXPECT_TRUE(map->set_wave(1));
    EXPECT_TRUE(map->set_wave_clear(3));
    map->reset(true);
    EXPECT_TRUE(map->set_stage_clear());
}

TEST_F(hud_test, only_owned_potions_get_a_slot_and_a_hidden_row_stands_still) {
    obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_MP_POTION, 5, false);
    obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_INVINCIBLE, 2, false);
    potion* const row = add<potion>();
    row->reset(true);
    ASSERT_EQ(row->num_children(), 2);
    // Slots stack upwards from the bottom of the screen, 354 - 240 = 114 apart, and a potion that
    // is not owned leaves no gap.
    EXPECT_EQ(row->child_at(0)->y(), enums::HEIGHT() - 240);
    EXPECT_EQ(row->child_at(1)->y(), enums::HEIGHT() - 354);
    EXPECT_FALSE(row->start_cooltime(obj::item_enum::TYPE_HP_POTION, 0));

    EXPECT_TRUE(row->start_cooltime(obj::item_enum::TYPE_MP_POTION, 0));
    // The row has not been shown yet, so these 1000 seconds must not count: the shade is still
    // there once the row comes up. The same 1000 seconds then end the cooldown on the shown row.
    row->update(1000);
    row->show(0);
    EXPECT_TRUE(shows(frames::skill_cooltime_gauge));
    row->update(1000);
    EXPECT_FALSE(shows(frames::skill_cooltime_gauge));
}

TEST_F(hud_test, a_doll_that_ran_out_on_screen_comes_back_with_new_time) {
    obj::item_manager& items = obj::item_manager::getInstance();
    buff_doll_list* const row = add<buff_doll_list>();
    row->show(0);
    items.take_item(obj::item_enum::TYPE_GOLD_DOLL_10M, 1, false);
    // Ten minutes are 600 seconds, so taking off 598 leaves two. After 1.1 s the row shows one
    // second, and after 2.1 s the doll is gone.
    items.sub_gold_doll_sec(598);
    logic::buff_doll::buff_doll_time_manager::getInstance().start_timer();
    run(1.1);
    EXPECT_TRUE(shows("00:00:01"));
    run(1);
    EXPECT_FALSE(shows(embed_image_common_name::buff_doll_gold));
    // The row is not shown again and no time passes before the next check, so taking the doll must
    // itself bring the row up to date.
    items.take_item(obj::item_enum::TYPE_GOLD_DOLL_10M, 1, false);
    EXPECT_TRUE(shows("00:10:02"));
}

// The fire mountain's small act word stays up through a fight, so it must lie under the buttons and the potion's
// picker; the big words lie under the win and clear words.
TEST_F(hud_test, a_ten_act_hud_lays_its_words_under_the_buttons_and_the_result_words) {
    auto* const boss = add<boss_dungeon::scene::ui_scene>();
    boss->init(nullptr);
    // In the boss dungeon nothing lies between the button bar and the countdown. The fire mountain
    // puts its small act word into that place, which moves the countdown up by one.
    EXPECT_EQ(boss->child_index(boss->revival_time()), boss->child_index(boss->hud_btm()) + 1);
    auto* const hud = add<fire_mountain::scene::ui_scene>();
    hud->init(nullptr);
    ASSERT_TRUE(hud->act_small());
    EXPECT_EQ(hud->child_index(hud->act_small()), hud->child_index(hud->hud_btm()) + 1);
    EXPECT_EQ(hud->child_index(hud->revival_time()), hud->child_index(hud->act_small()) + 1);
    EXPECT_LT(hud->child_index(hud->act_small()), hud->child_index(hud->skill()));
    // Together these checks give one chain from bottom to top: skill row, title, big act word, win
    // word.
    EXPECT_LT(hud->child_index(hud->title()), hud->child_index(hud->act()));
    EXPECT_LT(hud->child_index(hud->act()), hud->child_index(hud->result_win()));
    EXPECT_GT(hud->child_index(hud->title()), hud->child_index(hud->skill()));
}

// The dungeon's small act word lies between the doll list and the revival countdown; its title and big act word lie
// above the potion's picker and under the win words.
TEST_F(hud_test, a_disposed_act_or_vault_hud_takes_down_and_forgets_every_piece) {
    auto* const boss = add_full_boss_hud();
    // The pieces are held from outside so that they can still be asked whether they were disposed
    // after the layer has let go of them.
    const engine::ref<game_ui::skill> skill{boss->skill()};
    const engine::ref<boss_dungeon::game_ui::word::act> act{boss->act()};
    const engine::ref<game_ui::gold_ui> gold{boss->gold_ui()};
    boss->dispose();
    EXPECT_TRUE(skill->disposed() && act->disposed() && gold->disposed());
    EXPECT_FALSE(act->set_info(3)) << "a word taken down has no number to write";
    // The list is filled after the dispose, so it shows what the getters answer then: null for the
    // standing widgets and for the three pieces built by calls of their own.
    const std::vector<engine::display_object*> pieces{
        boss->gain_reward(),  boss->hud_btm(),       boss->revival_time(), boss->pet_pic(), boss->skill(),
        boss->potion(),       boss->potion_select(), boss->title(),        boss->act(),     boss->result_win(),
        boss->result_clear(), boss->boss_stage(),    boss->boss_info(),    boss->gold_ui()};
    for (std::size_t at = 0; at < pieces.size(); ++at) EXPECT_EQ(pieces[at], nullptr) << at;
    EXPECT_FALSE(boss->reset());
    EXPECT_FALSE(boss->update(1, true));
    // The fire mountain's small act word goes with the rest.
    auto* const mountain = add<fire_mountain::scene::ui_scene>();
    mountain->init(nullptr);
    const engine::ref<boss_dungeon::game_ui::word::act> small{mountain->act_small()};
    ASSERT_TRUE(small);
    mountain->dispose();
    EXPECT_TRUE(small->disposed());
    EXPECT_EQ(mountain->act_small(), nullptr);
    EXPECT_EQ(mountain->act(), nullptr);
    // The vault's HUD, with its buff dolls and its title.
    auto* const cube = add<cube_dungeon::scene::ui_scene>();
    cube->init(nullptr);
    // The doll list has no getter and is taken by its place in the draw order, which must happen
    // while the layer still has children.
    const engine::ref<engine::display_object> dolls{cube->child_at(2)};
    const engine::ref<game_ui::skill> cube_skill{cube->skill()};
    cube->dispose();
    EXPECT_TRUE(dolls->disposed() && cube_skill->disposed());
    const std::vector<engine::display_object*> cube_pieces{
        cube->gain_reward(), cube->hud_btm(), cube->revival_time(), cube->pet_pic(),      cube->skill(),
        cube->potion(),      cube->title(),   cube->result_clear(), cube->potion_select()};
    for (std::size_t at = 0; at < cube_pieces.size(); ++at) EXPECT_EQ(cube_pieces[at], nullptr) << at;
    EXPECT_FALSE(cube->reset());
    EXPECT_FALSE(cube->update(1, true));
}

// A banner or panel let go leaves the layer and is forgotten: a reset skips it, and a later build makes it anew.
TEST_F(hud_test, a_ten_act_hud_lets_go_of_its_banner_and_panel_and_makes_them_anew) {
    auto* const boss = add_full_boss_hud();
    const engine::ref<game_ui::boss_stage> banner{boss->boss_stage()};
    const engine::ref<game_ui::boss_info> panel{boss->boss_info()};
    // The count is taken with banner and panel in place, so exactly two children fewer shows that
    // nothing else was let go with them.
    const int built = boss->num_children();
    EXPECT_TRUE(boss->clear_boss_stage());
    EXPECT_TRUE(boss->clear_boss_info());
    EXPECT_TRUE(banner->disposed() && panel->disposed());
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(boss->boss_stage(), nullptr);
    EXPECT_EQ(boss->boss_info(), nullptr);
    EXPECT_EQ(boss->num_children(), built - 2);
    // With nothing left to let go, a second call answers false and changes nothing.
    EXPECT_FALSE(boss->clear_boss_stage());
    EXPECT_FALSE(boss->clear_boss_info());
    EXPECT_TRUE(boss->reset());
    // The layer is hidden while it has neither banner nor panel, so this call has to pass over the
    // missing ones just as the reset does.
    boss->set_visible_ui(false);
    boss->init_boss_stage();
    boss->init_boss_info();
    ASSERT_NE(boss->boss_stage(), nullptr);
    ASSERT_NE(boss->boss_info(), nullptr);
    // The old banner is still held here, so its address cannot have been used again, and a
    // different pointer proves a new banner.
    EXPECT_NE(boss->boss_stage(), banner.get());
    // The new panel goes on top of everything, the gold counter included, although the first panel
    // lay below that counter.
    EXPECT_EQ(boss->child_index(boss->boss_info()), boss->num_children() - 1);
    EXPECT_FALSE(boss->boss_info()->visible());
}

TEST_F(hud_test, the_dungeon_hud_lays_its_words_where_they_are_built) {
    auto* const hud = add<dungeon::ui_scene>();
    hud->init(nullptr);
    ASSERT_TRUE(hud->act_small());
    // The gap of more than one place is the doll list, which lies between the button bar and the
    // small act word.
    EXPECT_GT(hud->child_index(hud->act_small()), hud->child_index(hud->hud_btm()) + 1);
    EXPECT_EQ(hud->child_index(hud->revival_time()), hud->child_index(hud->act_small()) + 1);
    EXPECT_EQ(hud->child_index(hud->title()), hud->child_index(hud->potion_select()) + 1);
    EXPECT_EQ(hud->child_index(hud->act()), hud->child_index(hud->title()) + 1);
    EXPECT_EQ(hud->child_index(hud->result_win()), hud->child_index(hud->act()) + 1);
}

// Showing the dungeon's HUD brings back only what shows on demand, the pets' portraits not under automatic control;
// a new run of the same visit starts with no gold and no gained rewards.
TEST_F(hud_test, the_dungeon_hud_shows_only_its_standing_widgets_and_each_run_starts_from_nothing) {
    // Automatic control is set before the layer is built and shown, because it decides whether the
    // pets' portraits come up.
    settings().control_type(game_enum::CONTROL_TYPE_AUTO);
    auto* const hud = add<dungeon::ui_scene>();
    hud->init(nullptr);
    hud->init_boss_stage();
    hud->init_boss_info();
    hud->init_gold_ui();
    ASSERT_TRUE(hud->reset());
    const std::vector<ui_sprite*> words{hud->act(), hud->act_small(), hud->title(), hud->result_win(),
                                        hud->result_clear()};
    // Everything that shows on demand is brought up first. The hide and show that follow then
    // prove that the layer does not bring these pieces back, rather than that they had not been up
    // at all.
    for (ui_sprite* const word : words) word->show(0);
    hud->boss_stage()->show();
    hud->boss_info()->show();
    hud->set_visible_ui(false);
    hud->set_visible_ui(true);
    run(0.5);
    for (const engine::display_object* const shown : std::initializer_list<const engine::display_object*>{
             hud->hud_btm(), hud->skill(), hud->potion(), hud->gold_ui(), hud->gain_reward()})
        EXPECT_TRUE(shown->visible()) << hud->child_index(shown);
    for (const engine::display_object* const hidden : std::initializer_list<const engine::display_object*>{
             hud->pet_pic(), hud->potion_select(), hud->revival_time(), hud->boss_stage(), hud->boss_info()})
        EXPECT_FALSE(hidden->visible()) << hud->child_index(hidden);
    for (std::size_t at = 0; at < words.size(); ++at) EXPECT_FALSE(words[at]->visible()) << at;
    settings().control_type(game_enum::CONTROL_TYPE_MANUAL);
    // The changed control setting takes effect at the next showing of the HUD, with no rebuild or
    // reset.
    hud->set_visible_ui(true);
    run(0.5);
    EXPECT_TRUE(hud->pet_pic()->visible());

    hud->gold_ui()->add_gold(120);
    const obj::reward_data ruby{obj::reward_enum::TYPE_RUBY, 0, 2, 1};
    ASSERT_TRUE(hud->gain_reward()->add_item(&ruby));
    run(1);
    // The counter has to have left zero before the reset; otherwise finding "x0" afterwards would
    // prove nothing.
    ASSERT_FALSE(text_box(*hud->gold_ui(), "x0"));
    ASSERT_TRUE(hud->reset());
    EXPECT_TRUE(text_box(*hud->gold_ui(), "x0"));
    EXPECT_EQ(hud->gain_reward()->num_children(), 0);
}

// Each side mode's HUD holds its own widgets and no other, in the order it draws them; the stage's calls build them.
TEST_F(hud_test, a_side_hud_holds_only_its_own_widgets_in_draw_order) {
    // The layers share no type the check could name, so it takes each as its own type. A failed
    // assertion leaves just this check, not the test, so the modes after it are still examined;
    // the mode's name tells which one failed.
    const auto expect_order = [](const auto& in_hud, const std::vector<engine::display_object*>& in_order,
                                 const char* in_mode) {
        ASSERT_EQ(in_hud.num_children(), static_cast<int>(in_order.size())) << in_mode;
        for (std::size_t place = 0; place < in_order.size(); ++place) {
            ASSERT_NE(in_order[place], nullptr) << in_mode << " " << place;
            EXPECT_EQ(in_hud.child_at(static_cast<int>(place)), in_order[place]) << in_mode << " " << place;
        }
    };

    auto* const boss = add<boss_dungeon::scene::ui_scene>();
    EXPECT_EQ(boss->num_children(), 0) << "joining the screen builds nothing";
    // Unlike the field's and the duel's layers, this one is still empty after joining the screen.
    // Until init, reset and update answer false, and showing the HUD has nothing to show.
    EXPECT_FALSE(boss->reset());
    EXPECT_FALSE(boss->update(1, true));
    boss->set_visible_ui(true);
    boss->init(nullptr);
    boss->init_boss_stage();
    boss->init_boss_info();
    boss->init_gold_ui();
    // The full order includes the three pieces built on request. They come last because they were
    // added after init, in the order of their calls.
    expect_order(*boss,
                 {boss->gain_reward(), boss->hud_btm(), boss->revival_time(), boss->pet_pic(), boss->skill(),
                  boss->potion(), boss->potion_select(), boss->title(), boss->act(), boss->result_win(),
                  boss->result_clear(), boss->boss_stage(), boss->boss_info(), boss->gold_ui()},
                 "boss dungeon");
    // The layer places the countdown.
    EXPECT_EQ(boss->revival_time()->x(), (enums::WIDTH() - 115) / 2);
    EXPECT_EQ(boss->revival_time()->y(), 80);

    auto* const fire = add<fire_mountain::scene::ui_scene>();
    // Code that looks for the boss dungeon's layer by type will not find the mountain's, although
    // both hold many of the same widgets.
    EXPECT_EQ(dynamic_cast<boss_dungeon::scene::ui_scene*>(fire), nullptr) << "the mountain has a HUD of its own";
    fire->init(nullptr);
    fire->init_boss_stage();
    fire->init_boss_info();
    fire->init_gold_ui();
    expect_order(*fire,
                 {fire->gain_reward(), fire->hud_btm(), fire->act_small(), fire->revival_time(), fire->pet_pic(),
                  fire->skill(), fire->potion(), fire->potion_select(), fire->title(), fire->act(), fire->result_win(),
                  fire->result_clear(), fire->boss_stage(), fire->boss_info(), fire->gold_ui()},
                 "fire mountain");

    auto* const dungeon = add<dungeon::ui_scene>();
    dungeon->init(nullptr);
    dungeon->init_boss_stage();
    dungeon->init_boss_info();
    dungeon->init_gold_ui();
    // The doll list is read from its place for want of a getter, and its type is checked
    // separately, since in the order below it is compared with itself.
    engine::display_object* const dolls = dungeon->child_at(2);
    EXPECT_NE(dynamic_cast<buff_doll_list*>(dolls), nullptr);
    expect_order(*dungeon,
                 {dungeon->gain_reward(), dungeon->hud_btm(), dolls, dungeon->act_small(), dungeon->revival_time(),
                  dungeon->pet_pic(), dungeon->skill(), dungeon->potion(), dungeon->potion_select(), dungeon->title(),
                  dungeon->act(), dungeon->result_win(), dungeon->result_clear(), dungeon->boss_stage(),
                  dungeon->boss_info(), dungeon->gold_ui()},
                 "dungeon");

    auto* const cube = add<cube_dungeon::scene::ui_scene>();
    cube->init(nullptr);
    engine::display_object* const cube_dolls = cube->child_at(2);
    EXPECT_NE(dynamic_cast<buff_doll_list*>(cube_dolls), nullptr);
    // This mode has no act word, no win word and no boss pieces: above the potion picker come just
    // the title and the clear word.
    expect_order(*cube,
                 {cube->gain_reward(), cube->hud_btm(), cube_dolls, cube->revival_time(), cube->pet_pic(),
                  cube->skill(), cube->potion(), cube->potion_select(), cube->title(), cube->result_clear()},
                 "cube dungeon");
    EXPECT_EQ(cube->gain_reward()->x(), 5);
    EXPECT_EQ(cube->gain_reward()->y(), 120);
}

// Only a touch that ends on the backdrop cancels, once for each opening however often the picker was opened.
TEST_F(hud_test, the_potion_picker_cancels_once_at_a_touch_on_its_backdrop) {
    potion_select* const picker = add<potion_select>();
    int cancels = 0;
    // The cancel reaches the game manager as an event, and counting it there shows how often the
    // rest of the game would hear it.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_INGAME_TOUCH_RESET, picker, [&] { ++cancels; });
    picker->hide();
    tap(100, 100);
    EXPECT_EQ(cancels, 0) << "a hidden picker hears nothing";

    // Opening twice must not listen for the touch twice: one tap has to give one cancel, not two.
    // The same tap also closes the picker.
    EXPECT_TRUE(picker->refresh());
    EXPECT_TRUE(picker->refresh());
    tap(100, 100);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(picker->visible());

    picker->dispose();
    // Once disposed, the picker refuses to open and answers false.
    EXPECT_FALSE(picker->refresh()) << "disposed";
}

} // namespace
} // namespace packbound::stages::game_ui

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <utility>

#include "engine/runtime/log.h"
#include "game/common_lib/layer/layer_manager.h"
#include "game/contents/pvp_hero/ui/pvp_hero_popups.h"
#include "game/loading/loading_manager.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/popup/args/cube_pick_confirm_arg.h"
#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_free_arg.h"
#include "game/ui/popup/args/infinite_bridge_common_popup_arg.h"
#include "game/ui/popup/args/notice_arg.h"
#include "game/ui/popup/args/pause_arg.h"
#include "game/ui/popup/args/shop_arg.h"
#include "game/ui/popup/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/popups/infinite_bridge_map_select/infinite_bridge_map_select.h"
#include "game/ui/popups/infinite_bridge_rebirth_revival/infinite_bridge_rebirth_revival.h"
#include "game/ui/popups/infinite_bridge_reserve_select/infinite_bridge_reserve_select.h"
#include "game/ui/popups/infinite_bridge_result_pause/infinite_bridge_result_pause.h"
#include "game/ui/popups/infinite_bridge_revival/infinite_bridge_revival.h"
#include "game/ui/popups/infinite_bridge_reward/infinite_bridge_reward.h"
#include "game/ui/popups/pause/pause.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"
#include "tests/support/game_test.h"
#include "tests/support/own_assets.h"
#include "tests/support/popup_probe.h"
#include "tests/support/sound_probe.h"
#include "tests/support/stand_in.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {
namespace {

using testing::ElementsAre;

/// A screen with an atlas of its own, which it loads behind the circle.
struct plain_screen : panel_popup {
    using panel_popup::panel_popup;
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/notice/notice");
    }
    void init_contents() override {
        const engine::rect room = init_panel(400, 600, "Title");
        kit::add_button(group_, room, kit::hue::green, "Go", {});
        complete_init();
    }
    void onShow() override { ++shows; }
    // Closes for good, as the game's screens do.
    void onHide() override {
        panel_popup::onHide();
        ui::popup::vexel::popup_manager::getInstance().remove_item(id_of(*this));
    }

    using panel_popup::atlas_;
    using panel_popup::group_;
    using panel_popup::img_dark_;
    int shows = 0;
};

/// Counts how often it is asked to open.
struct counting_shop : popup_with<shop_arg, plain_screen> {
    int tab() const { return arg_.tab; }
    static inline int asked = 0;

protected:
    void set_arg(const shop_arg& in_arg) override {
        popup_with::set_arg(in_arg);
        ++asked;
    }
};

/// A screen whose "Go" ends it once, beside a "Stay" that may be pressed any number of times.
struct guarded_screen : plain_screen {
    void init_contents() override {
        engine::rect room = init_panel(400, 600, "Title");
        kit::add_button(group_, kit::take_top(room, kit::BUTTON_HEIGHT), kit::hue::green, "Go",
                        {this, [this] {
                             if (claim_click(*this)) hide();
                         }});
        kit::add_button(group_, kit::take_top(room, kit::BUTTON_HEIGHT), kit::hue::slate, "Stay", {});
        complete_init();
    }
};

/// A screen whose close button comes after a button over its whole panel, asked for twice.
struct late_close_screen : plain_screen {
    void init_contents() override {
        builds_close_later_ = true;
        init_panel(400, 600, "Title");
        kit::add_button(group_, {0, 0, 400, 600}, kit::hue::green, "Cover", {this, [this] { ++covers; }});
        made = {add_panel_close(), add_panel_close()};
        complete_init();
    }
    std::pair<engine::button*, engine::button*> made;
    int covers = 0;
};

/// Hides without a fade.
struct unfaded_screen : plain_screen {
    unfaded_screen() : plain_screen(true, false) {}
};

/// Asks for its panel 100 units shorter than it is.
struct lowered_screen : plain_screen {
    bool refresh_pos(double, double) override { return plain_screen::refresh_pos(0, -100); }
};

/// Keeps the base's end of a hide, as the currency bar and the notice do.
struct staying_screen : plain_screen {
    void onHide() override { panel_popup::onHide(); }
};

/// Closes within its show once told to, with its fade or without.
struct self_closing_screen : plain_screen {
    bool show(popup_arg in_arg = {}) override {
        if (!plain_screen::show(in_arg)) return false;
        if (!closes) return true;
        hide(fades);
        return false;
    }
    bool closes = false;
    bool fades = true;
};

struct screen_without_atlas : plain_screen {
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/nowhere/nowhere");
    }
};

struct popup_test : game_test {
    popup_test() { std::tie(device.screen_width, device.screen_height) = std::pair{1080, 1920}; }

    static popup_manager& popups() { return popup_manager::getInstance(); }
    engine::callback<> note(char in_letter) {
        return {owner(), [this, in_letter] { calls += in_letter; }};
    }
    void tap_outside() { tap(5, 5); }

    std::string calls;
};

TEST_F(popup_test, a_popup_opens_behind_the_circle_and_fades_in_and_out) {
    show_own<plain_screen>(popup_enums::POPUP_MAP);
    auto* const map = static_cast<plain_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP));
    EXPECT_TRUE(loading_manager::getInstance().is_show_circle());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_MAP));
    run(0.3);
    EXPECT_THAT(map->group_->alpha(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.7)));
    run(0.4);
    EXPECT_EQ(map->shows, 1);
    EXPECT_EQ(map->img_dark_->alpha(), 0.6);
    EXPECT_EQ(map->group_->x(), 184);
    EXPECT_EQ(map->group_->y(), 382);

    show_own<plain_screen>(popup_enums::POPUP_MAP);
    tap(185, 600);
    run(0.6);
    EXPECT_EQ(map->shows, 1);
    tap_outside();
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_MAP));
    EXPECT_TRUE(popups().is_show_anyting());
    run(0.2);
    show_own<plain_screen>(popup_enums::POPUP_MAP);
    run(0.6);
    EXPECT_EQ(map->shows, 2);
    ASSERT_TRUE(press("btn/btn_close"));
    run(0.6);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), nullptr);
}

TEST_F(popup_test, the_base_end_of_a_hide_only_hides_and_a_screen_that_closes_for_good_leaves_the_manager) {
    show_own<staying_screen>(popup_enums::POPUP_OPTION);
    run(0.7);
    auto* const staying = static_cast<staying_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_OPTION));
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_OPTION));
    run(0.6);
    ASSERT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_OPTION), staying);
    EXPECT_FALSE(staying->visible());
    EXPECT_TRUE(popups().show(popup_enums::POPUP_OPTION));
    run(0.6);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_OPTION));
    EXPECT_EQ(staying->shows, 2);

    show_own<plain_screen>(popup_enums::POPUP_MAP);
    run(0.7);
    const engine::weak<popup_base> closing = drive::popup_lookup::get_popup(popup_enums::POPUP_MAP);
    // A part of the screen that still holds its atlas does not keep it from being disposed with the screen.
    const engine::ref<engine::texture_atlas> held = static_cast<plain_screen*>(closing.get())->atlas_;
    ASSERT_TRUE(held);
    popups().hide(popup_enums::POPUP_MAP);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), closing.get());
    run(0.6);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), nullptr);
    EXPECT_EQ(closing.get(), nullptr);
    EXPECT_TRUE(held->disposed());
}

TEST_F(popup_test, a_show_during_the_fade_out_keeps_the_screen_and_a_screen_without_a_fade_goes_within_its_hide) {
    show_own<plain_screen>(popup_enums::POPUP_MAP);
    run(0.7);
    auto* const map = static_cast<plain_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP));
    // The panel's right edge counts as inside.
    tap(map->group_->x() + 400, 600);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_MAP));
    popups().hide(popup_enums::POPUP_MAP);
    run(0.3);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_MAP));
    EXPECT_TRUE(popups().show(popup_enums::POPUP_MAP));
    EXPECT_EQ(map->group_->alpha(), 0);
    run(0.6);
    ASSERT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), map) << "its end of the hide never ran";
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_MAP));
    EXPECT_EQ(map->group_->alpha(), 1);

    show_own<unfaded_screen>(popup_enums::POPUP_OPTION);
    run(0.2);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_OPTION));
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_OPTION));
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_OPTION), nullptr);

    show_own<lowered_screen>(popup_enums::POPUP_DECK_HOME);
    run(0.7);
    EXPECT_EQ(static_cast<lowered_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_HOME))->group_->y(),
              382 + 50);
}

TEST_F(popup_test, a_show_answers_true_only_while_the_screen_stays_up_and_the_manager_answers_true_whatever) {
    show_own<self_closing_screen>(popup_enums::POPUP_MAP);
    run(0.7);
    auto* screen = static_cast<self_closing_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP));
    EXPECT_TRUE(screen->show());
    screen->closes = true;
    EXPECT_FALSE(screen->show()) << "it is fading out";
    run(0.6);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), nullptr);

    show_own<self_closing_screen>(popup_enums::POPUP_MAP);
    run(0.7);
    screen = static_cast<self_closing_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP));
    screen->closes = true;
    screen->fades = false;
    EXPECT_TRUE(popups().show(popup_enums::POPUP_MAP));
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), nullptr) << "it closed for good within the show";
    EXPECT_EQ(popups().pop_showing_index(), -1);
}

// The notice without a message and the battle's pause outside a battle close within their show, which says so.
TEST_F(popup_test, a_screen_with_nothing_to_show_closes_within_its_show_and_answers_false) {
    popups().show(popup_enums::POPUP_NOTICE, notice_arg{.msg = "Saved", .duration = 0});
    run(1);
    ui::popup::vexel::popup* const notice = drive::popup_lookup::get_popup(popup_enums::POPUP_NOTICE);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_NOTICE));
    const notice_arg empty{};
    EXPECT_FALSE(notice->show(&empty));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_NOTICE));
    const notice_arg again{.msg = "Saved", .duration = 0};
    EXPECT_TRUE(notice->show(&again));

    EXPECT_TRUE(popups().show(popup_enums::POPUP_PAUSE, pause_arg{}));
    run(1);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_PAUSE), nullptr) << "closed for good at its first show";
}

TEST_F(popup_test, the_back_key_closes_popups_in_stack_order_and_then_tells_the_stage) {
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_BACK_BTN, note('s'));
    for (const int id : {popup_enums::POPUP_MAP.value, popup_enums::POPUP_OPTION.value, popup_enums::POPUP_MAP.value,
                         popup_enums::POPUP_DUNGEON_RESULT.value})
        show_own<plain_screen>(id);
    EXPECT_FALSE(popups().show(128));
    run(1);
    press_back_key();
    EXPECT_THAT(drive::popup_lookup::showing_ids(),
                ElementsAre(popup_enums::POPUP_OPTION, popup_enums::POPUP_DUNGEON_RESULT));
    press_back_key();
    EXPECT_EQ(calls, "");
    press_back_key();
    run(1);
    EXPECT_EQ(calls, "s");
    EXPECT_THAT(drive::popup_lookup::showing_ids(), ElementsAre(popup_enums::POPUP_DUNGEON_RESULT));
    EXPECT_FALSE(popups().is_show_anyting());
}

// The back key during a screen's loading takes it off the stack, so it must not appear after all.
TEST_F(popup_test, a_popup_closed_while_it_loads_never_appears_and_the_next_back_key_reaches_the_stage) {
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_BACK_BTN, note('s'));
    show_own<plain_screen>(popup_enums::POPUP_MAP);
    press_back_key();
    run(1);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_MAP));
    EXPECT_FALSE(popups().is_show_anyting());
    press_back_key();
    EXPECT_EQ(calls, "s");
    // Asked for again, it opens as usual.
    show_own<plain_screen>(popup_enums::POPUP_MAP);
    run(1);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_MAP));
}

TEST_F(popup_test, a_screen_without_a_circle_holds_a_battle_from_the_moment_it_is_asked_for) {
    struct kit_screen : plain_screen {
        void init() override { build_from_shared_atlases(*this); }
    };
    show_own<kit_screen>(popup_enums::POPUP_MAP);
    for (int turns = 0; turns < 4; ++turns, turn()) EXPECT_TRUE(popups().is_show_anyting()) << turns;
}

// A built screen lets the circle go, also one it did not show itself; a screen put away while it loads takes its own
// with it, or the circle would keep every touch.
TEST_F(popup_test, a_built_screen_hides_the_circle_and_a_screen_put_away_while_loading_takes_its_own) {
    struct kit_screen : plain_screen {
        void init() override { build_from_shared_atlases(*this); }
    };
    loading_manager& circle = loading_manager::getInstance();
    circle.show_circle(true);
    show_own<kit_screen>(popup_enums::POPUP_MAP);
    run(1);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_MAP));
    EXPECT_FALSE(circle.is_show_circle());
    run(1);

    show_own<plain_screen>(popup_enums::POPUP_OPTION);
    ASSERT_TRUE(circle.is_show_circle());
    popups().remove_item(popup_enums::POPUP_OPTION);
    run(1);
    EXPECT_FALSE(circle.is_show_circle());
}

// A screen drawn from the shared atlases is built a millisecond after it joins its layer, not on the next turn.
TEST_F(popup_test, a_screen_of_the_shared_atlases_is_built_a_millisecond_after_it_is_asked_for) {
    struct kit_screen : plain_screen {
        void init() override { build_from_shared_atlases(*this); }
    };
    show_own<kit_screen>(popup_enums::POPUP_MAP);
    const auto* const screen = static_cast<kit_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP));
    engine::loop::getInstance().turn(0.0004);
    engine::loop::getInstance().turn(0.0004);
    EXPECT_EQ(screen->group_, nullptr);
    engine::loop::getInstance().turn(0.0004);
    EXPECT_NE(screen->group_, nullptr);
}

TEST_F(popup_test, an_older_popup_keeps_the_touch_from_the_game_until_a_click_outside_its_content) {
    // Content of 200 by 200, less the overhang of a close button when it has one.
    struct older_screen : ui::popup::popup {
        older_screen(bool in_need_bg, bool in_use_btn) : popup(in_need_bg, in_need_bg), use_btn(in_use_btn) {}
        void init() override {
            set_mc_rect(kit::init_rect(this, {0, 0, 200, 200}, theme::PAPER), use_btn);
            refresh_pos();
        }
        bool use_btn;
    };
    auto& older = ui::popup::popup_manager::getInstance();
    EXPECT_FALSE(older.show(1)) << "this edition makes none of them";
    EXPECT_EQ(older.showing_popup_count(), 0U);
    const double top = std::trunc((enums::HEIGHT() - 200) * 0.5);
    const double top_with_btn = std::trunc((enums::HEIGHT() - 171) * 0.5);
    const struct {
        const char* name;
        bool need_bg;
        bool use_btn;
        // A click on the content's far corner stays; one just past it closes the popup.
        engine::point corner;
    } cases[] = {
        {"backdrop", true, false, {284 + 200, top + 200}},
        {"no backdrop", false, false, {284 + 200, top + 200}},
        {"close button", false, true, {303 + 162, top_with_btn + 171}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = engine::make<older_screen>(c.need_bg, c.use_btn);
        common_lib::layer::layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, shown.get());
        engine::sprite& root = *game_manager::getInstance().vexel_root();
        root.set_touchable(true);
        ASSERT_TRUE(shown->show());
        run(1);
        tap(enums::CENTER_X(), enums::HEIGHT() / 2);
        tap(c.corner.x, c.corner.y);
        run(1);
        EXPECT_TRUE(shown->visible());
        EXPECT_FALSE(root.touchable());
        tap(c.corner.x + 1, c.corner.y - 1);
        run(1);
        EXPECT_FALSE(shown->visible());
        EXPECT_TRUE(root.touchable());
        EXPECT_FALSE(shown->hide()) << "it is hidden already";
        shown->remove_from_parent(true);
    }
}

TEST_F(popup_test, a_thousand_openings_leave_nothing_behind) {
    const auto open_and_close = [&] {
        show_own<plain_screen>(popup_enums::POPUP_MAP);
        for (int step = 0; step < 4; ++step) engine::loop::getInstance().turn(0.3);
        ASSERT_TRUE(popups().is_show(popup_enums::POPUP_MAP));
        press_back_key();
        for (int step = 0; step < 3; ++step) engine::loop::getInstance().turn(0.3);
    };
    const auto census = [] { return std::tuple{engine::object::live_count(), engine::texture::live_bytes()}; };
    open_and_close();
    const auto before = census();
    for (int opening = 0; opening < 1000; ++opening) open_and_close();
    EXPECT_EQ(census(), before);
}

TEST_F(popup_test, a_missing_atlas_gives_the_touch_back_and_says_so) {
    show_own<screen_without_atlas>(popup_enums::POPUP_MAP);
    run(1);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_MAP), nullptr);
    ASSERT_TRUE(press("Confirm"));
    run(1);
    EXPECT_FALSE(popups().is_show_anyting());

    show_own<screen_without_atlas>(popup_enums::POPUP_RESULT);
    run(1);
    ASSERT_TRUE(press("Confirm"));
    run(1);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON)) << "a screen that the battle waits on is tried again";
}

// The credits stand on one picture: without it they never show, tell nothing, and leave no circle behind.
TEST_F(popup_test, the_credits_without_their_picture_quietly_stay_away) {
    const own_assets assets(data_dir);
    assets.remove("images/full_img/developer/bg.jpg");
    popups().show(popup_enums::POPUP_DEVELOPER);
    run(1);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_DEVELOPER), nullptr);
    EXPECT_FALSE(popups().is_show_anyting());
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());
}

// A touch that ends on the picture closes the credits, and with them the picture stops hearing touches.
TEST_F(popup_test, a_touch_on_the_credits_picture_closes_them) {
    popups().show(popup_enums::POPUP_DEVELOPER);
    run(2);
    popup_base* const credits = drive::popup_lookup::get_popup(popup_enums::POPUP_DEVELOPER);
    ASSERT_TRUE(credits && popups().is_show(popup_enums::POPUP_DEVELOPER));
    const engine::rect panel = panel_bounds(credits);
    tap(panel.x + panel.width / 2, panel.y + 40);
    run(2);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_DEVELOPER), nullptr);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_STAT)) << "the currency bar comes back";
}

// The duel's message shows the kinds its records ask for, with the last text given to a kind, and acts once, on the
// first record of the kind pressed; its close button closes calling nothing. The duel's pause opens in no other stage.
TEST_F(popup_test, the_duel_message_answers_by_its_records_and_the_pause_shows_only_in_a_duel) {
    using contents::pvp_hero::ui::pvp_hero_common_popup;
    popups().show(popup_enums::POPUP_PVP_HERO_COMMON,
                  {"Leave?",
                   "",
                   false,
                   {{pvp_hero_common_popup::BTN_OK, note('1'), ""}, {pvp_hero_common_popup::BTN_OK, note('2'), "Go"}}});
    run(1);
    EXPECT_TRUE(shows("Go"));
    EXPECT_FALSE(shows("아니요") || shows("확인") || shows("btn/btn_close3"));
    const int before = effects_started();
    ASSERT_TRUE(press("Go"));
    press("Go");
    run(1);
    EXPECT_EQ(calls, "1");
    EXPECT_EQ(effects_started() - before, 1) << "one click for one answer";
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PVP_HERO_COMMON));

    popups().show(popup_enums::POPUP_PVP_HERO_COMMON,
                  {"Noted", "", true, {{pvp_hero_common_popup::BTN_CONFIRM, note('c'), ""}}});
    run(1);
    EXPECT_TRUE(shows("확인"));
    ASSERT_TRUE(press("btn/btn_close3"));
    run(1);
    EXPECT_EQ(calls, "1");
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PVP_HERO_COMMON));

    popups().show(popup_enums::POPUP_PVP_HERO_PAUSE, {note('r'), note('x')});
    run(1);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PVP_HERO_PAUSE));
    EXPECT_FALSE(shows("계속하기"));
}

TEST_F(popup_test, a_question_is_answered_only_by_its_buttons_and_only_once) {
    popups().show_common_popup("Sure?", common_popup_btn_data{common_popup::BTN_CANCEL, note('n')},
                               common_popup_btn_data{common_popup::BTN_OK, note('y')});
    run(1);
    tap_outside();
    ASSERT_TRUE(press("Yes"));
    press("No");
    run(1);
    popups().show_common_popup("Sure?", common_popup_btn_data{common_popup::BTN_CANCEL, note('n')},
                               common_popup_btn_data{common_popup::BTN_OK, note('y')});
    run(1);
    press_back_key();
    run(1);
    EXPECT_EQ(calls, "y");
    EXPECT_FALSE(popups().is_show_anyting());
}

// The row under the message: one button in the middle, whatever its index names; two either side of the middle,
// 10 units apart, in the order given; three or more none. Only a row of one or none hears a touch outside, which runs
// the one callback without a click.
TEST_F(popup_test, the_message_lays_out_its_row_by_the_records_given) {
    const auto message = [] { return drive::popup_lookup::get_popup(popup_enums::POPUP_COMMON); };
    // In screen pixels, from the panel's picture as it is drawn.
    const auto unit = [&] {
        return find_shown("bg")->width / ui::popup::vexel::popup_probe::atlas(message())->get_texture("bg")->width();
    };
    const auto middle = [&] { return find_shown("bg")->center().x; };

    popups().show_common_popup("One", common_popup_btn_data{7, note('a')});
    run(1);
    ASSERT_TRUE(shows("btn_ok") && !shows("btn_no"));
    const engine::rect yes = *find_shown("btn_ok");
    EXPECT_NEAR(yes.center().x, middle(), 0.5);
    const int before = effects_started();
    tap_outside();
    run(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(effects_started(), before) << "a touch outside is silent";
    EXPECT_FALSE(popups().is_show_anyting());

    popups().show_common_popup("Two", common_popup_btn_data{common_popup::BTN_CANCEL, {}},
                               common_popup_btn_data{common_popup::BTN_OK, note('y')});
    run(1);
    const engine::rect no = *find_shown("btn_no");
    const engine::rect right = *find_shown("btn_ok");
    EXPECT_NEAR(no.x + no.width, middle() - 5 * unit(), 0.5);
    EXPECT_NEAR(right.x, middle() + 5 * unit(), 0.5);
    ASSERT_TRUE(press("btn_no"));
    run(1);
    EXPECT_EQ(calls, "a");

    popups().show_common_popup("Three", common_popup_btn_data{common_popup::BTN_OK, note('1')},
                               common_popup_btn_data{common_popup::BTN_OK, note('2')},
                               common_popup_btn_data{common_popup::BTN_OK, note('3')});
    run(1);
    EXPECT_FALSE(shows("btn_ok") || shows("btn_no"));
    tap_outside();
    run(1);
    EXPECT_TRUE(shows("Three"));
    press_back_key();
    run(1);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(popups().is_show_anyting());
}

// The inventory-full notice is a question like any other: a touch outside it leaves it standing.
TEST_F(popup_test, the_inventory_full_notice_yields_only_to_its_buttons) {
    logic::stat_obj::stat_obj_manager::getInstance().show_inventory_max_popup();
    run(1);
    tap_outside();
    run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_INVENTORY_FULL)));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_NO)));
    run(1);
    EXPECT_FALSE(popups().is_show_anyting());
    logic::stat_obj::stat_obj_manager::getInstance().show_inventory_max_popup();
    run(1);
    put_stand_in<plain_screen>(popup_enums::POPUP_CHARACTER_MANAGE);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_YES)));
    run(1);
    EXPECT_THAT(drive::popup_lookup::showing_ids(), ElementsAre(popup_enums::POPUP_CHARACTER_MANAGE));
}

TEST_F(popup_test, a_message_opened_by_the_last_one_stays) {
    const engine::callback<> next_message{
        owner(), [&] {
            popups().show_common_popup("Second", common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
        }};
    for (const bool by_button : {true, false}) {
        popups().show_common_popup("First", common_popup_btn_data{common_popup::BTN_CONFIRM, next_message});
        run(1);
        by_button ? void(press("Confirm")) : tap_outside();
        run(1);
        EXPECT_TRUE(shows("Second"));
    }
}

// A bridge question's action runs once, while the box still shows, before its guard is taken and its fade-out starts.
TEST_F(popup_test, a_bridge_question_acts_once_before_it_fades) {
    ui::popup::vexel::popup* box = nullptr;
    const engine::callback<> action{
        owner(), [&] { calls += box && box->visible() && ui::popup::vexel::takes_clicks(box) ? 'a' : 'x'; }};
    popups().show(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP,
                  infinite_bridge_common_popup_arg{{"Go", "Move on?", action}});
    run(1);
    box = drive::popup_lookup::get_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(press("Go"));
    press("Go");
    EXPECT_FALSE(ui::popup::vexel::takes_clicks(box));
    run(1);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(popups().is_show_anyting());
}

// A record of another kind leaves the message as it stands; a show without one draws the same message again.
TEST_F(popup_test, the_message_refuses_a_record_of_another_kind) {
    popups().show_common_popup("First", common_popup_btn_data{common_popup::BTN_CONFIRM, note('a')});
    run(1);
    auto* const message = drive::popup_lookup::get_popup(popup_enums::POPUP_COMMON);
    ASSERT_NE(message, nullptr);
    const infinite_bridge_common_popup_arg other{{"Confirm", "Move on?", note('b')}};
    EXPECT_FALSE(message->show(&other));
    EXPECT_TRUE(shows("First"));
    EXPECT_FALSE(shows("Move on?"));
    EXPECT_TRUE(message->show());
    EXPECT_TRUE(shows("First"));
    ASSERT_TRUE(press("Confirm"));
    run(1);
    EXPECT_EQ(calls, "a");
}

// The back key closes a message without its action; a button pressed while it fades out still acts, once.
TEST_F(popup_test, a_message_fading_after_the_back_key_still_takes_one_press) {
    popups().show_common_popup("First", common_popup_btn_data{common_popup::BTN_CONFIRM, note('a')});
    run(1);
    const int before = effects_started();
    press_back_key();
    run(0.1);
    ASSERT_TRUE(press("Confirm"));
    press("Confirm");
    EXPECT_EQ(effects_started(), before + 1);
    run(1);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(popups().is_show_anyting());
}

// The back key ends a bridge question as its close button does: silent, and its confirm button, still fading out,
// runs nothing.
TEST_F(popup_test, a_bridge_question_closed_by_the_back_key_answers_nothing) {
    popups().show(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP,
                  infinite_bridge_common_popup_arg{{"Confirm", "Move on?", note('a')}});
    run(1);
    const int before = effects_started();
    press_back_key();
    run(0.1);
    press("Confirm");
    EXPECT_EQ(effects_started(), before);
    run(1);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(popups().is_show_anyting());
}

TEST_F(popup_test, the_confirm_popup_yields_only_to_its_own_buttons) {
    EXPECT_FALSE(popups().show_common_confirm_popup("Sell", "Sell it?", {}));
    popups().show_common_confirm_popup("Sell", "Sell it?", note('a'));
    run(1);
    tap_outside();
    press_back_key();
    popups().show_common_confirm_popup("Buy", "Buy it?", note('b'));
    EXPECT_TRUE(popups().is_show_anyting());
    ASSERT_TRUE(press("Buy"));
    press("Buy");
    run(1);
    popups().show_common_confirm_popup("Sell", "Sell it?", note('c'));
    run(1);
    ASSERT_TRUE(press("btn_close"));
    run(1);
    EXPECT_EQ(calls, "b");
    EXPECT_FALSE(popups().is_show_anyting());
}

// An action that asks its next question in the same popup leaves that question open, and its press still clicks; an
// action that asks nothing closes the popup, and the one still fading out takes no second press.
TEST_F(popup_test, a_confirm_action_that_asks_again_keeps_the_new_question_open) {
    popups().show_common_confirm_popup("Sell", "Sell it?",
                                       {owner(), [this] {
                                            calls += 'a';
                                            popups().show_common_confirm_popup("Sure", "Really sell it?", note('b'));
                                        }});
    run(1);
    const int before = effects_started();
    ASSERT_TRUE(press("Sell"));
    EXPECT_EQ(effects_started(), before + 1);
    run(1);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press("Sure"));
    press("Sure");
    run(1);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(popups().is_show_anyting());
}

// A press that the screen ignores, once a button has ended it or while it fades out, makes no sound.
TEST_F(popup_test, a_button_clicks_only_while_its_screen_still_takes_the_press) {
    const auto clicks = [] { return effects_started(); };
    show_own<guarded_screen>(popup_enums::POPUP_LEVELUP_CHARACTER);
    run(1);
    int before = clicks();
    ASSERT_TRUE(press("Stay"));
    ASSERT_TRUE(press("Stay"));
    EXPECT_EQ(clicks(), before + 2);
    ASSERT_TRUE(press("Go"));
    run(0.1);
    for (const char* again : {"Go", "Stay", "btn/btn_close"}) EXPECT_TRUE(press(again)) << again;
    EXPECT_EQ(clicks(), before + 3);
    run(1);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_LEVELUP_CHARACTER));

    // Closed by the back key, it is silent while it fades.
    show_own<guarded_screen>(popup_enums::POPUP_LEVELUP_CHARACTER);
    run(1);
    before = clicks();
    press_back_key();
    run(0.1);
    ASSERT_TRUE(press("Stay"));
    EXPECT_EQ(clicks(), before);

    // Its close button pressed twice clicks once: the second press is refused before it sounds.
    run(1);
    show_own<guarded_screen>(popup_enums::POPUP_LEVELUP_CHARACTER);
    run(1);
    before = clicks();
    ASSERT_TRUE(press("btn/btn_close"));
    ASSERT_TRUE(press("btn/btn_close"));
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(popup_test, a_close_button_built_late_is_made_once_above_what_came_before) {
    show_own<late_close_screen>(popup_enums::POPUP_OPTION);
    run(1);
    const auto* const screen =
        static_cast<late_close_screen*>(drive::popup_lookup::get_popup(popup_enums::POPUP_OPTION));
    ASSERT_NE(screen->made.first, nullptr);
    EXPECT_EQ(screen->made.second, nullptr);
    const int before = effects_started();
    ASSERT_TRUE(press("btn/btn_close"));
    EXPECT_EQ(screen->covers, 0);
    EXPECT_EQ(effects_started(), before + 1);
    run(1);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_OPTION));
}

// A message's buttons are found by their place, and a button keeps the standard caption of its kind unless labelled.
TEST(common_popup_records, buttons_are_found_by_place_and_keep_an_empty_label_by_default) {
    const common_popup_data message{
        common_popup_desc_data{"Sure?"},
        {common_popup_btn_data{common_popup::BTN_CANCEL, {}}, common_popup_btn_data{common_popup::BTN_OK, {}, "Go"}}};
    const struct {
        int at;
        int index; // -1: no button there
    } cases[] = {{0, common_popup::BTN_CANCEL}, {1, common_popup::BTN_OK}, {2, -1}, {-1, -1}};
    for (const auto& each : cases) {
        const common_popup_btn_data* const button = message.get_btn_data(each.at);
        EXPECT_EQ(button ? static_cast<int>(button->index()) : -1, each.index) << each.at;
    }
    EXPECT_EQ(message.get_btn_data(0)->str(), "");
    EXPECT_EQ(message.get_btn_data(1)->str(), "Go");
    EXPECT_EQ(common_popup_data{}.get_btn_data(0), nullptr);
}

TEST_F(popup_test, a_notice_stays_its_full_time_from_its_own_arrival) {
    notice_manager::getInstance().show_notice("First");
    run(1.5);
    notice_manager::getInstance().show_notice("Second");
    run(1.9);
    EXPECT_TRUE(shows("Second"));
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_NOTICE));
    EXPECT_FALSE(popups().is_show_anyting());
    run(0.7);
    EXPECT_FALSE(shows("Second"));
    notice_manager::getInstance().show_notice("");
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_NOTICE));
}

// A cloud answer closes the notice, but not while it still fades in: it has not been read yet.
TEST_F(popup_test, a_notice_fading_in_outlasts_a_hide_and_goes_after) {
    notice_manager::getInstance().show_notice("Saved");
    run(0.1);
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_NOTICE));
    run(0.6);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_NOTICE));
    EXPECT_TRUE(popups().hide(popup_enums::POPUP_NOTICE));
    run(0.6);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_NOTICE));
}

/// Counts the closing steps that it runs.
struct noting_screen : plain_screen {
    void onHide() override {
        ++hides;
        plain_screen::onHide();
    }
    static inline int hides = 0;
};

// Each id stands on its own layer whatever the order of the asking; hide_all takes every screen and the stack at once,
// without their closing steps.
TEST_F(popup_test, screens_stand_on_their_ids_layers_and_hide_all_leaves_nothing) {
    notice_manager::getInstance().show_notice("Saved");
    popups().show_common_popup("Message", common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    popups().show_common_confirm_popup("Sell", "Sell it?", note('a'));
    show_own<noting_screen>(popup_enums::POPUP_CUBE_PICK_CONFIRM);
    show_own<noting_screen>(popup_enums::POPUP_MAP);
    run(1);
    EXPECT_THAT(drive::popup_lookup::showing_ids(),
                ElementsAre(popup_enums::POPUP_MAP, popup_enums::POPUP_CUBE_PICK_CONFIRM,
                            popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_COMMON, popup_enums::POPUP_NOTICE));

    EXPECT_TRUE(popups().hide_all());
    EXPECT_EQ(noting_screen::hides, 0);
    EXPECT_TRUE(drive::popup_lookup::showing_ids().empty());
    EXPECT_EQ(popups().pop_showing_index(), -1);
    EXPECT_FALSE(popups().remove_item(popup_enums::POPUP_MAP));
    run(1);
    EXPECT_FALSE(popups().is_show_anyting());
}

TEST_F(popup_test, a_screen_keeps_the_argument_it_was_made_with_and_takes_a_new_one_in_the_same_instance) {
    show_own<counting_shop>(popup_enums::POPUP_SHOP, {.tab = 2});
    auto* const shop = static_cast<counting_shop*>(drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SHOP));
    run(1);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_SHOP));
    EXPECT_EQ(shop->tab(), 2);

    EXPECT_TRUE(shop->show());
    EXPECT_EQ(shop->tab(), 2);
    popups().show(popup_enums::POPUP_SHOP, {.tab = 3});
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP), shop);
    EXPECT_EQ(shop->tab(), 3);
}

// The gold half hears a touch anywhere on it, its button's too, so its button asks twice; the ruby half hears its
// icon and count apart from its button.
TEST_F(popup_test, a_press_on_the_currency_bar_asks_for_the_shop) {
    logic::user::user_data::getInstance().gold_add(1234567, "");
    popups().show(popup_enums::POPUP_STAT);
    run(1);
    const engine::texture* const more = common_texture("goods_more");
    ASSERT_NE(more, nullptr);
    const struct {
        const char* part;
        engine::point at;
        int asked;
    } cases[] = {
        {"gold button", {250 + 148 + more->width() / 2, 18 - 20 + more->height() / 2}, 2},
        {"gold icon", {250 + 10, 18 + 2 + 10}, 1},
        {"gold count", {250 + 37 + 70, 18 + 7 + 17}, 1},
        {"ruby button", {6 + 155 + more->width() / 2, 13 - 15 + more->height() / 2}, 1},
        {"ruby count", {6 + 50 + 110, 13 + 11 + 17}, 1},
    };
    for (const auto& c : cases) {
        counting_shop::asked = 0;
        put_stand_in<counting_shop>(popup_enums::POPUP_SHOP);
        tap(c.at.x, c.at.y);
        run(1);
        EXPECT_EQ(counting_shop::asked, c.asked) << c.part;
        popups().hide(popup_enums::POPUP_SHOP);
        run(1);
    }
}

// The bar hears the currencies only while shown, and reads them afresh at each show.
TEST_F(popup_test, the_currency_bar_counts_only_while_shown_and_reads_afresh_at_each_show) {
    auto& user = logic::user::user_data::getInstance();
    user.gold_add(1200, "");
    popups().show(popup_enums::POPUP_STAT);
    run(1);
    popup_base* const bar = drive::popup_lookup::get_popup(popup_enums::POPUP_STAT);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(shows("1200"));
    EXPECT_FALSE(bar->show()) << "a second show changes nothing";

    user.gold_add(34, "");
    EXPECT_TRUE(shows("1234"));
    EXPECT_TRUE(bar->hide());
    user.gold_add(1, "");
    EXPECT_FALSE(bar->hide()) << "already hidden";

    EXPECT_TRUE(bar->show());
    EXPECT_TRUE(shows("1235"));
}

TEST_F(popup_test, the_common_atlas_holds_every_part_of_the_kit) {
    engine::clear_problems();
    const auto parent = engine::make<engine::sprite>();
    for (int kind = 0; kind <= static_cast<int>(kit::surface::highlight); ++kind) {
        EXPECT_NEAR(kit::add_surface(parent, static_cast<kit::surface>(kind), {0, 0, 300, 40})->height(), 40, 1e-9);
    }
    for (int kind = 0; kind <= static_cast<int>(kit::hue::violet); ++kind) {
        kit::add_slot(parent, static_cast<kit::hue>(kind), {0, 0, 96, 96});
        kit::add_gauge(parent, {0, 0, 200, 24}, static_cast<kit::hue>(kind));
        kit::add_button(parent, {0, 0, 200, 64}, static_cast<kit::hue>(kind), "", {});
    }
    EXPECT_THAT(engine::problems(), testing::IsEmpty());
}

} // namespace
struct short_screen_popup : game_test {
    static popup_manager& popups() { return popup_manager::getInstance(); }
    short_screen_popup() { device.screen_height = 1024; }
};

// The currency bar stays above every popup; on the shortest screen the difficulty panel, centred, stands below it.
TEST_F(short_screen_popup, the_difficulty_panel_stands_clear_of_the_currency_bar) {
    popups().show(popup_enums::POPUP_STAT);
    popups().show(popup_enums::POPUP_LEVEL_SELECT);
    run(2);
    const popup_base* const levels = drive::popup_lookup::get_popup(popup_enums::POPUP_LEVEL_SELECT);
    ASSERT_TRUE(levels && popups().is_show(popup_enums::POPUP_LEVEL_SELECT));
    const engine::rect panel = panel_bounds(levels);
    EXPECT_DOUBLE_EQ(panel.y, std::trunc((enums::HEIGHT() - panel.height) / 2)) << "centred";
    EXPECT_GE(panel.y, drive::popup_lookup::get_popup(popup_enums::POPUP_STAT)->global_bounds().bottom());
}

// The questions before a purchase are answered by their buttons only: a second press buys nothing more, and the back
// key closes one without buying but leaves the confirm button its one answer while the question fades.
TEST_F(popup_test, a_purchase_question_buys_once_per_showing_and_never_on_the_back_key_or_an_outside_touch) {
    const std::vector<std::pair<int, std::function<void(engine::callback<>)>>> questions{
        {popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM,
         [&](engine::callback<> in_buy) {
             popups().show(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM,
                           buff_doll_buy_confirm_arg{obj::item_enum::TYPE_GOLD_DOLL_1H, std::move(in_buy)});
         }},
        {popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM,
         [&](engine::callback<> in_buy) {
             popups().show(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM,
                           equipment_pick_premium_arg{logic::equipment::equipment_enum::GRADE_TYPE_PREMIUM,
                                                      logic::equipment::equipment_enum::TYPE_WEAPON,
                                                      std::move(in_buy)});
         }},
        {popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE,
         [&](engine::callback<> in_buy) {
             popups().show(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE,
                           equipment_pick_premium_free_arg{std::move(in_buy)});
         }},
        {popup_enums::POPUP_CUBE_PICK_CONFIRM,
         [&](engine::callback<> in_buy) {
             popups().show(popup_enums::POPUP_CUBE_PICK_CONFIRM,
                           cube_pick_confirm_arg{logic::cube::cube_enum::GRADE_NORMAL_51, std::move(in_buy)});
         }},
    };
    for (const auto& [id, show] : questions) {
        calls.clear();
        show(note('b'));
        run(1);
        tap_outside();
        run(0.1);
        EXPECT_TRUE(popups().is_show(id)) << id;
        ASSERT_TRUE(press("btn_ok")) << id;
        press("btn_ok");
        EXPECT_EQ(calls, "b") << id;
        run(1);

        show(note('b'));
        run(1);
        press_back_key();
        run(0.1);
        EXPECT_EQ(calls, "b") << id;
        ASSERT_TRUE(press("btn_ok")) << id;
        EXPECT_EQ(calls, "bb") << id;
        run(1);
        EXPECT_FALSE(popups().is_show(id)) << id;
    }
}

// The doll question names only the doll's kind, at its own size from the start, and a new opening names the new doll.
TEST_F(popup_test, the_doll_question_names_the_kind_of_the_doll_it_was_opened_for) {
    using obj::item_enum;
    const auto question = [](int in_item) {
        return lang_text(lang_enum::SKILL_BUY_CONFIRM, item_enum::get_buff_doll_normal_name(in_item));
    };
    EXPECT_EQ(question(item_enum::TYPE_GOLD_DOLL_1H), question(item_enum::TYPE_GOLD_DOLL_1H + 2));
    for (const int item : {item_enum::TYPE_GOLD_DOLL_1H, item_enum::TYPE_EXP_DOLL_1H}) {
        popups().show(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM, buff_doll_buy_confirm_arg{item, {}});
        run(1);
        const auto* const shown = drive::popup_lookup::get_popup(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM);
        ASSERT_TRUE(shown);
        const engine::text_field* message = nullptr;
        const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
            for (const auto& child : in_parent.children()) {
                if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get());
                    text && text->text() == question(item))
                    message = text;
                if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
            }
        };
        walk(*shown);
        ASSERT_TRUE(message) << item;
        EXPECT_DOUBLE_EQ(message->format().size, 30);
        const int other =
            item == item_enum::TYPE_GOLD_DOLL_1H ? item_enum::TYPE_EXP_DOLL_1H : item_enum::TYPE_GOLD_DOLL_1H;
        EXPECT_FALSE(shows(question(other)));
        ASSERT_TRUE(press("btn_close"));
        run(1);
        EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM));
    }
}

// The revival offer builds the ruby's picture holder, then its description, its price and its warning, in that order.
TEST_F(popup_test, the_revival_offer_builds_its_ruby_before_its_texts) {
    popups().show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, dungeon_revival_confirm_arg{.act = 3});
    run(1);
    const auto* const offer = drive::popup_lookup::get_popup(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    ASSERT_TRUE(offer);
    std::vector<std::string> order;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
        for (const auto& child : in_parent.children()) {
            if (const auto* const image = dynamic_cast<const engine::image*>(child.get());
                image && image->get_texture() && image->get_texture() == common_texture("ruby2"))
                order.push_back(dynamic_cast<const user_pic*>(&in_parent) ? "ruby" : "ruby outside a holder");
            if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) {
                if (text->text() == lang_text(lang_enum::REVIVAL_CONFIRM)) order.push_back("description");
                if (text->text().starts_with("x")) {
                    order.push_back("price");
                    EXPECT_EQ(text->format().color, game_enum::TXT_COLOR_RUBY);
                }
                if (text->text() == lang_text(lang_enum::REVIVAL_WARNING)) order.push_back("warning");
            }
            if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
        }
    };
    walk(*offer);
    EXPECT_THAT(order, ElementsAre("ruby", "description", "price", "warning"));
}

// The cube lobby's almost clear ground sizes its content to the whole screen, so its buttons keep their places at the
// screen's edges at any height.
TEST_F(popup_test, the_cube_lobby_s_ground_spreads_its_buttons_over_the_screen) {
    popups().show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
    run(1);
    ASSERT_TRUE(drive::popup_lookup::get_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY));
    const std::optional<engine::rect> world = find_shown("btn_world");
    ASSERT_TRUE(world);
    EXPECT_NEAR(world->x / enums::RESOLUTION_RATIO(), 641, 1);
    EXPECT_NEAR(world->y / enums::RESOLUTION_RATIO(), 17, 1);
}

// The move button writes the floor and the price in the Starstones' colour, the price against the right of its box,
// and never the gold of the plain price buttons.
TEST_F(popup_test, the_move_button_shows_floor_and_price_in_the_starstones_colour) {
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().max_stage(150);
    popups().show(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    run(1);
    const auto* const screen_104 = drive::popup_lookup::get_popup(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    ASSERT_TRUE(screen_104);
    const ui::popups::infinite_bridge_map_select::btn_move* button = nullptr;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
        for (const auto& child : in_parent.children()) {
            if (const auto* const found =
                    dynamic_cast<const ui::popups::infinite_bridge_map_select::btn_move*>(child.get()))
                button = found;
            if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
        }
    };
    walk(*screen_104);
    ASSERT_TRUE(button);
    std::map<std::string, engine::text_format> texts;
    for (const auto& child : button->children())
        if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
            texts[text->text()] = text->format();
    ASSERT_TRUE(texts.contains("101F"));
    ASSERT_TRUE(texts.contains("150"));
    EXPECT_EQ(texts["101F"].color, 0x00CCCCu);
    EXPECT_EQ(texts["150"].color, 0x00CCCCu);
    EXPECT_EQ(texts["150"].halign, engine::text_align::right);
}

TEST_F(popup_test, the_reserve_pages_turn_silently_between_their_ends_and_keep_the_floor_chosen) {
    auto& progress = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    progress.max_stage(500);
    progress.current_stage(1);
    popups().show(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    run(1);
    const auto* const screen_106 = drive::popup_lookup::get_popup(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    ASSERT_TRUE(screen_106);
    using reserve_list = ui::popups::infinite_bridge_reserve_select::stage::stage_list;
    const reserve_list* list = nullptr;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
        for (const auto& child : in_parent.children()) {
            if (const auto* const found = dynamic_cast<const reserve_list*>(child.get())) list = found;
            if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
        }
    };
    walk(*screen_106);
    ASSERT_TRUE(list);
    // The arrows are the list's own buttons; the cells hold theirs.
    std::vector<const engine::button*> arrows;
    for (const auto& child : list->children())
        if (const auto* const arrow = dynamic_cast<const engine::button*>(child.get())) arrows.push_back(arrow);
    ASSERT_EQ(arrows.size(), 2u);
    const engine::button& left = *arrows[0];
    const engine::button& right = *arrows[1];
    const auto turn_page = [this](const engine::button& in_arrow) {
        const engine::point middle = in_arrow.global_bounds().center();
        tap(middle.x / enums::RESOLUTION_RATIO(), middle.y / enums::RESOLUTION_RATIO());
        run(0.1);
    };
    const std::string chosen = lang_text(lang_enum::IB_MOVE_SELECT, 100);
    EXPECT_TRUE(shows(chosen));
    EXPECT_TRUE(shows("290"));
    EXPECT_FALSE(left.enabled());

    const int effects = effects_started();
    turn_page(right);
    EXPECT_EQ(effects_started(), effects) << "an arrow turns the page without a sound";
    EXPECT_TRUE(shows("300"));
    EXPECT_FALSE(shows("290"));
    EXPECT_TRUE(shows(chosen));
    EXPECT_TRUE(left.enabled());

    for (int page = 2; page <= 12; ++page) turn_page(right);
    EXPECT_TRUE(shows("2290"));
    EXPECT_FALSE(right.enabled());
    turn_page(left);
    EXPECT_TRUE(shows("2090"));
    // Eleven pages turned, and the taps on the disabled arrow at the last page, all silent.
    EXPECT_EQ(effects_started(), effects);
}

// The lists that are made in their tab where it stands scroll under a finger there: a drag along the list's axis that
// begins on it moves it.
TEST_F(popup_test, the_lists_made_in_their_tab_scroll_where_they_stand) {
    const auto shown_list_under = [](engine::display_object* in_node) {
        list_view_base* found = nullptr;
        const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_at) {
            if (found || !in_at || !in_at->visible()) return;
            if (auto* const list = dynamic_cast<list_view_base*>(in_at)) found = list;
            if (engine::container* const holder = in_at->as_container())
                for (const auto& child : holder->children()) walk(child.get());
        };
        walk(in_node);
        return found;
    };
    struct list_case {
        const char* screen;
        unsigned id;
        bool sideways;
        // The tab to touch first, when the screen opens on another.
        std::string tab;
    };
    const list_case cases[] = {
        {"album equipment", popup_enums::POPUP_ALBUM.value, true, ""},
        {"level-up", popup_enums::POPUP_LEVELUP_CHARACTER.value, false, ""},
        {"card inventory", popup_enums::POPUP_CARD_MANAGE.value, false, lang_text(lang_enum::CARD_MANAGE_TAB2)},
        {"deck shop", popup_enums::POPUP_DECK_MANAGE.value, false, ""},
        {"dungeon entrance", popup_enums::POPUP_DUNGEON_READY.value, false, ""}};
    for (const list_case& each : cases) {
        SCOPED_TRACE(each.screen);
        popups().show(each.id);
        run(2);
        if (!each.tab.empty()) {
            ASSERT_TRUE(press(each.tab));
            run(1);
        }
        list_view_base* const list = shown_list_under(drive::popup_lookup::get_popup(each.id));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->offset(), 0);
        const engine::rect box = list->global_bounds();
        const double ratio = enums::RESOLUTION_RATIO();
        const engine::point from{(box.x + (each.sideways ? 500 : 40)) / ratio,
                                 (box.y + (each.sideways ? 100 : 400)) / ratio};
        const engine::point to =
            each.sideways ? engine::point{from.x - 250 / ratio, from.y} : engine::point{from.x, from.y - 250 / ratio};
        drag(from, to, 0.5);
        run(1);
        EXPECT_LT(list->offset(), 0);
        popups().hide(each.id);
        run(1);
    }
}

} // namespace packbound

namespace packbound {

// The bridge's fail, pause and overview boxes stand on bodies of their own, not on the campaign's boxes: a change to
// those must not reach them.
static_assert(!std::is_base_of_v<ui::popups::revival::revival, ui::popups::infinite_bridge_revival>);
static_assert(!std::is_base_of_v<ui::popups::revival::revival, ui::popups::infinite_bridge_rebirth_revival>);
static_assert(!std::is_base_of_v<ui::popups::infinite_bridge_revival, ui::popups::infinite_bridge_rebirth_revival>);
static_assert(!std::is_base_of_v<ui::popups::pause, ui::popups::infinite_bridge_result_pause>);
// The bridge's pause takes no argument: the battle's resume and leave callbacks are the battle pause's alone.
template <class Screen> constexpr bool takes_argument = requires { typename Screen::arg_type; };
static_assert(!takes_argument<ui::popups::infinite_bridge_result_pause>);
static_assert(std::is_same_v<ui::popups::pause::arg_type, pause_arg>);
static_assert(!std::is_base_of_v<ui::common::part_abstract,
                                 ui::popups::infinite_bridge_reward::infinite_bridge_reward_part_abstract>);

} // namespace packbound

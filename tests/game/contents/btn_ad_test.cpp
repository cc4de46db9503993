/*
 * Puts shop advert buttons on the game's root and checks what they read while their advert type
 * rests, and what a touch sets off. A rest is begun in the save data, not through a button, so the
 * buttons must pick it up from there by themselves. After each such change frames are run before
 * the screen is read, as the texts follow with the frames.
 */
#include "game/conf.h"
#include "game/contents/shop/goods/list/btn_ad.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

namespace packbound {
namespace {

namespace ad_enum = logic::ad::ad_enum;

class advert_button : public game_test {
protected:
    contents::shop::btn_ad* place(int in_ad_type) {
        auto* button = game_manager::getInstance().vexel_root()->add_child(
            engine::make<contents::shop::btn_ad>(kit::button_face(kit::hue::green).texture, false));
        button->show(in_ad_type);
        return button;
    }

    // Compares whole texts, so a label that only contains the wanted one is left out. The number
    // tells two buttons reading alike from one.
    std::size_t count(const std::string& in_text) {
        std::size_t found = 0;
        for (const engine::shown_node& node : screen->shown_nodes()) found += node.description.text == in_text;
        return found;
    }
};

TEST_F(advert_button, counts_a_rest_down_on_every_button_of_its_type_and_is_ready_after_it) {
    auto* gold = place(ad_enum::AD_TYPE_GOLD_BUFF);
    auto* other = place(ad_enum::AD_TYPE_GOLD_BUFF);
    auto* ruby = place(ad_enum::AD_TYPE_RUBY);
    run(0.1);
    EXPECT_TRUE(shows(lang_text(lang_enum::AD_SHOW)));

    logic::game::save_data::getInstance().ad_cooltime_end_sec_update(ad_enum::AD_TYPE_GOLD_BUFF);
    run(0.1);
    // Both buttons of the type count down, the other type stays ready.
    EXPECT_EQ(count("10m 00s"), 2U);
    EXPECT_EQ(count(lang_text(lang_enum::AD_SHOW)), 1U);

    // A tenth of the 600 seconds' first second has run already, so 599.1 more leave about 0.8,
    // which reads as 1. The next full second passes the end.
    run(ad_enum::AD_COOLTIME_BUFF * 60 - 0.9);
    EXPECT_EQ(count("01s"), 2U);
    run(1);
    EXPECT_EQ(count(lang_text(lang_enum::AD_SHOW)), 3U);
    EXPECT_TRUE(gold->visible() && other->visible() && ruby->visible());
}

// The rest is rounded to the nearest second, a half going up; a button shown again reads the rest afresh.
TEST_F(advert_button, reads_half_a_second_as_one_and_less_as_ready) {
    auto* gold = place(ad_enum::AD_TYPE_GOLD_BUFF);
    logic::game::save_data::getInstance().ad_cooltime_end_sec_update(ad_enum::AD_TYPE_GOLD_BUFF);
    run(0.1);
    const double end = logic::game::save_data::getInstance().ad_cooltime_end_sec(ad_enum::AD_TYPE_GOLD_BUFF);
    // A function and not a value, because the clock moves with every run.
    const auto left = [end] { return end - game_manager::getInstance().current_date_sec(); };
    constexpr double FRAME = 1.0 / 60;

    // Jumps close to the end, then goes on by single frames: the stretch from 0.55 down to 0.5 is
    // three frames long, so no frame can step over it.
    run(left() - 0.6);
    while (left() > 0.55) run(FRAME);
    ASSERT_GE(left(), 0.5);
    gold->refresh();
    EXPECT_TRUE(shows("01s"));

    gold->hide();
    while (left() >= 0.45) run(FRAME);
    // The rest must still be going here. With some 0.4 seconds left, the ready label can only come
    // from rounding down to 0, not from the rest being over.
    ASSERT_GT(left(), 0.3);
    gold->show(ad_enum::AD_TYPE_GOLD_BUFF);
    EXPECT_TRUE(shows(lang_text(lang_enum::AD_SHOW)));
    EXPECT_FALSE(shows("01s"));
}

// The touch clicks; a debug desktop build then takes the advert as watched, with what a watched advert sounds.
TEST_F(advert_button, a_touch_clicks_and_then_asks_for_the_advert) {
    int watched = 0;
    // Measures the sounds of a watched advert by completing one directly. In other builds the
    // number stays 0, and the touch is expected to give its click alone.
    if (conf::is_debug()) {
        const int before = effects_started();
        logic::ad::ad_manager::getInstance().show_ad_complete(ad_enum::AD_TYPE_GOLD_BUFF, ad_enum::AD_SHOW_TYPE_SHOP);
        run(0.1);
        watched = effects_started() - before;
    }
    // Another type than the one completed above, so that nothing the completion did to the gold
    // type can change the label pressed here.
    place(ad_enum::AD_TYPE_EXP_BUFF);
    run(0.1);
    const int before = effects_started();
    ASSERT_TRUE(press(lang_text(lang_enum::AD_SHOW)));
    run(0.1);
    EXPECT_EQ(effects_started(), before + 1 + watched);
}

} // namespace
} // namespace packbound

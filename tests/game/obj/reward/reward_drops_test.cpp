/*
 * Checks reward drops from the moment they are made on a layer until they are taken or cleared.
 * The layer's make creates a drop and puts it at the back of its data, where the tests fetch it. A
 * touch then starts the parting, and after some running time the drop has left the layer. Clearing
 * empties a drop but leaves it in the layer until remove_item is called.
 */
#include "engine/vexel/image.h"
#include "engine/vexel/movie_clip.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/game_test.h"
#include "tools/drive/popup_lookup.h"

namespace packbound::obj {
namespace {

class reward_drops_test : public game_test {
protected:
    // The layer is made on first use and then kept for the rest of the test. It hangs under the
    // root, so its drops are on the stage and get touches and stage events.
    reward_list* layer() {
        if (!layer_) layer_ = game_manager::getInstance().vexel_root()->add_child(engine::make<reward_list>(nullptr));
        return layer_;
    }

private:
    reward_list* layer_ = nullptr;
};

TEST_F(reward_drops_test, AnItemCardsShowcaseLiesOverItsTouchArea) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_ITEM_CARD, 0, 1, 300, 300, 300, 300));
    const reward_abstract* card = layer()->data().back();
    // Children are drawn in order, so the showcase, being last, lies over the image in front of it
    // in the list.
    ASSERT_EQ(card->num_children(), 2);
    EXPECT_NE(dynamic_cast<const engine::image*>(card->children().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<const item_show_window*>(card->children().back().get()), nullptr);
}

TEST_F(reward_drops_test, ATakenDropLeavesTheFieldThroughItsLayer) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_RUBY, -1, 5, 300, 300, 300, 300));
    reward_abstract* const ruby = layer()->data().back();
    // The first touch takes the drop; it is still on the layer while it parts, and a second touch
    // in that time must be refused so that the reward counts once.
    EXPECT_TRUE(ruby->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    EXPECT_FALSE(ruby->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    run(1.2);
    EXPECT_TRUE(layer()->data().empty());
    EXPECT_FALSE(layer()->remove_item(ruby));
    // With no drops left there is nothing to reset, and the answer is false.
    EXPECT_FALSE(layer()->reset_item_vec());
}

// The coin has a parting of its own, towards the gold counter; it too is taken only once, and its flight onto the
// field ends where it stands.
TEST_F(reward_drops_test, ACoinTakenInFlightIsTakenOnce) {
    image_manager::getInstance().init_game();
    run(1);
    // The two points differ, from 300, 300 to 500, 600, and no time runs before the touch, so the
    // coin is taken at the start of its flight.
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_GOLD, 0, 30, 300, 300, 500, 600));
    reward_abstract* const coin = layer()->data().back();
    EXPECT_TRUE(coin->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    EXPECT_FALSE(coin->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    run(0.75);
    EXPECT_TRUE(layer()->data().empty());
}

TEST_F(reward_drops_test, ATouchThatBeginsOnADropTakesIt) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_RUBY, -1, 5, 300, 300, 300, 300));
    // The drop gets time to settle before it is tapped. The tap switches its touch off at once,
    // well before it leaves the layer.
    run(1.1);
    tap_middle(*layer()->data().back());
    EXPECT_FALSE(layer()->data().back()->touchable());
    run(1.2);
    EXPECT_TRUE(layer()->data().empty());
}

TEST_F(reward_drops_test, AClearedDropLetsGoOfWhatItShows) {
    for (const int type : {reward_enum::TYPE_EQUIPMENT_CARD, reward_enum::TYPE_ITEM_CARD, reward_enum::TYPE_RUBY}) {
        ASSERT_TRUE(layer()->make(type, 1, 5, 300, 300, 300, 300)) << type;
        // The reference keeps the drop alive after the layer has let go of it.
        const engine::ref<reward_abstract> drop = layer()->data().back();
        ASSERT_GT(drop->num_children(), 0) << type;
        EXPECT_TRUE(drop->clear());
        EXPECT_EQ(drop->num_children(), 0) << type;
        // A cleared drop is back at type -1 and value 0, yet remove_item still finds it, so
        // clearing alone does not take it off the list.
        EXPECT_EQ(drop->type(), -1);
        EXPECT_EQ(drop->value(), 0);
        EXPECT_TRUE(layer()->remove_item(drop.get()));
    }
}

// A cleared coin lets go of its shadow before its spinning animation.
TEST_F(reward_drops_test, AClearedDropLetsGoOfItsPicturesBeforeItsAnimation) {
    image_manager::getInstance().init_game();
    run(1);
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_GOLD, 0, 30, 300, 300, 300, 300));
    const engine::ref<reward_abstract> coin = layer()->data().back();
    std::vector<bool> animations_removed;
    for (const auto& part : coin->children()) {
        // The kind is worked out now and captured by value, because the listener runs later, when
        // the part is being removed. The list itself is captured by reference and collects the
        // order.
        const bool is_animation = dynamic_cast<engine::movie_clip*>(part.get()) != nullptr;
        part->add_event_listener(engine::REMOVED_FROM_STAGE, coin.get(),
                                 [&animations_removed, is_animation] { animations_removed.push_back(is_animation); });
    }
    EXPECT_TRUE(coin->clear());
    // False stands for the shadow and true for the animation. The exact match also shows that the
    // coin had just these two parts.
    EXPECT_EQ(animations_removed, (std::vector<bool>{false, true}));
    EXPECT_EQ(coin->num_children(), 0);
}

TEST_F(reward_drops_test, EachKindKeepsTheIndexAndAmountItShows) {
    // What is asked for stands next to the index and value the drop must report.
    struct row {
        reward_data given;
        int index;
        int value;
    };
    // The cards and the ingredient report a value of 1 whatever is given: 3, 7 and 4 all become 1.
    // The item card also turns index 5 into 0. Ruby and deck keep their amounts of 5 and 2.
    const row rows[] = {
        {{reward_enum::TYPE_ITEM_CARD, 5, 3, 1}, 0, 1},  {{reward_enum::TYPE_EQUIPMENT_CARD, 2, 7, 1}, 2, 1},
        {{reward_enum::TYPE_INGREDIENT, 1, 4, 1}, 1, 1}, {{reward_enum::TYPE_RUBY, -1, 5, 1}, -1, 5},
        {{reward_enum::TYPE_DECK, 0, 2, 1}, 0, 2},
    };
    for (const row& each : rows) {
        ASSERT_TRUE(layer()->make(each.given.type(), each.given.index(), each.given.value(), 300, 300, 300, 300))
            << each.given.type();
        const reward_abstract* const drop = layer()->data().back();
        EXPECT_EQ(drop->type(), each.given.type());
        EXPECT_EQ(drop->index(), each.index) << each.given.type();
        EXPECT_EQ(drop->value(), each.value) << each.given.type();
    }
}

TEST_F(reward_drops_test, AGoodsAmountIsThereFromTheStartAndShowsOnlyAsItRises) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_GOLD_BOX, 0, 1500, 300, 300, 300, 300));
    reward_abstract* const box = layer()->data().back();
    const engine::text_field* amount = nullptr;
    // The amount is found by its type among the children, so the test does not depend on its place
    // in the list.
    for (const auto& child : box->children())
        if (const auto* text = dynamic_cast<const engine::text_field*>(child.get())) amount = text;
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "+1500");
    EXPECT_FALSE(amount->visible());
    // No time runs after the touch, so the text must become visible within the call itself.
    box->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE);
    EXPECT_TRUE(amount->visible());
}

TEST_F(reward_drops_test, AnItemShowsItsOwnIconAtItsOwnSize) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_ITEM, 0, 1, 300, 300, 300, 300));
    const reward_abstract* const potion = layer()->data().back();
    run(0.2);
    // The icon is the drop's only child and takes the touch itself, with no separate touch area as
    // on the item card.
    ASSERT_EQ(potion->num_children(), 1);
    const auto* const icon = dynamic_cast<const engine::image*>(potion->children().front().get());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->touchable());
    EXPECT_DOUBLE_EQ(icon->width(), icon->get_texture()->width());
    // Index 98 is no known item, so make refuses it instead of leaving an empty drop.
    EXPECT_FALSE(layer()->make(reward_enum::TYPE_ITEM, 98, 1, 300, 300, 300, 300));
}

TEST_F(reward_drops_test, OnlyTheFullPickUpOpensADecksDetail) {
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_DECK, 0, 1, 300, 300, 300, 300));
    // The smaller pick-up comes first: a detail opened by the full one would still be there and
    // spoil the check that none is open.
    layer()->data().back()->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_MIN);
    run(0.5);
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL), nullptr);
    ASSERT_TRUE(layer()->make(reward_enum::TYPE_DECK, 0, 1, 300, 300, 300, 300));
    layer()->data().back()->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_ALL);
    run(0.5);
    EXPECT_NE(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL), nullptr);
}

} // namespace
} // namespace packbound::obj

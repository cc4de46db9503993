#include "engine/vexel/image.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/ui/widgets/show_window.h"
#include "tests/support/game_test.h"

namespace packbound::obj {
namespace {

class reward_drops_test : public game_test {
protected:
    reward_list* layer() {
        if (!layer_) layer_ = game_manager::getInstance().vexel_root->add_child(engine::make<reward_list>(nullptr));
        return layer_;
    }

private:
    reward_list* layer_ = nullptr;
};

TEST_F(reward_drops_test, AnItemCardsShowcaseLiesOverItsTouchArea) {
    ASSERT_TRUE(layer()->make({reward_enum::TYPE_ITEM_CARD, 0, 1, 1}, {300, 300}, {300, 300}));
    const reward_abstract* card = layer()->data().back();
    ASSERT_EQ(card->num_children(), 2);
    EXPECT_NE(dynamic_cast<const engine::image*>(card->children().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<const item_show_window*>(card->children().back().get()), nullptr);
}

TEST_F(reward_drops_test, ATakenDropLeavesTheFieldThroughItsLayer) {
    ASSERT_TRUE(layer()->make({reward_enum::TYPE_RUBY, -1, 5, 1}, {300, 300}, {300, 300}));
    reward_abstract* const ruby = layer()->data().back();
    EXPECT_TRUE(ruby->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    EXPECT_FALSE(ruby->touch_reward(0, game_enum::TAKE_REWARD_MODE_TYPE_NONE));
    run(1.2);
    EXPECT_TRUE(layer()->data().empty());
    EXPECT_FALSE(layer()->remove_item(ruby));
    EXPECT_FALSE(layer()->reset_item_vec());
}

} // namespace
} // namespace packbound::obj

/*
 * Shows and hides status icons through a buff_list and follows each from its appearance through
 * rest and fade to its removal. Time moves only when fight() runs, so a check right after a call
 * sees the icon still in motion. Waits are multiples of ANI_SECONDS, the length of the animations.
 * The last tests check what an icon holds and where its layer's contents place it.
 */
#include "game/obj/buff/buff_list.h"

#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"

#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

class buff_icons : public fight_test {};

TEST_F(buff_icons, AFadingIconIsStillFoundAndAShowTakesItBack) {
    buff_list* list = field->add_child(engine::make<buff_list>());
    // Hiding a status that has no icon fails quietly, and looking up TYPE_NONE finds nothing.
    EXPECT_FALSE(list->hide_buff(buff_enum::TYPE_SHIELD));
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_NONE));

    ASSERT_TRUE(list->show_buff(buff_enum::TYPE_SHIELD));
    auto* shield = dynamic_cast<buff_shield*>(list->get_buff(buff_enum::TYPE_SHIELD));
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->hurt_ani()) << "only a bubble at rest shudders";
    // One and a half lengths take the icon past its appearance and into rest.
    fight(ANI_SECONDS * 1.5);
    EXPECT_TRUE(shield->hurt_ani());

    EXPECT_TRUE(list->hide_buff(buff_enum::TYPE_SHIELD));
    EXPECT_EQ(list->get_buff(buff_enum::TYPE_SHIELD), shield) << "a fading shield still holds";
    list->show_buff(buff_enum::TYPE_SHIELD);
    // Longer than a fade needs, so an icon whose fade had not been cancelled would be gone by now.
    // The same pointer also shows that no second shield was made.
    fight(ANI_SECONDS * 3);
    EXPECT_EQ(list->get_buff(buff_enum::TYPE_SHIELD), shield) << "taken back from its fade";

    list->hide_buff(buff_enum::TYPE_SHIELD);
    // Without a new show the fade runs out and the list lets the icon go, so the old pointer is
    // not used from here on.
    fight(ANI_SECONDS * 2);
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_SHIELD));
}

// An icon that has not loaded cannot fade, so a hide ends it at once; a reset ends every icon without a fade, and the
// next show makes a fresh one.
TEST_F(buff_icons, AnUnloadedIconEndsAtAHideAndAResetEndsEveryIcon) {
    // Held by a reference of its own, so the icon outlives its dispose event and can still be
    // asked.
    const engine::ref<buff_abstract> lost =
        engine::make<buff_abstract>(buff_enum::TYPE_POISON, "kinemo/buff/none", "none");
    int ends = 0;
    lost->add_event_listener(buff_abstract::EVENT_DISPOSE, owner(), [&ends] { ++ends; });
    fight(ANI_SECONDS);
    // The return value says only that no fade began. The event still comes, once, so a listener
    // waiting for the end is not left waiting.
    EXPECT_FALSE(lost->hide_ani()) << "nothing loaded to fade";
    EXPECT_EQ(ends, 1) << "done at once";

    buff_list* list = field->add_child(engine::make<buff_list>());
    list->show_buff(buff_enum::TYPE_POISON);
    list->show_buff(buff_enum::TYPE_POISON);
    EXPECT_EQ(list->num_children(), 1) << "one icon a status";
    list->show_buff(buff_enum::TYPE_SHIELD);
    // Time for the shield to load and settle: the reset must remove an icon that could have faded,
    // not just an unloaded one.
    fight(ANI_SECONDS * 1.5);
    const buff_abstract* before = list->get_buff(buff_enum::TYPE_SHIELD);
    EXPECT_TRUE(list->reset());
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_POISON));
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_SHIELD));
    EXPECT_EQ(list->num_children(), 0) << "no fade after a reset";
    ASSERT_TRUE(list->show_buff(buff_enum::TYPE_SHIELD));
    EXPECT_NE(list->get_buff(buff_enum::TYPE_SHIELD), before);
    EXPECT_EQ(list->num_children(), 1);
}

TEST_F(buff_icons, TheSlowingShowsItsWordsBeforeItsPictureAndAnIconOffTheFieldStaysAtTheOrigin) {
    // The list has no parent here, so there is nothing to measure and the icon keeps the position
    // 0, 0.
    const engine::ref<buff_list> list = engine::make<buff_list>();
    ASSERT_TRUE(list->show_buff(buff_enum::TYPE_TIME_SLOW));
    buff_abstract* slow = list->get_buff(buff_enum::TYPE_TIME_SLOW);
    ASSERT_TRUE(slow);
    // Made with the icon, so it stands beneath the picture however soon that loads.
    ASSERT_GE(slow->num_children(), 1);
    // Index 0 is the lowest in drawing order; a picture added later covers the words and does not
    // move them.
    const auto* words = dynamic_cast<const engine::text_field*>(slow->child_at(0));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), "-50%");
    EXPECT_EQ(slow->x(), 0);
    EXPECT_EQ(slow->y(), 0);
}

TEST_F(buff_icons, AnIconSitsOverOrAtTheMiddleOfWhatItsLayerHolds) {
    // Shipped rows: poison on top, 55 x 55, no shift; shock at the middle, 57 x 57, shifted 110 left and 198 up.
    const struct {
        unsigned type;
        double x, y;
    } cases[] = {{buff_enum::TYPE_POISON, -27.5, -(150 + 55)},
                 {buff_enum::TYPE_SHOCK, -28.5 - 110, -(150 + 57) / 2.0 - 198}};
    // Up is negative. Poison is centred at -55 / 2 = -27.5 and stands on the fighter's head at
    // -(150 + 55) = -205. Shock starts from -28.5 and -103.5, and its shift takes it to -138.5 and
    // -301.5.
    for (const auto& each : cases) {
        // The layer of a fighter 150 high, standing on its origin.
        const engine::ref<engine::sprite> layer = engine::make<engine::sprite>();
        // The body goes in before the show, because the icon is placed at once from what the layer
        // holds. Its feet are at the origin and its head at -150.
        layer->add_child(engine::make<engine::quad>(60, 150))->set_position(-30, -150);
        buff_list* list = layer->add_child(engine::make<buff_list>());
        ASSERT_TRUE(list->show_buff(each.type));
        const buff_abstract* icon = list->get_buff(each.type);
        ASSERT_TRUE(icon);
        EXPECT_DOUBLE_EQ(icon->x(), each.x) << each.type;
        EXPECT_DOUBLE_EQ(icon->y(), each.y) << each.type;
    }
}

} // namespace
} // namespace packbound::obj

#include "game/obj/buff/buff_list.h"

#include "engine/vexel/text_field.h"

#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

class buff_icons : public fight_test {};

TEST_F(buff_icons, AFadingIconIsStillFoundAndAShowTakesItBack) {
    buff_list* list = field->add_child(engine::make<buff_list>());
    EXPECT_FALSE(list->hide_buff(buff_enum::TYPE_SHIELD));
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_NONE));

    ASSERT_TRUE(list->show_buff(buff_enum::TYPE_SHIELD));
    auto* shield = dynamic_cast<buff_shield*>(list->get_buff(buff_enum::TYPE_SHIELD));
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->hurt_ani()) << "only a bubble at rest shudders";
    fight(ANI_SECONDS * 1.5);
    EXPECT_TRUE(shield->hurt_ani());

    EXPECT_TRUE(list->hide_buff(buff_enum::TYPE_SHIELD));
    EXPECT_EQ(list->get_buff(buff_enum::TYPE_SHIELD), shield) << "a fading shield still holds";
    list->show_buff(buff_enum::TYPE_SHIELD);
    fight(ANI_SECONDS * 3);
    EXPECT_EQ(list->get_buff(buff_enum::TYPE_SHIELD), shield) << "taken back from its fade";

    list->hide_buff(buff_enum::TYPE_SHIELD);
    fight(ANI_SECONDS * 2);
    EXPECT_FALSE(list->get_buff(buff_enum::TYPE_SHIELD));
}

TEST_F(buff_icons, TheSlowingShowsItsWordsBeforeItsPictureAndAnIconOffTheFieldStaysAtTheOrigin) {
    const engine::ref<buff_list> list = engine::make<buff_list>();
    ASSERT_TRUE(list->show_buff(buff_enum::TYPE_TIME_SLOW));
    buff_abstract* slow = list->get_buff(buff_enum::TYPE_TIME_SLOW);
    ASSERT_TRUE(slow);
    // Made with the icon, so it stands beneath the picture however soon that loads.
    ASSERT_GE(slow->num_children(), 1);
    const auto* words = dynamic_cast<const engine::text_field*>(slow->child_at(0));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), "-50%");
    EXPECT_EQ(slow->x(), 0);
    EXPECT_EQ(slow->y(), 0);
}

} // namespace
} // namespace packbound::obj

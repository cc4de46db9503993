#include "game/contents/character_manage/view/menu_icon.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/ui/vexel/decoration.h"
#include "tests/support/game_test.h"

namespace packbound::contents::character_manage::view::land_obj::menu_icon {
namespace {

/// The skill icon, with its listener guard within the test's reach.
class probed_skill : public menu_icon_skill {
public:
    using menu_icon_skill::add_event;
    using menu_icon_skill::menu_icon_skill;
};

class ground_icon : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        icon = game_manager::getInstance().vexel_root()->add_child(
            engine::make<probed_skill>(engine::callback<>{screen, [this] { ++touches; }}));
        icon->set_position(300, 400);
        run(0.5);
    }

    // Built second, over the ring.
    const engine::display_object& emblem() const { return *icon->child_at(1); }

    void tap_emblem() {
        tap_middle(emblem());
        run(0.1);
    }

    engine::ref<probed_skill> icon;
    int touches = 0;
};

// Only the emblem takes the touch; a selected icon ignores a second one, and a gone icon hears nothing.
TEST_F(ground_icon, a_touch_that_ends_on_the_emblem_calls_back_until_it_is_selected_or_gone) {
    tap_emblem();
    EXPECT_EQ(touches, 1);

    const engine::rect box = emblem().global_bounds();
    tap(box.center().x, box.bottom() + 30);
    EXPECT_EQ(touches, 1);

    icon->select();
    tap_emblem();
    EXPECT_EQ(touches, 1);
    icon->unselect();
    tap_emblem();
    EXPECT_EQ(touches, 2);

    EXPECT_FALSE(icon->add_event());
    tap_emblem();
    EXPECT_EQ(touches, 3);

    const engine::point middle = emblem().global_bounds().center();
    icon->dispose();
    run(0.1);
    tap(middle.x, middle.y);
    EXPECT_EQ(touches, 3);
}

// The ring is built first, so the emblem and then the caption stand over it.
TEST_F(ground_icon, the_ring_lies_under_the_emblem_and_the_caption) {
    ASSERT_EQ(icon->num_children(), 3);
    EXPECT_NE(dynamic_cast<decoration*>(icon->child_at(0)), nullptr);
    EXPECT_NE(dynamic_cast<decoration*>(icon->child_at(1)), nullptr);
    EXPECT_TRUE(icon->child_at(1)->touchable());
    EXPECT_NE(dynamic_cast<engine::text_field*>(icon->child_at(2)), nullptr);
}

// The pet's skill icon builds its picture and then its own ring over it; a touch that ends on the picture calls back
// until the icon is selected, which shows that ring, or gone.
TEST_F(ground_icon, the_pet_skill_icon_rings_its_picture_when_selected) {
    icon->set_visible(false);
    int skill_touches = 0;
    auto pet_skill = game_manager::getInstance().vexel_root()->add_child(
        engine::make<menu_icon_pet_skill>(engine::callback<>{screen, [&] { ++skill_touches; }}));
    pet_skill->set_position(300, 400);
    ASSERT_TRUE(pet_skill->set_info(logic::skill::data::local_data::getInstance().data().front().index()));
    run(0.5);
    ASSERT_EQ(pet_skill->num_children(), 2);
    const engine::display_object& picture = *pet_skill->child_at(0);
    auto* const ring = dynamic_cast<decoration*>(pet_skill->child_at(1));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->touchable());
    const engine::point middle = picture.global_bounds().center();
    const auto tap_picture = [&] {
        tap(middle.x, middle.y);
        run(0.1);
    };
    tap_picture();
    EXPECT_EQ(skill_touches, 1);

    pet_skill->select();
    EXPECT_TRUE(ring->visible());
    EXPECT_FALSE(picture.touchable());
    tap_picture();
    EXPECT_EQ(skill_touches, 1);
    pet_skill->unselect();
    EXPECT_FALSE(ring->visible());
    EXPECT_TRUE(picture.touchable());
    tap_picture();
    EXPECT_EQ(skill_touches, 2);
    pet_skill->select();
    pet_skill->hide();
    EXPECT_FALSE(ring->visible());
    pet_skill->unselect();
    pet_skill->show();
    pet_skill->dispose();
    run(0.1);
    tap_picture();
    EXPECT_EQ(skill_touches, 2);
}

// A skill of the table answers true and a skill the table lacks answers false, whatever its picture does.
TEST_F(ground_icon, the_pet_skill_icon_answers_by_the_skill_table) {
    auto pet_skill = game_manager::getInstance().vexel_root()->add_child(
        engine::make<menu_icon_pet_skill>(engine::callback<>{screen, [] {}}));
    const auto& skills = logic::skill::data::local_data::getInstance();
    ASSERT_FALSE(skills.data().empty());
    const int known = skills.data().back().index();
    EXPECT_TRUE(pet_skill->set_info(known));
    EXPECT_EQ(skills.get_data_using_index(known + 1), nullptr);
    EXPECT_FALSE(pet_skill->set_info(known + 1));
    EXPECT_FALSE(pet_skill->set_info(-1));
    pet_skill->dispose();
}

} // namespace
} // namespace packbound::contents::character_manage::view::land_obj::menu_icon

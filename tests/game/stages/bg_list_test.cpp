#include <cmath>

#include "engine/vexel/asset_store.h"
#include "engine/vexel/image.h"
#include "engine/vexel/texture.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/bg/bg_list.h"
#include "tests/support/game_test.h"
#include "tests/support/plain_atlas.h"

namespace packbound::stages {
namespace {

class bg_list_test : public game_test {
protected:
    // A ground repeats one picture: it is read once, and its three copies draw from the same pixels.
    static void expect_one_picture(engine::display_object* in_strip) {
        engine::container* const strip = in_strip->as_container();
        ASSERT_GE(strip->num_children(), 3);
        const auto sheet = [strip](int in_at) {
            return dynamic_cast<const engine::image*>(strip->child_at(in_at))->get_texture()->sheet().get();
        };
        EXPECT_NE(sheet(0), nullptr);
        EXPECT_EQ(sheet(1), sheet(0));
        EXPECT_EQ(sheet(2), sheet(0));
    }
};

// Each region of ten stages has its picture; a new region always loads again and reports once it is in, even where
// two regions share a picture.
TEST_F(bg_list_test, a_stage_of_a_new_region_loads_its_picture_and_one_of_the_same_region_answers_at_once) {
    const engine::ref<bg_list_abstract> field = make_bg_list(false);
    game_manager::getInstance().vexel_root()->add_child(field.get());
    int reports = 0;
    field->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    const auto picture = [&] { return field->child_at(0)->as_container()->child_at(0)->describe().name; };

    EXPECT_FALSE(field->set_bg(-1));
    run(0.5);
    EXPECT_EQ(reports, 0) << "no stage, no picture";

    struct step {
        int stage;
        bool answers;
        const char* shows;
    };
    const step steps[] = {
        {10, false, "full_img/game/1.jpg"},  {10, true, "full_img/game/1.jpg"},    {11, false, "full_img/game/2.jpg"},
        {20, true, "full_img/game/2.jpg"},   {100, false, "full_img/game/10.jpg"}, {101, false, "full_img/game/1.jpg"},
        {111, false, "full_img/game/1.jpg"}, {0, false, "full_img/game/1.jpg"},    {-1, false, "full_img/game/1.jpg"},
    };
    int expected_reports = 0;
    for (const step& one : steps) {
        SCOPED_TRACE(one.stage);
        EXPECT_EQ(field->set_bg(one.stage), one.answers);
        if (!one.answers && one.stage != -1) ++expected_reports;
        run(0.5);
        EXPECT_EQ(reports, expected_reports);
        EXPECT_NE(picture().find(one.shows), std::string::npos) << picture();
    }
    expect_one_picture(field->child_at(0));
}

// The column scrolls on whole units and starts over once the first copy's top reaches the screen's bottom, also
// while its picture is still on the way.
TEST_F(bg_list_test, the_field_column_wraps_when_its_top_reaches_the_bottom) {
    const engine::ref<bg_list_abstract> field = make_bg_list(false);
    game_manager::getInstance().vexel_root()->add_child(field.get());
    EXPECT_FALSE(field->move(10)) << "no column yet";
    EXPECT_FALSE(field->set_bg(1));
    engine::display_object* const column = field->child_at(0);
    ASSERT_TRUE(field->reset(0));
    EXPECT_EQ(column->y(), enums::HEIGHT()) << "nothing loaded: no height";
    EXPECT_TRUE(field->move(40));
    EXPECT_EQ(column->y(), enums::HEIGHT()) << "wrapped by a height of 0";

    run(0.5);
    ASSERT_TRUE(field->reset(0));
    const double height = std::floor(column->as_container()->child_at(0)->height());
    ASSERT_GT(height, 0);
    EXPECT_EQ(column->y(), enums::HEIGHT() - height);
    field->move(height - 1.5);
    EXPECT_EQ(column->y(), enums::HEIGHT() - 1) << "a half rounds up, one unit short does not wrap";
    field->move(1);
    EXPECT_EQ(column->y(), enums::HEIGHT() - height);
}

// The light at the end of the corridor fades with the stages, but a new run finds it there at once.
TEST_F(bg_list_test, the_end_light_fades_between_stages_and_stands_at_once_on_reset) {
    const auto atlas = plain_atlas("ingame", {{"light/light_end", 4, 4}});
    game_manager::getInstance().asset_manager()->add_atlas("ingame", atlas);
    const engine::ref<bg_list_abstract> field = make_bg_list(false);
    game_manager::getInstance().vexel_root()->add_child(field.get());
    EXPECT_FALSE(field->set_visible_light(true)) << "no light before the stage asks for it";
    field->init();
    EXPECT_FALSE(field->reset(0)) << "nothing to reset before a picture";
    field->set_bg(1);
    run(0.5);
    const engine::display_object* const light = field->child_at(field->num_children() - 1);
    ASSERT_EQ(field->num_children(), 2) << "the column under the light";

    EXPECT_TRUE(field->set_visible_light(false));
    run(0.3);
    EXPECT_TRUE(light->visible());
    EXPECT_GT(light->alpha(), 0);
    EXPECT_LT(light->alpha(), 1) << "half way through its fade";
    run(0.5);
    EXPECT_FALSE(light->visible());

    EXPECT_TRUE(field->set_visible_light(true));
    run(0.3);
    EXPECT_LT(light->alpha(), 1);
    run(0.5);
    EXPECT_EQ(light->alpha(), 1);

    field->set_visible_light(false);
    run(0.7);
    ASSERT_FALSE(light->visible());
    EXPECT_TRUE(field->reset(0));
    EXPECT_TRUE(light->visible());
    EXPECT_EQ(light->alpha(), 1);
    run(0.7);
    EXPECT_TRUE(light->visible()) << "no fade left running from before";
    EXPECT_EQ(light->alpha(), 1);
}

// The blood bridge serves every stage: it answers at once, and tells once that both of its pictures are in.
TEST_F(bg_list_test, the_blood_list_answers_every_stage_and_reports_once_both_pictures_are_in) {
    const engine::ref<bg_list_abstract> blood = make_bg_list(true);
    game_manager::getInstance().vexel_root()->add_child(blood.get());
    blood->init();
    int reports = 0;
    blood->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    for (const int stage : {-1, 1, 50}) EXPECT_TRUE(blood->set_bg(stage)) << stage;
    run(0.5);
    EXPECT_EQ(reports, 1);
    expect_one_picture(blood->child_at(0));
    expect_one_picture(blood->child_at(1));
    EXPECT_TRUE(blood->reset(0));
    EXPECT_FALSE(make_bg_list(false)->move_btm(1)) << "the field has nothing flowing beneath it";
}

// Pictures already in memory are laid out while the parts are made; the list still hears of both, once.
TEST_F(bg_list_test, the_blood_list_reports_once_when_its_pictures_are_in_memory_already) {
    for (const char* path : {"full_img/infinite_bridge/bg.png", "full_img/game/blood/bg_btm.jpg"})
        file_loader::getInstance().load_img(img_path(path), {owner(), [](const std::string&, engine::texture*) {}},
                                            nullptr, false);
    run(0.5);
    const engine::ref<bg_list_abstract> blood = make_bg_list(true);
    int reports = 0;
    blood->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    game_manager::getInstance().vexel_root()->add_child(blood.get());
    blood->init();
    run(0.5);
    EXPECT_EQ(reports, 1);
    expect_one_picture(blood->child_at(0));
    expect_one_picture(blood->child_at(1));
}

} // namespace
} // namespace packbound::stages

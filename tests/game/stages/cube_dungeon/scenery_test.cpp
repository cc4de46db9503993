#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/pvp_hero/bg/bg.h"
#include "game/stages/pvp_hero/scene/deco_scene.h"
#include "tests/support/field_layers.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

class still_scenery : public game_test {};

TEST_F(still_scenery, the_vaults_layers_build_when_they_join_the_field_and_the_backdrop_stands_centred) {
    const engine::ref<cube_dungeon::scene::bg_scene> ground = engine::make<cube_dungeon::scene::bg_scene>();
    const engine::ref<cube_dungeon::scene::deco_btm_scene> under = engine::make<cube_dungeon::scene::deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    ASSERT_NE(under->skill_bg_effect(), nullptr);
    // The circle lies under the skills' ground effects, a little below the middle of the screen.
    ASSERT_EQ(under->num_children(), 2);
    EXPECT_EQ(under->child_index(under->skill_bg_effect()), 1);
    EXPECT_DOUBLE_EQ(under->child_at(0)->x(), (enums::WIDTH() - 127) / 2);
    EXPECT_DOUBLE_EQ(under->child_at(0)->y(), (enums::HEIGHT() - 107) / 2 + 57);
    run(1);
    expect_centred_backdrop(*ground, told);
}

TEST_F(still_scenery, the_arenas_layers_build_when_they_join_the_field_and_the_backdrop_stands_centred) {
    const engine::ref<pvp_hero::scene::bg_scene> ground = engine::make<pvp_hero::scene::bg_scene>();
    const engine::ref<pvp_hero::scene::deco_btm_scene> under = engine::make<pvp_hero::scene::deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    EXPECT_NE(under->skill_bg_effect(), nullptr);
    run(1);
    expect_centred_backdrop(*ground, told);
}

// Pictures already in memory come in while the backdrop joins its list: the list and the layer still hear of them.
TEST_F(still_scenery, the_arenas_backdrop_is_heard_when_its_pictures_were_in_memory) {
    for (const char* path : {"full_img/pvp_hero/1.jpg", "full_img/pvp_hero/2.jpg"})
        file_loader::getInstance().load_img(img_path(path), {owner(), [](const std::string&, engine::texture*) {}},
                                            nullptr, false);
    run(0.5);
    const engine::ref<pvp_hero::scene::bg_scene> ground = engine::make<pvp_hero::scene::bg_scene>();
    const engine::ref<pvp_hero::scene::deco_btm_scene> under = engine::make<pvp_hero::scene::deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    expect_centred_backdrop(*ground, told);
}

// Made apart, the arena's backdrop asks for no picture; it loads its two once it stands on the screen.
TEST_F(still_scenery, the_arenas_backdrop_loads_its_pictures_only_once_it_joins_the_display) {
    const engine::ref<pvp_hero::bg::bg> backdrop = engine::make<pvp_hero::bg::bg>();
    int told = 0;
    backdrop->add_event_listener(pvp_hero::bg::bg::EVENT_LOADED, backdrop.get(), [&told] { ++told; });
    run(1);
    EXPECT_EQ(backdrop->num_children(), 0);
    EXPECT_EQ(told, 0);
    game_manager::getInstance().vexel_root()->add_child(backdrop.get());
    run(1);
    ASSERT_EQ(backdrop->num_children(), 2);
    EXPECT_EQ(told, 1);
    // "2.jpg" comes first and stands on top at y 0; "1.jpg" is stacked under it.
    for (int at = 0; at < 2; ++at) {
        const auto* const picture = dynamic_cast<const engine::image*>(backdrop->child_at(at));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->get_texture()->name().ends_with(at == 0 ? "pvp_hero/2.jpg" : "pvp_hero/1.jpg"))
            << picture->get_texture()->name();
    }
    EXPECT_DOUBLE_EQ(backdrop->child_at(0)->y(), 0);
}

// The title is its one picture, centred across and 100 above the middle, whatever the weekday; without its frame it
// has no picture and stays at 0, 0.
TEST_F(still_scenery, the_vaults_title_is_its_one_picture_above_the_middle) {
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("ingame/cube_dungeon/cube_dungeon");
    for (const int weekday : {0, 5}) {
        const engine::ref<cube_dungeon::game_ui::word::title> title =
            engine::make<cube_dungeon::game_ui::word::title>(atlas.get(), weekday);
        ASSERT_EQ(title->num_children(), 1);
        EXPECT_FALSE(title->visible());
        EXPECT_DOUBLE_EQ(title->x(), (enums::WIDTH() - title->width()) / 2);
        EXPECT_DOUBLE_EQ(title->y(), (enums::HEIGHT() - title->height()) / 2 - 100);
    }
    const engine::ref<engine::texture_atlas> other = loaded_atlas("ingame/pvp_hero/pvp_hero");
    const engine::ref<cube_dungeon::game_ui::word::title> bare =
        engine::make<cube_dungeon::game_ui::word::title>(other.get(), 0);
    EXPECT_EQ(bare->num_children(), 0);
    EXPECT_EQ(bare->x(), 0);
    EXPECT_EQ(bare->y(), 0);
}

} // namespace
} // namespace packbound::stages

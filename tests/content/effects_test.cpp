/*
 * Checks the drawn parts of a fight and its menus that are not fighters' bodies: skeletons, atlas
 * frames and icons. The tests gather file names from table rows, from the game's enums and from
 * lists written here, and pass each skeleton to check() with a needs value that says what its user
 * expects. Single frames are looked up in the atlas text by has_frame(). A failed ASSERT in
 * check() leaves that one file, and the test goes on with the next.
 */
#include <algorithm>

#include "engine/kinemo/armature.h"
#include "engine/kinemo/rig.h"
#include "engine/runtime/files.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/stages/game/effect/effect_enum.h"
#include "tests/content/content_test.h"

namespace {

using engine::kinemo::rig;
using names = std::vector<std::string>;

/// What a user asks of a skeleton. The first animation listed is the one that plays by itself.
struct needs {
    /// Their end is waited for, so a loop would stall the fight or leave the effect behind.
    names once{};
    // When this list is not empty, its first name has to be the skeleton's first animation, ahead
    // of those in `once`.
    names looping{};
    // Left empty when no bone is asked for.
    std::string bone{};
    // Names without their "parts/" prefix, which check() adds.
    names pictures{};
};

/// The effects, bullets, buffs, field objects, drops and icons, against the table rows and the code that name them.
class effect_art : public content_test {
protected:
    // A missing file reads as an empty string, so callers test for emptiness instead of handling
    // an error.
    static std::string read_image(const std::string& in_path) {
        return engine::read_file(engine::asset_path("images/" + in_path)).value_or("");
    }

    static void check(const std::string& in_file, const needs& in_needs) {
        SCOPED_TRACE(in_file);
        const std::string file = read_image("kinemo/" + in_file + ".dbswf");
        ASSERT_FALSE(file.empty());
        const std::unique_ptr<rig> skeleton = rig::read(file, in_file);
        ASSERT_NE(skeleton, nullptr);
        // Pointers rather than copies, because the loop flag below is decided by which of the two
        // lists a name stands in.
        for (const names* group : {&in_needs.once, &in_needs.looping}) {
            for (const std::string& name : *group) {
                const auto* animation = skeleton->find_animation(name);
                ASSERT_NE(animation, nullptr) << name;
                EXPECT_EQ(animation->loop, group == &in_needs.looping) << name;
                // An effect's build-up and its blow each hold the fight for a moment, no more.
                if (in_file.starts_with("skill/") && (name.starts_with("start") || name.starts_with("hit"))) {
                    // The prefix also takes in "hit1" and "hit1 point". The small margin lets .3
                    // and .6 themselves pass despite rounding.
                    EXPECT_TRUE(animation->duration >= .3 - 1e-6 && animation->duration <= .6 + 1e-6) << name;
                }
            }
        }
        // At least one of the two lists must hold a name, as element 0 is read here. For the
        // tombstone, with "rebirth" once and "normal" looping, the first animation has to be
        // "normal".
        EXPECT_EQ(skeleton->animations.front().name, (in_needs.looping.empty() ? in_needs.once : in_needs.looping)[0]);
        const auto is_wanted = [&](const auto& in_bone) { return in_bone.name == in_needs.bone; };
        EXPECT_TRUE(in_needs.bone.empty() || std::any_of(skeleton->bones.begin(), skeleton->bones.end(), is_wanted));
        for (const std::string& name : in_needs.pictures)
            EXPECT_NE(skeleton->find_picture("parts/" + name), nullptr) << name;
    }

    static bool has_frame(const std::string& in_atlas, const std::string& in_name) {
        // The closing quote is part of the search, so "game/bullet/1" is not found in
        // "game/bullet/12".
        return read_image("atlas/" + in_atlas + ".xml").find("name=\"" + in_name + '"') != std::string::npos;
    }
};

TEST_F(effect_art, every_skill_has_the_animations_that_its_object_waits_for) {
    // Keyed by the skill's "i". A list here replaces the usual "start" and "hit" instead of adding
    // to them.
    const std::map<int, names> special{
        {5, {"start", "hit1", "hit2", "hit3"}}, {17, {"hit1", "hit1 point", "hit2", "hit2 point"}}, {34, {"normal"}}};
    for (const engine::json& skill : rows("skill")) {
        // A skill without a file name has no skeleton to check.
        if (skill["f_n"].as_string().empty()) continue;
        const auto own = special.find(skill["i"].as_int());
        check("skill/" + skill["f_n"].as_string(), {own != special.end() ? own->second : names{"start", "hit"}});
    }
    // Named here, not taken from a row; the empty suffix stands for skill_dragon_fire_opening
    // itself.
    for (const std::string dragon : {"", "_varid", "_droy"})
        check("skill/skill_dragon_fire_opening" + dragon, {{"start", "hit"}});
    for (const std::string ground : {"magic_circle_blood", "magic_circle_wood", "magic_circle_miu", "attack_gun_all"})
        check("skill/skill_" + ground, {{"normal"}});
}

TEST_F(effect_art, every_bullet_buff_companion_and_field_object_is_drawn) {
    for (const engine::json& bullet : rows("bullet")) {
        const std::string frame = "game/bullet/" + std::to_string(bullet["i"].as_int());
        // The comparison works both ways: a bullet whose "o_t" is 0 must have its frame, and any
        // other must not.
        EXPECT_EQ(has_frame("ingame", frame), bullet["o_t"].as_int() == 0) << frame;
        if (bullet["o_t"].as_int() == 1) check("bullet/" + bullet["f"].as_string(), {{"attack", "point"}});
    }
    for (const engine::json& buff : rows("buff"))
        check("buff/" + buff["f"].as_string(), {{"ready", "fade out"}, {"normal"}});
    // The shield is asked for "damaged" in place of the "ready" and "fade out" that the rows'
    // buffs need.
    check("buff/buff_shield", {{"damaged"}, {"normal"}});
    for (const engine::json& companion : rows("equipment_sub"))
        check("equipment_sub/" + companion["f"].as_string(), {{"skill", "point"}, {"normal"}});

    // No "skill" animations are asked of these, unlike the fighters of cast_test.cpp.
    const needs fighter{{"ready", "attack", "point", "damaged"}, {"normal", "walk"}};
    for (const engine::json& summoned : rows("game_object")) {
        const std::string file = summoned["f"].as_string();
        // A row with "-" names no skeleton, and the "monster_" ones are checked in cast_test.cpp.
        if (file == "-" || file.starts_with("monster_")) continue;
        check("game_obj/" + file, fighter);
        // Only the slimes need a second skeleton, under the same name with "_f".
        if (file.starts_with("game_obj_slime")) check("game_obj/" + file + "_f", fighter);
    }
}

TEST_F(effect_art, hits_end_and_overlays_and_drops_have_their_looks) {
    using effects = packbound::obj::effect_enum;
    // The last type is included, and types without an armature name are passed over. A type
    // numbered above TYPE_BOMB_BIG would not be reached.
    for (unsigned type = 0; type <= effects::TYPE_BOMB_BIG; ++type) {
        if (const std::string name{effects::get_armature_name(type)}; !name.empty())
            check("effect/" + name, {{"normal"}});
    }
    for (const std::string potion : {"hp", "mp", "poison", "super"})
        check("effect/use_potion/effect_use_potion_" + potion, {{"normal"}});
    EXPECT_TRUE(has_frame("effect", "dead0") && has_frame("effect", "coin00"));

    check("game_ui/tombstone", {{"rebirth"}, {"normal"}});
    // Nothing loops here, so "surprise" has to be the first animation. Both pictures must be in
    // the skeleton beside the "icon" bone.
    check("game_ui/bubble_msg", {{"surprise"}, {}, "icon", {"icon_question", "icon_point"}});
    names idlers{"game_ui/select_arrow",      "inventory/inventory_select_btm", "symbol/symbol_boom",
                 "character/character_cloud", "character/cloud_black",          "reward/equipment_light"};
    for (const std::string card : {"light", "weapon", "armor", "accessory"}) {
        // Four cards in two grades add eight files, from reward/equipment_card_light_normal to
        // reward/equipment_card_accessory_premium.
        for (const char* grade : {"_normal", "_premium"}) idlers.push_back("reward/equipment_card_" + card + grade);
    }
    for (const std::string& file : idlers) check(file, {{}, {"normal"}});

    // Checks the same file once per kind, from 0 to in_kinds - 1, each time for the picture that
    // in_look names for that kind.
    const auto check_drop = [](const char* in_file, const char* in_bone, int in_kinds, auto in_look) {
        for (int kind = 0; kind < in_kinds; ++kind)
            check(in_file, {{}, {"normal"}, in_bone, {std::string(in_look(kind))}});
    };
    namespace logic = packbound::logic;
    check_drop("cube/cube_random", "cube", 3, logic::cube::cube_enum::get_deco_tex_name);
    check_drop("ingredient/ingredient", "main", 4, logic::ingredient::ingredient_enum::get_deco_tex_name);
    check_drop("infinite_bridge/rebirth_piece", "piece", 4,
               logic::rebirth_piece::rebirth_piece_enum::get_deco_tex_name);
}

// A fighter moves its touch point and its ring by their measured sizes alone, so each is drawn from its origin down
// and right, as it stands when it has loaded.
TEST_F(effect_art, the_fighters_marks_are_drawn_from_their_origin) {
    for (const std::string file : {"game_ui/select_arrow", "inventory/inventory_select_btm"}) {
        SCOPED_TRACE(file);
        const std::string bytes = read_image("kinemo/" + file + ".dbswf");
        engine::kinemo::skeleton_data* const data = engine::kinemo::skeleton_data::parse(file, bytes);
        ASSERT_NE(data, nullptr);
        engine::kinemo::armature* const mark = engine::make<engine::kinemo::armature>(data);
        // Played before measuring, so that the bounds are those of the animation that comes first
        // in the file.
        mark->play(data->contents().animations.front().name);
        const engine::rect drawn = mark->bounds();
        // An empty drawing could also report 0 for x and y, so the width shows that something is
        // there.
        EXPECT_GT(drawn.width, 40);
        EXPECT_NEAR(drawn.x, 0, 0.5);
        EXPECT_NEAR(drawn.y, 0, 0.5);
    }
}

TEST_F(effect_art, every_skill_item_cube_piece_and_armour_set_has_its_icon) {
    names icons;
    // Each table keeps its icon number under a key of its own. Rows that share a number are
    // checked once, and negative numbers are left out.
    for (const auto& [table, key] : {std::pair{"skill", "i_n"}, std::pair{"item", "i"}, std::pair{"cube", "g"}}) {
        for (const int number : numbers(table, key)) icons.push_back(std::string(table) + "/" + std::to_string(number));
    }
    for (const std::string set : {"wood", "blood", "dragon", "martin", "martin_old", "exp", "rich", "lava"})
        icons.push_back("equipment/symbol/symbol_" + set);
    // An empty icon file fails just as a missing one does.
    for (const std::string& icon : icons) EXPECT_FALSE(read_image("overview_img/" + icon + ".png").empty()) << icon;

    namespace logic = packbound::logic;
    // The same four kinds whose drops are checked above, here by their frames in the "common"
    // atlas.
    for (int kind = 0; kind < 4; ++kind) {
        for (const std::string_view frame : {logic::ingredient::ingredient_enum::get_tex_name(kind),
                                             logic::rebirth_piece::rebirth_piece_enum::get_tex_name(kind)})
            EXPECT_TRUE(has_frame("common", std::string(frame))) << frame;
    }
}

} // namespace

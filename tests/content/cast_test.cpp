/*
 * Holds the skeleton of each fighter in the tables to the animations, loop flags and durations
 * that a fight counts on, and to the box that its row gives. The rows come from content_test;
 * check_fighter() loads the skeleton, hands it to check_animations(), then builds an armature and
 * measures it. The later tests look for the hero's dress pictures and bones, and for the numbered
 * pictures of the overview. An ASSERT inside a helper ends that helper alone, so the next fighter
 * is still checked.
 */
#include "engine/kinemo/armature.h"
#include "engine/kinemo/rig.h"
#include "engine/runtime/files.h"
#include "game/obj/hero/hero_enum.h"
#include "tests/content/content_test.h"

namespace {

using engine::kinemo::armature;
using engine::kinemo::skeleton_data;
using names = std::vector<std::string>;

const names COMMON_ANIMATIONS{"normal", "walk", "attack", "point", "skill", "skill point", "damaged", "ready"};
// None of these names is a key of PACE, so a king is checked for presence and looping but not for
// duration.
const names KING_ANIMATIONS{"normal",       "bridge01",           "bridge02",           "normal_big01",
                            "normal_big02", "attack_big01",       "attack_big01_point", "damaged_big01",
                            "attack_big02", "attack_big02_point", "damaged_big02",      "skill_big01",
                            "skill_big02",  "skill_big01_point",  "skill_big02_point"};
// Asked for on top of the common list, by the skeleton's whole name: the entry of "pet_knight_man"
// does not reach a "_f" twin.
const std::map<std::string, names> EXTRA_ANIMATIONS{
    {"hero", {"equip", "equip point"}},
    {"hero_f", {"equip", "equip point"}},
    {"monster_judice", {"normal_angry", "point2"}},
    {"monster_knife_bear", {"normal_angry", "point2"}},
    {"monster_umparu", {"point2", "skill point2", "skill point3", "skill point4", "skill point5", "skill point6"}},
    {"pet_knight_man", {"normal_angry", "attack_angry", "attack_point_angry"}},
};

/// Seconds of the motions that a fight waits for: they set its pace.
const std::map<std::string, double> PACE{{"attack", .25},     {"point", .2},   {"skill", .5},
                                         {"skill point", .3}, {"damaged", .2}, {"ready", .4}};
/// The umparu's skill is a flurry of six quick punches.
const std::set<std::pair<std::string, std::string>> OWN_PACE{{"monster_umparu", "skill point"}};

/// The skeletons and pictures of the fighters, against what their table rows and their code ask of them.
class cast : public content_test {
protected:
    static skeleton_data* load(const std::string& in_name) {
        // "monster_umparu" lies under "monster", the word before its first underscore. The two
        // prefixes are tried first because that cut would turn "game_obj_slime" into "game".
        const std::string folder = in_name.starts_with("hero")       ? "character"
                                   : in_name.starts_with("game_obj") ? "game_obj"
                                                                     : in_name.substr(0, in_name.find('_'));
        const auto file = engine::read_file(engine::asset_path("images/kinemo/" + folder + "/" + in_name + ".dbswf"));
        return file ? skeleton_data::parse(in_name, *file) : nullptr;
    }

    /// A fight waits for the end of every animation but the idle and the walk, so a wrong loop flag would stall it.
    static void check_animations(const skeleton_data& in_data) {
        const std::string& name = in_data.name();
        names wanted =
            name == "monster_dust_king" || name == "monster_slime_king" ? KING_ANIMATIONS : COMMON_ANIMATIONS;
        if (const auto extra = EXTRA_ANIMATIONS.find(name); extra != EXTRA_ANIMATIONS.end()) {
            wanted.insert(wanted.end(), extra->second.begin(), extra->second.end());
        }
        for (const std::string& each : wanted) {
            const auto* animation = in_data.contents().find_animation(each);
            // The first missing animation ends this function, as the lines below read through the
            // pointer; later names go unchecked for this fighter.
            ASSERT_NE(animation, nullptr) << each;
            // "normal_big01" and "normal_angry" count as idles too and must loop. The skeleton
            // king is the exception: its "normal" must not.
            const bool idles = each.starts_with("normal") && name != "monster_skeleton_king";
            EXPECT_EQ(animation->loop, idles || each == "walk") << each;
            // The umparu is let off for "skill point" alone; its "skill" still has to last .5
            // seconds.
            if (PACE.contains(each) && !OWN_PACE.contains({name, each})) {
                EXPECT_NEAR(animation->duration, PACE.at(each), 1e-6) << each;
            }
        }
    }

    /// The box's keys are the prefix followed by x, y, w and h.
    static void check_fighter(const std::string& in_name, const engine::json& in_row, const std::string& in_prefix) {
        SCOPED_TRACE(in_name);
        skeleton_data* data = load(in_name);
        ASSERT_NE(data, nullptr);
        check_animations(*data);

        armature* figure = engine::make<armature>(data);
        // The row's picture goes on before bounds() is read, so the figure is measured with it on.
        if (const std::string texture = in_row["tex"].as_string(); !texture.empty()) {
            ASSERT_NE(figure->get_bone("body"), nullptr);
            EXPECT_TRUE(figure->get_bone("body")->set_picture("parts/" + texture));
        }
        const auto box = [&](const char* key) { return in_row[in_prefix + key].as_number(); };
        const engine::rect drawn = figure->bounds();
        // With x = -50 and w = 100 the box's centre is 0, and the figure's may lie up to 30 to
        // either side.
        EXPECT_NEAR(drawn.center().x, box("x") + box("w") / 2, box("w") * 0.3);
        EXPECT_NEAR(drawn.bottom(), box("y") + box("h"), box("h") * 0.3) << "the shadow lies under the feet";
        EXPECT_GT(drawn.height, box("h") * 0.9);
    }
};

TEST_F(cast, every_fighter_has_its_animations_and_stands_in_its_box) {
    for (const engine::json& monster : rows("monster")) check_fighter(monster["f"].as_string(), monster, "o_");
    // These rows hold two boxes for two skeletons: the plain name is measured against the "b_o_"
    // keys, the same name with "_f" against the "f_o_" keys.
    for (const auto& [table, key] : {std::pair{"pet", "b_f"}, std::pair{"fullset", "f"}}) {
        for (const engine::json& fighter : rows(table)) {
            check_fighter(fighter[key].as_string(), fighter, "b_o_");
            check_fighter(fighter[key].as_string() + "_f", fighter, "f_o_");
        }
    }
    // Only summoned objects that borrow a monster's skeleton are checked here; effects_test.cpp
    // takes the others.
    for (const engine::json& summoned : rows("game_object")) {
        if (summoned["f"].as_string().starts_with("monster_")) check_fighter(summoned["f"].as_string(), summoned, "o_");
    }
}

TEST_F(cast, the_hero_can_wear_every_dress_from_both_sides) {
    using bones = packbound::obj::hero_enum;
    names pictures{"head/h0",    "body/b0",   "hand_r/h_r0", "hand_l/h_l0", "leg_r/l_r0", "leg_l/l_l0",
                   "muffler/m4", "head/h2_r", "head/h3_r",   "head/h4_r",   "head/h5_r",  "head/h8_r"};
    for (const cell& bone : filled_cells("dress", "b#")) {
        // The number ties a bone to its texture: the cell "b2" is worn with the texture in "t2" of
        // the same row.
        const std::string texture = (*bone.row)["t" + bone.key.substr(1)].as_string();
        pictures.push_back(std::string(bones::get_path(bone.number())) + texture);
    }
    for (const char* side : {"hero", "hero_f"}) {
        SCOPED_TRACE(side);
        skeleton_data* data = load(side);
        ASSERT_NE(data, nullptr);
        // Both sides are asked for the whole list, so a dress drawn for one side only is reported.
        for (const std::string& picture : pictures) EXPECT_TRUE(data->has_picture("parts/" + picture)) << picture;
        armature* figure = engine::make<armature>(data);
        // Bone types run from 0 without a gap; the first empty name ends the loop.
        for (int type = 0; !bones::get_bone_name(type).empty(); ++type) {
            EXPECT_NE(figure->get_bone(bones::get_bone_name(type)), nullptr) << bones::get_bone_name(type);
        }
    }
}

TEST_F(cast, every_monster_pet_card_and_design_has_its_pictures) {
    // Pets and cards stand twice because each needs a picture in two folders: pet 3 needs both
    // pic/pet/3.png and pic/pet/small/3.png.
    const std::pair<const char*, std::string> folders[] = {{"monster", "pic/monster"}, {"pet", "pic/pet"},
                                                           {"pet", "pic/pet/small"},   {"card", "card/big"},
                                                           {"card", "card/small"},     {"equipment_base", "equipment"}};
    for (const auto& [table, folder] : folders) {
        for (const int index : numbers(table, "i")) {
            const std::string path = "images/overview_img/" + folder + "/" + std::to_string(index) + ".png";
            EXPECT_TRUE(engine::file_exists(engine::asset_path(path))) << path;
        }
    }
}

} // namespace

#include "engine/runtime/log.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/character/character_layer.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"

#include <cmath>
#include <optional>
#include <random>
#include <tuple>

namespace packbound {
namespace {

using logic::equipment::info::equipment_info;

constexpr int ROW_D = 0;
/// The picture of that row's design in a cell.
constexpr const char* PICTURE_D = "overview_img/equipment/0.png";
constexpr int ROUNDS = 20;

auto& bag() { return logic::equipment::info::equipment_info_manager::getInstance(); }
auto& items() { return obj::item_manager::getInstance(); }
int ingredients() {
    int sum = 0;
    for (int type = 0; type < 4; ++type)
        sum += logic::ingredient::ingredient_info_manager::getInstance().get_count(type);
    return sum;
}

// The forge played by touches on the late save, whose bag holds only what each test puts in it besides the worn
// pieces.
class forge : public journey_test {
protected:
    void SetUp() override {
        start({.profile = "late"});
        auto& gear = logic::equipment::equipment_manager::getInstance();
        for (const equipment_info* piece : bag().get_item_vec(logic::equipment::equipment_enum::TYPE_ALL))
            if (!gear.is_equipped_using_info(piece)) bag().remove_item(piece->inventory_index(), true);
        game->run(0.1);
    }

    static equipment_info* piece(int in_lv) {
        equipment_info* added =
            bag().get_item_using_inventory_index(bag().add_item_using_data_index(ROW_D, -1, 0, true, false));
        added->lv(in_lv);
        return added;
    }
    static int count_d() { return std::ssize(bag().get_item_vec(logic::equipment::equipment_enum::TYPE_ALL)); }
    static std::vector<double> stats_of(const equipment_info* in_piece) {
        std::vector<double> values;
        for (const auto& stat : *in_piece->stat_vec()) values.push_back(stat.value());
        return values;
    }

    // The piece picked from the stat reset's grid and the reset of all its stats asked for.
    void ask_stat_reset() {
        ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET));
        ASSERT_TRUE(tap_cell(0));
        ASSERT_TRUE(press("btn_select"));
        ASSERT_TRUE(press_reset_all());
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    }

    // The upper of the two reset buttons, which the picker's select face leaves behind once it has chosen.
    testing::AssertionResult press_reset_all() {
        game->run(0.5);
        const auto faces = game->find_all("btn_select");
        if (faces.size() != 2) return testing::AssertionFailure() << faces.size() << " select faces";
        game->tap(std::min(faces[0].box.y, faces[1].box.y) == faces[0].box.y ? faces[0].box.center()
                                                                             : faces[1].box.center());
        game->run(0.5);
        return testing::AssertionSuccess();
    }

    // A cell of the picker's grid, counted from its top left; the slots beneath the picker show the same pictures.
    testing::AssertionResult tap_cell(int in_place) {
        const auto select = game->find_all("btn_select");
        if (select.empty()) return testing::AssertionFailure() << "no picker";
        std::vector<engine::rect> cells;
        for (const engine::shown_node& shown : game->find_all(PICTURE_D))
            if (shown.box.y >= select.front().box.y - 8) cells.push_back(shown.box);
        std::sort(cells.begin(), cells.end(), [](const engine::rect& in_left, const engine::rect& in_right) {
            return std::pair{in_left.y, in_left.x} < std::pair{in_right.y, in_right.x};
        });
        if (std::ssize(cells) <= in_place) return testing::AssertionFailure() << "no cell " << in_place;
        game->tap(cells[in_place].center());
        game->run(0.3);
        return testing::AssertionSuccess();
    }

    // Main and material from the picker, and the attempt confirmed; the scene then plays out.
    void reinforce(bool in_use_safe) {
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT_SRC_SELECT)));
        ASSERT_TRUE(tap_cell(0));
        ASSERT_TRUE(press("btn_select"));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT_DEST_SELECT)));
        ASSERT_TRUE(tap_cell(0));
        ASSERT_TRUE(press("btn_select"));
        if (in_use_safe) {
            // The charm's slot takes the touch, over the picture that the hub's counter shares.
            const auto charms = game->find_all("overview_img/item/13.png");
            ASSERT_FALSE(charms.empty());
            game->tap(charms.back().box.center());
            game->run(0.3);
        }
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        confirm();
    }

    // Ends the game at a random moment around the confirmation: while it is still asked, or some frames after it.
    void confirm_and_end() {
        const int frames = std::uniform_int_distribution<int>(-3, 3)(chance);
        if (frames >= 0) {
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM), 0));
        }
        end_after(std::abs(frames));
    }
    void confirm() {
        if (is_ending_) return confirm_and_end();
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    }

    // Ends the game after that many frames and starts it again on the same folder.
    void end_after(int in_frames) {
        game->run(in_frames / 60.0);
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }

    std::mt19937 chance{23};
    bool is_ending_ = false;
};

// A hammer's ingredient clicks, as a button does, and opens the ingredient's detail.
TEST_F(forge, a_hammer_s_ingredient_clicks_and_opens_its_detail) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CROONG_HAMMER));
    const int sounds = effects_started();
    ASSERT_TRUE(press("ingredient/tear"));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_INGREDIENT));
    EXPECT_EQ(effects_started(), sounds + 1);
}

// The pickers of the reinforcement and the stat reset scroll from presses where their grids stand on the screen.
TEST_F(forge, the_pickers_grids_take_their_presses_where_they_stand) {
    for (int at = 0; at < 20; ++at) piece(1);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT_SRC_SELECT)));
    engine::clear_problems();
    game->check_screen();
    EXPECT_EQ(engine::problems(), std::vector<std::string>()) << "reinforcement";
    popup_manager::getInstance().hide(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    game->run(1);

    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET));
    engine::clear_problems();
    game->check_screen();
    EXPECT_EQ(engine::problems(), std::vector<std::string>()) << "stat reset";
}

// A grade D piece breaks into stones alone, so the page shows one slot, where the page puts a lone slot; the page's
// idle button lies over the overview's, which leaves nothing of it to read.
TEST_F(forge, a_disassembly_shows_one_kind_gained_at_the_place_of_a_lone_slot) {
    piece(1);
    piece(2);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE));
    ASSERT_TRUE(press("btn_all"));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_DISASSEMBLE)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    const auto panel = game->find_all("bg_top");
    const auto stones = game->find_all("ingredient/stone");
    ASSERT_EQ(panel.size(), 1u);
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0].box.x - panel[0].box.x, 192);
    EXPECT_TRUE(game->find_all("ingredient/tear").empty());
    engine::clear_problems();
    game->check_screen();
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
    // The slot opens the detail of the stones it shows, without a click.
    const int sounds = effects_started();
    ASSERT_TRUE(press("ingredient/stone"));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_INGREDIENT));
    EXPECT_TRUE(shows(logic::ingredient::ingredient_enum::get_name(logic::ingredient::ingredient_enum::TYPE_D)));
    EXPECT_EQ(effects_started(), sounds);
}

// The hub's two item icons stand at their own size, each at its item's place in its slot and inside it.
TEST_F(forge, the_item_counters_show_their_icons_at_their_own_size_inside_their_slots) {
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH));
    game->run(1);
    const auto slots = game->find_all("slot_reinforcement");
    ASSERT_EQ(slots.size(), 2u);
    for (const auto& [at, icon, place] : {std::tuple{0, "images/overview_img/item/13.png", engine::point{7, 9}},
                                          std::tuple{1, "images/overview_img/item/14.png", engine::point{3, 20}}}) {
        SCOPED_TRACE(icon);
        const auto shown = game->find_all(icon);
        ASSERT_EQ(shown.size(), 1u);
        const auto* const picture = dynamic_cast<const engine::image*>(shown[0].node);
        ASSERT_TRUE(picture && picture->get_texture());
        const engine::rect box = shown[0].box;
        const engine::rect slot = slots[at].box;
        EXPECT_DOUBLE_EQ(box.width, picture->get_texture()->width());
        EXPECT_DOUBLE_EQ(box.height, picture->get_texture()->height());
        EXPECT_DOUBLE_EQ(box.x - slot.x, place.x);
        EXPECT_DOUBLE_EQ(box.y - slot.y, place.y);
        EXPECT_LE(box.right(), slot.right());
        EXPECT_LE(box.bottom(), slot.bottom());
    }
}

// A workshop opens over the forge, which stays beneath it as it was, at any height, and is the same when it closes.
class forge_under_workshop : public journey_test, public testing::WithParamInterface<int> {};

TEST_P(forge_under_workshop, keeps_the_forge_as_it_was) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    ASSERT_TRUE(press("menu/blacksmith"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH));
    const std::vector<std::string> forge_parts = {"btn_disassemble", "btn_make", "btn_stat_reset", "btn_question",
                                                  "ingredient/stone"};
    const auto forge_shows = [&] {
        std::vector<std::string> found;
        for (const engine::shown_node& node : game->nodes()) {
            if (std::ranges::count(forge_parts, node.description.name))
                found.push_back(node.description.name + " " + node.description.text);
        }
        return found;
    };
    const auto on_the_forge = forge_shows();
    ASSERT_GE(on_the_forge.size(), forge_parts.size());
    for (const auto& [door, id] : {std::pair{"btn_disassemble", int{popup_enums::POPUP_BLACKSMITH_DISASSEMBLE}},
                                   std::pair{"btn_reinforcement", int{popup_enums::POPUP_BLACKSMITH_REINFORCEMENT}},
                                   std::pair{"btn_stat_reset", int{popup_enums::POPUP_BLACKSMITH_STAT_RESET}}}) {
        SCOPED_TRACE(door);
        ASSERT_TRUE(press(door));
        ASSERT_TRUE(await_popup(id));
        EXPECT_EQ(forge_shows(), on_the_forge);
        game->back();
        game->run(1);
        EXPECT_EQ(forge_shows(), on_the_forge);
    }
}

// The reinforcement, stat reset and shop screens put the currency bar up over the forge; the forge's title stays
// clear of it, at any height.
TEST_P(forge_under_workshop, keeps_its_title_clear_of_the_currency_bar_a_workshop_puts_up) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH));
    for (const int id : {int{popup_enums::POPUP_BLACKSMITH_REINFORCEMENT},
                         int{popup_enums::POPUP_BLACKSMITH_STAT_RESET}, int{popup_enums::POPUP_BLACKSMITH_SHOP}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(open_popup(id));
        game->run(1);
        const auto* const bar = dynamic_cast<const engine::container*>(drive::popup_lookup::get_popup(6));
        ASSERT_TRUE(bar);
        ASSERT_TRUE(popup_manager::getInstance().is_show(6));
        std::vector<engine::rect> bar_parts;
        std::optional<engine::rect> title;
        for (const engine::shown_node& node : game->nodes()) {
            if (bar->contains(node.node)) bar_parts.push_back(node.box);
            const auto* const text = dynamic_cast<const engine::text_field*>(node.node);
            if (text && node.description.text == lang_text(lang_enum::TXT_BLACKSMITH_TITLE))
                title = text->global_transform().apply(text->text_bounds());
        }
        ASSERT_FALSE(bar_parts.empty());
        ASSERT_TRUE(title);
        for (const engine::rect& part : bar_parts)
            EXPECT_TRUE(part.clipped(*title).is_empty()) << part.x << " " << part.y;
        game->back();
        game->run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(heights, forge_under_workshop, testing::Values(1024, 1365, 1707));

// The hall's picture is the forge's frame, centred on the screen with all that stands on it; a taller screen shows
// the house's room above and below it.
class forge_hall : public journey_test, public testing::WithParamInterface<int> {};

TEST_P(forge_hall, is_centred_with_everything_on_it_and_the_room_around_it) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH));
    game->run(1);
    const auto halls = game->find_all("images/full_img/blacksmith/bg.jpg");
    const auto rooms = game->find_all("images/full_img/character_manage/bg.jpg");
    ASSERT_EQ(halls.size(), 1u);
    ASSERT_EQ(rooms.size(), 1u);
    const engine::rect hall = halls[0].box;
    EXPECT_DOUBLE_EQ(hall.width, 768);
    EXPECT_DOUBLE_EQ(hall.height, 1024);
    EXPECT_DOUBLE_EQ(hall.y, std::trunc((GetParam() - hall.height) / 2));
    EXPECT_LE(rooms[0].box.y, 0);
    EXPECT_GE(rooms[0].box.bottom(), GetParam());
    for (const char* part : {"btn/btn_close2", "btn_disassemble", "btn_stat_reset", "ingredient/stone"}) {
        SCOPED_TRACE(part);
        const auto shown = game->find_all(part);
        ASSERT_FALSE(shown.empty());
        EXPECT_GE(shown[0].box.y, hall.y);
        EXPECT_LE(shown[0].box.bottom(), hall.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(heights, forge_hall, testing::Values(1024, 1707));

const stages::character_layer* figures_of(const engine::display_object* in_node) {
    if (const auto* const found = dynamic_cast<const stages::character_layer*>(in_node)) return found;
    if (const auto* const box = dynamic_cast<const engine::container*>(in_node))
        for (const auto& child : box->children())
            if (const stages::character_layer* const found = figures_of(child.get())) return found;
    return nullptr;
}

// The team stands by the anvil in depth order: the pets further back higher up, the hero in front of them all.
TEST_F(forge, the_hall_draws_its_hero_in_front_of_the_pets_behind_it) {
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH));
    game->run(1);
    const stages::character_layer* const figures =
        figures_of(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH));
    ASSERT_NE(figures, nullptr);
    std::vector<double> pets;
    int hero_at = -1;
    for (int at = 0; at < figures->num_children(); ++at) {
        const engine::display_object* const node = figures->child_at(at);
        if (dynamic_cast<const obj::hero::hero*>(node)) hero_at = at;
        if (dynamic_cast<const obj::pet::pet*>(node)) {
            EXPECT_EQ(hero_at, -1) << "a pet drawn over the hero";
            pets.push_back(node->y());
        }
    }
    ASSERT_GE(hero_at, 0);
    ASSERT_FALSE(pets.empty());
    EXPECT_TRUE(std::is_sorted(pets.begin(), pets.end()));
}

TEST_F(forge, reinforcing_by_touches_pays_uses_the_material_and_keeps_the_level_through_a_restart) {
    equipment_info* const main = piece(1);
    piece(1);
    const int pieces = count_d();
    ASSERT_TRUE(press("menu/blacksmith"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH));
    ASSERT_TRUE(press("btn_reinforcement"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    const double gold = game->state().gold;
    reinforce(false);
    game->run(6);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_SUCC))) << "the same grade at level 1 always succeeds";
    EXPECT_EQ(main->lv(), 2);
    EXPECT_EQ(game->state().gold, gold - 5000);
    EXPECT_EQ(count_d(), pieces - 1);

    // With the charm a failure keeps the level; either way one charm is spent.
    piece(1);
    const int charms = items().get_count(obj::item_enum::TYPE_REINFORCEMENT_SAFE);
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_AGAIN)));
    reinforce(true);
    game->run(6);
    EXPECT_GE(main->lv(), 2);
    EXPECT_EQ(items().get_count(obj::item_enum::TYPE_REINFORCEMENT_SAFE), charms - 1);
    const int lv = main->lv();
    const int index = main->inventory_index();

    game->restart();
    ASSERT_TRUE(game->log_in());
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    EXPECT_EQ(bag().get_item_using_inventory_index(index)->lv(), lv);
    EXPECT_EQ(items().get_count(obj::item_enum::TYPE_REINFORCEMENT_SAFE), charms - 1);
}

// Asked for again while it fades out from a result, the screen is ready for a new attempt, its material gone.
TEST_F(forge, a_reinforcement_screen_shown_again_while_it_fades_from_a_result_starts_with_empty_slots) {
    piece(1);
    piece(1);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    reinforce(false);
    game->run(6);
    ASSERT_TRUE(shows(lang_text(lang_enum::REINFORCE_SUCC)));
    popup_manager::getInstance().hide(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    game->run(0.2);
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    game->run(1);
    EXPECT_FALSE(shows(lang_text(lang_enum::REINFORCE_SUCC)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_SRC_SELECT)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_DEST_SELECT)));
}

// The first title is announced in the player's language, with the title's name.
TEST_F(forge, reaching_a_title_by_a_reinforcement_announces_it) {
    auto& points = logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance();
    points.point(999);
    piece(1);
    piece(1);
    ASSERT_TRUE(press("menu/blacksmith"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH));
    ASSERT_TRUE(press("btn_reinforcement"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    reinforce(false);
    game->run(6);
    ASSERT_GE(points.point(), 1000);
    // The same words in every language, with the title in the player's.
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_POINT_TYPE1) + "\n칭호를 획득했습니다!"));
}

TEST_F(forge, a_disassembly_a_reinforcement_or_a_purchase_ended_at_any_moment_keeps_both_halves_or_neither) {
    const int worn = count_d();
    int kept = 0;
    int paid = 0;
    int bought = 0;
    is_ending_ = true;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        piece(1);
        piece(2);
        const int pieces = count_d();
        const int gained = ingredients();
        ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE));
        ASSERT_TRUE(press("btn_all"));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_DISASSEMBLE)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        confirm_and_end();
        const bool is_done = count_d() == worn;
        EXPECT_TRUE(is_done || count_d() == pieces);
        EXPECT_EQ(ingredients() > gained, is_done);
        kept += is_done;

        piece(1);
        piece(1);
        const double gold = game->state().gold;
        const int before = count_d();
        ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
        reinforce(false);
        const bool is_paid = game->state().gold < gold;
        EXPECT_EQ(count_d(), is_paid ? before - 1 : before) << "the material goes with the gold";
        paid += is_paid;

        const double ruby = game->state().ruby;
        const int charms = items().get_count(obj::item_enum::TYPE_REINFORCEMENT_SAFE);
        ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_SHOP));
        ASSERT_TRUE(press("x315"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        confirm_and_end();
        const bool is_bought = game->state().ruby == ruby - 315;
        EXPECT_TRUE(is_bought || game->state().ruby == ruby);
        EXPECT_EQ(items().get_count(obj::item_enum::TYPE_REINFORCEMENT_SAFE), charms + (is_bought ? 1 : 0));
        bought += is_bought;
    }
    // The random moments fall on both sides of the commit.
    for (const int done : {kept, paid, bought}) {
        EXPECT_GT(done, 0);
        EXPECT_LT(done, ROUNDS);
    }
}

TEST_F(forge, a_stat_reset_ended_at_any_moment_is_paid_and_rolled_or_neither) {
    is_ending_ = true;
    int paid = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // One piece of that design in the bag, so that the grid's first cell is it.
        for (const equipment_info* old : bag().get_item_vec(logic::equipment::equipment_enum::TYPE_ALL))
            if (old->equipment_index() == ROW_D) bag().remove_item(old->inventory_index(), true);
        const int index = piece(1)->inventory_index();
        const std::vector<double> stats = stats_of(bag().get_item_using_inventory_index(index));
        const double ruby = game->state().ruby;
        ask_stat_reset();
        confirm_and_end();
        const bool is_paid = game->state().ruby == ruby - 200;
        EXPECT_TRUE(is_paid || game->state().ruby == ruby);
        const equipment_info* const after = bag().get_item_using_inventory_index(index);
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(is_paid || stats_of(after) == stats) << "new stats without the payment";
        paid += is_paid;
    }
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, ROUNDS);
}

// A drag that starts on the picker's grid scrolls it: the scroll measures the grid where it stands on the screen.
TEST_F(forge, the_stat_reset_grid_scrolls_under_a_drag_on_it) {
    for (int at = 0; at < 20; ++at) piece(1);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET));
    game->run(0.5);
    const auto before = game->find_all(PICTURE_D);
    ASSERT_FALSE(before.empty());
    const engine::rect cell = before.front().box;
    game->drag(cell.center(), {cell.center().x, cell.center().y - 80}, 0.5);
    const auto after = game->find_all(PICTURE_D);
    ASSERT_FALSE(after.empty());
    EXPECT_LT(after.front().box.y, cell.y - 40);
}

TEST_F(forge, a_stat_reset_reveals_the_new_stats_then_shows_the_piece_and_returns_to_the_picker) {
    piece(1);
    ask_stat_reset();
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    // The reveal of the lines, then the piece's detail over the screen.
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    game->back();
    game->run(1);
    // Back at the picker with the piece chosen again: its button hands it over at once.
    ASSERT_TRUE(press("btn_select"));
    EXPECT_TRUE(press_reset_all());
}

TEST_F(forge, a_stat_reset_shown_again_while_it_fades_out_starts_from_the_picker) {
    piece(1);
    ask_stat_reset();
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.3);
    // Closed during the reveal and asked for again before its fade has ended.
    game->back();
    game->run(0.2);
    ASSERT_FALSE(game->state().shows(popup_enums::POPUP_BLACKSMITH_STAT_RESET));
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET));
    game->run(8);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT)) << "the called-off reveal went on";
    // Picking and asking work as at a first opening.
    ASSERT_TRUE(tap_cell(0));
    ASSERT_TRUE(press("btn_select"));
    ASSERT_TRUE(press_reset_all());
    EXPECT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
}

// Found by the monkey: the screen was hidden before it had built its parts.
TEST_F(forge, a_reinforcement_screen_hidden_as_soon_as_it_is_shown_opens_again) {
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    popup_manager::getInstance().hide(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    game->run(1);
    ASSERT_TRUE(game->popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
}

// Each door's caption lies on its face, in every language, and the crafting door's level line under it.
class forge_doors : public journey_test, public testing::WithParamInterface<const char*> {};

TEST_P(forge_doors, carry_their_captions_on_their_faces) {
    start({.profile = "mid", .device = {.language = GetParam(), .screen_height = 1024}});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_BLACKSMITH));
    const std::vector<engine::shown_node> shown = game->nodes();
    const auto letters_of = [&](const std::string& in_text) -> std::optional<engine::rect> {
        const auto at = std::ranges::find_if(shown, [&](const auto& in_node) {
            return in_node.description.kind == engine::node_kind::text && in_node.description.text == in_text;
        });
        if (at == shown.end()) return std::nullopt;
        const auto* text = dynamic_cast<const engine::text_field*>(at->node);
        return text->global_transform().apply(text->text_bounds());
    };
    for (const auto& [door, caption] : {std::pair{"btn_disassemble", lang_enum::TXT_DISASSEMBLE},
                                        std::pair{"btn_make", lang_enum::TXT_EQUIPMENT_MAKE},
                                        std::pair{"btn_reinforcement", lang_enum::TXT_REINFORCEMENT},
                                        std::pair{"btn_stat_reset", lang_enum::TXT_STAT_RESET}}) {
        SCOPED_TRACE(door);
        const auto at =
            std::ranges::find_if(shown, [&](const auto& in_node) { return in_node.description.name == door; });
        ASSERT_NE(at, shown.end());
        const engine::rect tile = at->node->global_bounds();
        const std::optional<engine::rect> letters = letters_of(lang_text(caption));
        ASSERT_TRUE(letters);
        EXPECT_GE(letters->x, tile.x - 1) << lang_text(caption);
        EXPECT_LE(letters->right(), tile.right() + 1) << lang_text(caption);
        EXPECT_GT(letters->y, tile.center().y) << lang_text(caption);
        EXPECT_LE(letters->bottom(), tile.bottom() + 1) << lang_text(caption);
        if (std::string_view(door) == "btn_make") {
            const std::optional<engine::rect> level = letters_of(lang_text(lang_enum::TXT_EQUIPMENT_MAKE_LV, 0));
            ASSERT_TRUE(level);
            EXPECT_GE(level->y, tile.bottom() - 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(languages, forge_doors, testing::Values("en", "ja", "zh-TW", "zh-CN"),
                         [](const auto& in_case) {
                             std::string name = in_case.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace packbound

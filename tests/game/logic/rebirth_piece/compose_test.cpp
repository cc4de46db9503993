/*
 * Checks how several rebirth pieces are merged into one. make_compose_data reduces the old pieces
 * to a point, a value in attack units and a chance of a dual piece; make_new_piece turns those
 * three numbers into a piece, asking a draw function for its kinds; compose does the whole
 * exchange on owned pieces. The tests take these steps in that order, and the last one covers only
 * refusals, where pieces and gold must stay as they were.
 */
#include "engine/runtime/random.h"
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "tests/support/rules_test.h"

#include <gtest/gtest.h>

namespace packbound {
namespace {

using namespace logic::rebirth_piece;
namespace stat_enum = obj::stat_enum;

using compose_rules = rules_test;

// The compose screen draws kinds through the bridge's piece maker, as here.
int draw_kind(bool in_include_mp, int in_except) {
    // One maker, built at the first draw, serves all later ones.
    static const stages::infinite_bridge::util_rebirth_piece maker;
    return maker.get_random_type(in_include_mp, in_except);
}

struct piece_spec {
    int type;
    int point;
    std::vector<obj::stat_data> stats;
};

// The index -1 stands for a piece that is not yet owned; the manager gives it a real one when it
// is added.
engine::ref<rebirth_piece_info> make_piece(const piece_spec& in_spec) {
    auto piece = engine::make<rebirth_piece_info>(-1, in_spec.type, in_spec.point);
    piece->clone_stat(in_spec.stats);
    return piece;
}

std::optional<rebirth_piece_compose_data> data_of(const std::vector<piece_spec>& in_specs) {
    // make_compose_data takes plain pointers, so this list keeps the pieces alive until it has
    // returned. The list may move its references as it grows, but the pieces they point to stay in
    // place.
    std::vector<engine::ref<rebirth_piece_info>> held;
    std::vector<const rebirth_piece_info*> pieces;
    for (const piece_spec& spec : in_specs) pieces.push_back(held.emplace_back(make_piece(spec)));
    return make_compose_data(pieces);
}

piece_spec atk(int in_point, double in_value) {
    return {rebirth_piece_enum::TYPE_ATK, in_point, {{stat_enum::INDEX_ATTACK, in_value}}};
}

TEST_F(compose_rules, the_new_piece_takes_the_mean_point_and_one_mean_value_in_attack_units) {
    struct row {
        const char* what;
        std::vector<piece_spec> pieces;
        rebirth_piece_compose_data expected;
    };
    const piece_spec dual{rebirth_piece_enum::TYPE_MULTI, 5, {{stat_enum::INDEX_ATTACK, 20}, {stat_enum::INDEX_MP, 3}}};
    // The value is a mean over stat lines, not over pieces: the dual piece gives 20 and 3 * 5 =
    // 15, and 35 / 2 = 17.5 rounds to 18. Each dual piece among fewer than seven adds to the
    // chance, 0.15 for one, while seven make it 1. In the last row the piece without stats loses
    // its own 2 points but still counts as a piece, so the point is 4 / 2 = 2 and the value stays
    // 10 / 1.
    const std::vector<row> rows = {
        {"seven single attack pieces", std::vector(7, atk(3, 20)), {3, 20, 0}},
        {"31 / 7 rounds down",
         {atk(5, 1), atk(5, 1), atk(5, 1), atk(4, 1), atk(4, 1), atk(4, 1), atk(4, 1)},
         {4, 1, 0}},
        {"32 / 7 rounds up", {atk(5, 1), atk(5, 1), atk(5, 1), atk(5, 1), atk(4, 1), atk(4, 1), atk(4, 1)}, {5, 1, 0}},
        {"HP counts half, rounded up", {{rebirth_piece_enum::TYPE_HP, 2, {{stat_enum::INDEX_HP, 45}}}}, {2, 23, 0}},
        {"MP counts five times", {dual}, {5, 18, 0.15}},
        {"a fraction is cut first", {atk(1, 12.9)}, {1, 12, 0}},
        {"seven dual pieces are sure", std::vector(7, dual), {5, 18, 1}},
        {"a piece without stats adds only to the count",
         {atk(4, 10), {rebirth_piece_enum::TYPE_ATK, 2, {}}},
         {2, 10, 0}},
    };
    for (const row& each : rows) {
        const auto result = data_of(each.pieces);
        ASSERT_TRUE(result) << each.what;
        EXPECT_EQ(result->point, each.expected.point) << each.what;
        EXPECT_EQ(result->stat_value, each.expected.stat_value) << each.what;
        EXPECT_DOUBLE_EQ(result->dual_probability, each.expected.dual_probability) << each.what;
    }
    EXPECT_FALSE(data_of({}));
    // Going back from attack units reverses the weights: 20 becomes 20 * 2 = 40 HP or 20 / 5 = 4
    // MP, while attack and defence take it unchanged.
    const rebirth_piece_compose_data twenty{3, 20, 0};
    EXPECT_EQ((std::array{twenty.get_stat_value(rebirth_piece_enum::TYPE_ATK),
                          twenty.get_stat_value(rebirth_piece_enum::TYPE_DEF),
                          twenty.get_stat_value(rebirth_piece_enum::TYPE_HP),
                          twenty.get_stat_value(rebirth_piece_enum::TYPE_MP)}),
              (std::array{20, 20, 40, 4}));
}

TEST_F(compose_rules, new_pieces_carry_their_kind_and_drop_a_stat_that_rounds_to_nothing) {
    engine::seed_random(7);
    for (int draw = 0; draw < 200; ++draw) {
        // A chance of 0 must give a single piece. The value check below also rules out MP for it,
        // since 20 would then have become 4.
        const auto single = make_new_piece({3, 20, 0}, draw_kind);
        ASSERT_NE(single->type(), rebirth_piece_enum::TYPE_MULTI);
        ASSERT_EQ(single->stat_vec().size(), 1u);
        EXPECT_EQ(single->stat_vec()[0].index(), rebirth_piece_enum::convert_to_stat_index(single->type()));
        EXPECT_EQ(single->stat_vec()[0].value(), single->type() == rebirth_piece_enum::TYPE_HP ? 40 : 20);
        EXPECT_EQ(single->point(), 3);

        // MP from a value of 2 rounds to 0, so a dual piece that drew it keeps one line.
        const auto dual = make_new_piece({5, 2, 1}, draw_kind);
        ASSERT_EQ(dual->type(), rebirth_piece_enum::TYPE_MULTI);
        ASSERT_FALSE(dual->stat_vec().empty());
        ASSERT_LE(dual->stat_vec().size(), 2u);
        for (const auto& stat : dual->stat_vec()) EXPECT_NE(stat.index(), stat_enum::INDEX_MP);
        if (dual->stat_vec().size() == 2) {
            // The strict comparison checks two things at once: the lines are sorted by stat, and
            // the two kinds of a dual piece differ.
            EXPECT_LT(dual->stat_vec()[0].index(), dual->stat_vec()[1].index());
        }
    }
}

TEST_F(compose_rules, a_dual_piece_whose_second_kind_finds_no_other_keeps_its_first) {
    // Attack first, then no other kind is found.
    const auto only_attack = [](bool, int in_except) { return in_except == 0 ? -1 : 0; };
    const auto dual = make_new_piece({5, 20, 1}, only_attack);
    ASSERT_EQ(dual->stat_vec().size(), 1u);
    EXPECT_EQ(dual->stat_vec()[0].index(), stat_enum::INDEX_ATTACK);
}

TEST_F(compose_rules, nothing_is_paid_or_taken_offline_or_for_other_than_seven_owned_pieces) {
    auto& owned = rebirth_piece_info_manager::getInstance();
    std::vector<int> indexes;
    // Eight pieces are one more than a merge takes, so the lists below can be too short, hold a
    // repeat or name an unknown index while enough good pieces are still owned.
    for (int at = 0; at < 8; ++at) {
        auto piece = make_piece(atk(3, 20));
        owned.add(piece);
        indexes.push_back(piece->index());
    }
    logic::user::user_data::getInstance().gold_add(1000000, "");
    // A refusal has to come before any change, so each attempt checks that all eight pieces and
    // the full million gold are still there.
    const auto try_with = [&](std::vector<int> in_indexes) {
        EXPECT_FALSE(compose(in_indexes, draw_kind));
        EXPECT_EQ(owned.item_vec().size(), 8u);
        EXPECT_EQ(logic::user::user_data::getInstance().gold(), 1000000);
    };
    try_with({indexes.begin(), indexes.begin() + 6});
    // This list has seven entries but only six different pieces, so counting entries alone would
    // let it through.
    try_with({indexes[0], indexes[0], indexes[1], indexes[2], indexes[3], indexes[4], indexes[5]});
    try_with({indexes[0], indexes[1], indexes[2], indexes[3], indexes[4], indexes[5], 999});
    // The rules run without a login here: seven good pieces are refused too, with the prompt to connect.
    try_with({indexes.begin(), indexes.begin() + 7});
}

} // namespace
} // namespace packbound

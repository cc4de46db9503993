/*
 * Checks what the keeper of a floor drops as rebirth pieces and what the preview of that floor
 * promises. One util_rebirth_piece answers three questions from a floor number: make fills an
 * empty list with random pieces, get_drop_count tells how many are single or dual, and
 * make_overview_info gives the ranges they may take. The tests hold these answers against the same
 * bands of floors, so a change to a band has to show in all three. Kinds and some values are
 * random, so rolls are repeated and checked against what must hold for each outcome.
 */
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "tests/support/engine_test.h"

#include <set>

namespace packbound {
namespace {

using namespace logic::rebirth_piece;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;
using stages::infinite_bridge::util_rebirth_piece;

// These are the indexes that a piece's stat lines carry. Their rising order, ATK, DEF, HP, MP, is
// the order in which a dual piece lists its two lines.
constexpr int ATK_STAT = 0;
constexpr int DEF_STAT = 1;
constexpr int HP_STAT = 2;
constexpr int MP_STAT = 7;

class rebirth_pieces : public engine_test {
protected:
    // Each roll starts from a new list, because make refuses one that already holds something.
    std::vector<obj::reward_data> roll(int in_floor) const {
        std::vector<obj::reward_data> drop;
        EXPECT_TRUE(pieces.make(&drop, in_floor));
        return drop;
    }
    static const rebirth_piece_info& piece(const obj::reward_data& in_reward) {
        return *additional_as<rebirth_piece_info>(in_reward);
    }

    util_rebirth_piece pieces;
};

// What a floor's keeper drops: the point, the sorts of piece and the values that its single pieces may carry.
struct band_case {
    int floor;
    int point;
    // One entry per piece in drop order, so its size is also the expected number of pieces.
    std::vector<bool> is_dual;
    // For each single piece, the value of ATK or DEF and of HP that it takes.
    std::vector<std::pair<int, int>> single_values;
};

TEST_F(rebirth_pieces, each_band_of_floors_drops_its_own_count_kinds_and_values) {
    // For example, floor 200 drops two pieces worth 2 points each: first a single with 7 ATK or
    // DEF or 14 HP, then a dual. HP is twice the strength in every pair. Floors such as 200 and
    // 201 or 780 and 781 stand on both sides of a band's edge.
    const band_case cases[] = {
        {100, 1, {false}, {{2, 4}}},
        {150, 2, {false, false}, {{7, 14}, {6, 12}}},
        {121, 2, {false}, {{7, 14}}},
        {161, 2, {false, false}, {{7, 14}, {7, 14}}},
        {200, 2, {false, true}, {{7, 14}}},
        {201, 3, {false}, {{10, 20}}},
        {500, 5, {false, true}, {{22, 44}}},
        {501, 5, {false}, {{23, 46}}},
        {540, 5, {false}, {{24, 48}}},
        {541, 5, {false, false}, {{25, 50}, {23, 46}}},
        {580, 5, {false, false}, {{25, 50}, {24, 48}}},
        {600, 5, {false, true}, {{25, 50}}},
        {601, 5, {false}, {{25, 50}}},
        {641, 5, {false, false}, {{25, 50}, {25, 50}}},
        {661, 5, {false, false}, {{25, 50}, {25, 50}}},
        {700, 5, {true, true}, {}},
        {780, 5, {true, true}, {}},
        {781, 5, {true, true, true}, {}},
        {800, 5, {true, true, true}, {}},
        {881, 5, {true, true, true, true}, {}},
        {900, 5, {true, true, true, true}, {}},
        {901, 5, {true, true, true, true}, {}},
        {5000, 5, {true, true, true, true}, {}},
    };
    for (const band_case& band : cases) {
        SCOPED_TRACE(band.floor);
        // The count and order of the pieces are fixed by the floor, but the kind of a single piece
        // is drawn, so several attempts are needed to meet both the HP and the strength values.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::vector<obj::reward_data> drop = roll(band.floor);
            ASSERT_EQ(drop.size(), band.is_dual.size());
            std::size_t single = 0;
            for (std::size_t n = 0; n < drop.size(); ++n) {
                EXPECT_EQ(drop[n].type(), obj::reward_enum::TYPE_REBIRTH_PIECE);
                const rebirth_piece_info& made = piece(drop[n]);
                EXPECT_EQ(made.point(), band.point);
                EXPECT_EQ(drop[n].index(), made.type());
                EXPECT_EQ(made.type() == rebirth_piece_enum::TYPE_MULTI, band.is_dual[n]);
                // Dual pieces have no entry in single_values, so they must be skipped before the
                // index moves on; otherwise the next single would be held against the wrong pair.
                if (band.is_dual[n]) continue;
                ASSERT_EQ(made.stat_vec().size(), 1u);
                const auto [strength, hp] = band.single_values[single++];
                // On floor 541 the first single must carry 25, or 50 if it is HP, and the second
                // 23 or 46.
                EXPECT_EQ(made.stat_vec()[0].value(), made.type() == rebirth_piece_enum::TYPE_HP ? hp : strength);
                EXPECT_EQ(made.stat_vec()[0].index(), rebirth_piece_enum::convert_to_stat_index(made.type()));
            }
        }
        // The count told ahead must agree with what make really dropped: one dual and one single
        // on floor 200, three duals and no single on floor 781.
        const auto count = pieces.get_drop_count(band.floor);
        ASSERT_TRUE(count);
        const auto duals = std::count(band.is_dual.begin(), band.is_dual.end(), true);
        EXPECT_EQ(count->multi_count, duals);
        EXPECT_EQ(count->single_count, std::ssize(band.is_dual) - duals);
    }
}

TEST_F(rebirth_pieces, below_the_hundredth_floor_and_into_a_filled_list_nothing_drops) {
    std::vector<obj::reward_data> drop;
    EXPECT_FALSE(pieces.make(&drop, 99));
    EXPECT_TRUE(drop.empty());
    EXPECT_FALSE(pieces.get_drop_count(99));
    EXPECT_FALSE(pieces.make_overview_info(99));
    EXPECT_FALSE(pieces.make(nullptr, 150));

    ASSERT_TRUE(pieces.make(&drop, 150));
    // A second call on the same list is refused and leaves the two pieces of the first call as
    // they were.
    EXPECT_FALSE(pieces.make(&drop, 150));
    EXPECT_EQ(drop.size(), 2u);
}

TEST_F(rebirth_pieces, a_dual_piece_carries_two_kinds_in_stat_order_and_its_mp_equals_its_point) {
    std::set<std::pair<int, int>> pairs;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const rebirth_piece_info& dual = piece(roll(800).front());
        ASSERT_EQ(dual.stat_vec().size(), 2u);
        const auto& first = dual.stat_vec()[0];
        const auto& second = dual.stat_vec()[1];
        // A strict order rules out the same kind twice and also keeps a pair from being counted in
        // both directions below.
        EXPECT_LT(first.index(), second.index());
        pairs.insert({first.index(), second.index()});
        for (const auto& line : dual.stat_vec()) {
            if (line.index() == MP_STAT) {
                // Floor 800 gives 5 points, and MP takes that number instead of a strength value.
                EXPECT_EQ(line.value(), 5);
            }
            if (line.index() == ATK_STAT || line.index() == DEF_STAT) {
                EXPECT_TRUE(line.value() >= 23 && line.value() <= 25);
            }
            if (line.index() == HP_STAT) {
                // HP is double a strength of 23, 24 or 25, so 47 and 49 cannot occur.
                EXPECT_TRUE(line.value() == 46 || line.value() == 48 || line.value() == 50);
            }
        }
    }
    // Four kinds taken two at a time make 4 * 3 / 2 = 6 pairs, and the 300 rolls must have met
    // each of them.
    EXPECT_EQ(pairs.size(), 6u);
}

TEST_F(rebirth_pieces, the_preview_names_each_kind_once_with_its_range) {
    const auto floor_100 = pieces.make_overview_info(100);
    ASSERT_TRUE(floor_100);
    // The entries are ATK, DEF and HP, in that order, though the floor drops only one piece: the
    // preview lists what it may be.
    ASSERT_EQ(floor_100->size(), 3u);
    EXPECT_EQ((*floor_100)[0].stat_vec().front().value_min(), 2);
    EXPECT_EQ((*floor_100)[0].stat_vec().front().value_max(), 2);
    EXPECT_EQ((*floor_100)[2].stat_vec().front().value_min(), 4);

    const auto floor_150 = pieces.make_overview_info(150);
    // Two singles still give three entries, since their ranges are merged by kind: HP is 14 on the
    // first and 12 on the second, hence 12 to 14.
    ASSERT_EQ(floor_150->size(), 3u);
    EXPECT_EQ((*floor_150)[2].stat_vec().front().value_min(), 12);
    EXPECT_EQ((*floor_150)[2].stat_vec().front().value_max(), 14);

    const auto floor_200 = pieces.make_overview_info(200);
    ASSERT_EQ(floor_200->size(), 4u);
    const rebirth_piece_overview_info& dual = floor_200->back();
    EXPECT_EQ(dual.type(), rebirth_piece_enum::TYPE_MULTI);
    // A dropped dual carries two lines, but its preview lists all four kinds it may draw from,
    // with MP last and equal to the floor's 2 points.
    ASSERT_EQ(dual.stat_vec().size(), 4u);
    EXPECT_EQ(dual.stat_vec()[0].value_min(), 6);
    EXPECT_EQ(dual.stat_vec()[0].value_max(), 7);
    EXPECT_EQ(dual.stat_vec()[3].index(), MP_STAT);
    EXPECT_EQ(dual.stat_vec()[3].value_max(), 2);

    const auto floor_900 = pieces.make_overview_info(900);
    // Four duals drop here, yet they share one entry.
    ASSERT_EQ(floor_900->size(), 1u);
    EXPECT_EQ(floor_900->front().type(), rebirth_piece_enum::TYPE_MULTI);
}

// Each place's preview against its kinds and the first kind's range; the dual entry, where there is one, comes last.
TEST_F(rebirth_pieces, each_place_previews_the_ranges_its_pieces_may_take) {
    struct preview_case {
        int floor;
        std::size_t entries;
        int atk_min;
        int atk_max;
        bool has_dual;
    };
    // Floor 541 drops singles of strength 25 and 23, so its ATK range is 23 to 25. From floor 700
    // on only duals drop, and the range is then that of the dual's own ATK line.
    const preview_case cases[] = {
        {121, 3, 7, 7, false},   {161, 3, 7, 7, false},   {241, 3, 10, 12, false}, {261, 3, 11, 12, false},
        {540, 3, 24, 24, false}, {541, 3, 23, 25, false}, {580, 3, 24, 25, false}, {600, 4, 25, 25, true},
        {661, 3, 25, 25, false}, {700, 1, 23, 25, true},  {781, 1, 23, 25, true},  {5000, 1, 23, 25, true},
    };
    for (const preview_case& place : cases) {
        SCOPED_TRACE(place.floor);
        const auto entries = pieces.make_overview_info(place.floor);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), place.entries);
        const rebirth_piece_overview_info& first = entries->front();
        EXPECT_EQ(first.stat_vec().front().value_min(), place.atk_min);
        EXPECT_EQ(first.stat_vec().front().value_max(), place.atk_max);
        // With a single entry, front and back are the same one, so on floor 700 this checks the
        // entry whose range was just read.
        EXPECT_EQ(entries->back().type() == rebirth_piece_enum::TYPE_MULTI, place.has_dual);
    }
}

} // namespace
} // namespace packbound

/*
 * Checks the equipment helpers that rank grades and turn grades, types, errors and stat changes
 * into text or colours. Texts come from the shared language manager, so the fixture sets English
 * again after each test.
 */
#include "game/logic/equipment/equipment_enum.h"

#include "game/logic/lang/lang_manager.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using ee = logic::equipment::equipment_enum;

struct equipment_names : game_test {
    void TearDown() override {
        // The language manager is a singleton: a language left behind would change the texts of
        // whichever test runs next.
        lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
        game_test::TearDown();
    }
};

// Grades rank D, C, C_61, B, B_61, A, A_61; a left D loses to anything, other values outside the grades tie.
TEST_F(equipment_names, grades_compare_by_rank_and_odd_values_as_the_rules_give) {
    struct row {
        unsigned left, right, result;
    };
    // The grade numbers do not follow the rank: 4 loses to 3, while 5 beats it. Nor is the
    // comparison symmetric outside the grades: 0 against 7 goes to the right, but 7 against 0 is a
    // tie.
    const row rows[] = {{6, 2, ee::GRADE_COMPARE_RESULT_RIGHT_HIGH}, {4, 3, ee::GRADE_COMPARE_RESULT_RIGHT_HIGH},
                        {5, 3, ee::GRADE_COMPARE_RESULT_LEFT_HIGH},  {2, 6, ee::GRADE_COMPARE_RESULT_LEFT_HIGH},
                        {3, 3, ee::GRADE_COMPARE_RESULT_SAME},       {0, 7, ee::GRADE_COMPARE_RESULT_RIGHT_HIGH},
                        {1, 7, ee::GRADE_COMPARE_RESULT_SAME},       {7, 0, ee::GRADE_COMPARE_RESULT_SAME}};
    for (const row& r : rows) EXPECT_EQ(ee::grade_compare(r.left, r.right), r.result) << r.left << " vs " << r.right;
    // The total grade folds a _61 grade into its plain one, and a value outside the grades gives
    // -1.
    EXPECT_EQ(ee::get_total_grade(ee::GRADE_B_61), static_cast<int>(ee::GRADE_B));
    EXPECT_EQ(ee::get_total_grade(7), -1);
}

TEST_F(equipment_names, the_grade_word_follows_the_name_except_in_english) {
    const unsigned languages[] = {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN};
    for (const unsigned language : languages) {
        lang_manager::getInstance().set_lang(language);
        // The expected name is that of plain A although A_61 is asked for below, since both share
        // one word.
        const std::string name = lang_text(lang_enum::TXT_GRADE_A);
        ASSERT_FALSE(name.empty());
        const std::string worded =
            language == lang_enum::LANG_ENG ? name : name + " " + lang_text(lang_enum::TXT_GRADE);
        EXPECT_EQ(ee::str_grade(ee::GRADE_A_61, true), worded) << language;
        EXPECT_EQ(ee::str_grade(ee::GRADE_A_61, false), name) << language;
        EXPECT_EQ(ee::str_grade(9, true), "") << language;
    }
}

// The second accessory slot has no name, a missing piece no error text, and an unchanged stat reads as a loss.
TEST_F(equipment_names, values_without_a_text_or_a_gain_give_none) {
    EXPECT_EQ(ee::str_equipment(ee::TYPE_ACCESSORY2), "");
    EXPECT_FALSE(ee::str_equipment(ee::TYPE_ACCESSORY).empty());
    EXPECT_EQ(ee::get_error_str(ee::ERROR_CODE_NULL), "");
    EXPECT_FALSE(ee::get_error_str(ee::ERROR_CODE_MAX).empty());
    EXPECT_EQ(ee::get_diff_stat_color(0), 0xFF0000u);
    EXPECT_EQ(ee::get_diff_stat_color(0.5), 0x00FFFFu);
    EXPECT_EQ(ee::get_grade_color(ee::GRADE_A_61, true), ee::TXT_COLOR_GRADE_A_TYPE2);
    EXPECT_EQ(ee::get_stat_color(ee::GRADE_C_61), 0xFFFFFFu);
}

} // namespace
} // namespace packbound

/*
 * Turns grades, equipment types and error codes into ranks, texts and colours. The grade constants
 * do not rise with worth (GRADE_C_61 is 6, GRADE_A is 3), so the code goes through the GRADES
 * table: a row's position is the rank used for comparing, and its letter picks the name and
 * colour. Values outside the tables give an empty text or the colour of grade D.
 */
#include "game/logic/equipment/equipment_enum.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::equipment {

namespace {

using E = equipment_enum;

// Ties a grade to the plain grade whose name and colour it shares.
struct grade_row {
    unsigned grade;
    unsigned letter;
};

/// From low to high.
constexpr grade_row GRADES[] = {{E::GRADE_D, E::GRADE_D},   {E::GRADE_C, E::GRADE_C},    {E::GRADE_C_61, E::GRADE_C},
                                {E::GRADE_B, E::GRADE_B},   {E::GRADE_B_61, E::GRADE_B}, {E::GRADE_A, E::GRADE_A},
                                {E::GRADE_A_61, E::GRADE_A}};

// By letter.
constexpr int LETTER_NAMES[] = {lang_enum::TXT_GRADE_D, lang_enum::TXT_GRADE_C, lang_enum::TXT_GRADE_B,
                                lang_enum::TXT_GRADE_A};
// Indexed by letter, like LETTER_NAMES, which works because GRADE_D to GRADE_A are 0 to 3.
constexpr std::uint32_t LETTER_COLORS[] = {E::TXT_COLOR_GRADE_D, E::TXT_COLOR_GRADE_C, E::TXT_COLOR_GRADE_B,
                                           E::TXT_COLOR_GRADE_A};

constexpr std::uint32_t COLOR_RARE_STAT = 0x07D48E;
constexpr std::uint32_t COLOR_BETTER = 0x00FFFF;
constexpr std::uint32_t COLOR_NOT_BETTER = 0xFF0000;

/// The grade's place from low (0) to high (6), or -1 for a value that is no grade.
int grade_rank(unsigned in_grade) {
    for (int rank = 0; rank < std::ssize(GRADES); ++rank)
        if (GRADES[rank].grade == in_grade) return rank;
    return -1;
}

} // namespace

// Compares ranks, not constants: GRADE_A (3) against GRADE_C_61 (6) is rank 5 against rank 2, so
// the left is higher.
unsigned equipment_enum::grade_compare(unsigned in_left, unsigned in_right) {
    if (in_left == in_right) return GRADE_COMPARE_RESULT_SAME;
    if (in_left == GRADE_D) return GRADE_COMPARE_RESULT_RIGHT_HIGH;
    const int left = grade_rank(in_left);
    const int right = grade_rank(in_right);
    if (left < 0 || right < 0) return GRADE_COMPARE_RESULT_SAME;
    return left > right ? GRADE_COMPARE_RESULT_LEFT_HIGH : GRADE_COMPARE_RESULT_RIGHT_HIGH;
}

// GRADE_A_61 (5) has rank 6, whose row gives the letter GRADE_A (3).
int equipment_enum::get_total_grade(unsigned in_grade) {
    const int rank = grade_rank(in_grade);
    return rank < 0 ? -1 : static_cast<int>(GRADES[rank].letter);
}

std::string equipment_enum::str_grade(unsigned in_grade, bool in_add_grade_word) {
    const int letter = get_total_grade(in_grade);
    if (letter < 0) return {};
    const std::string name = lang_text(LETTER_NAMES[letter]);
    // English shows the letter's name alone, even when the grade word is asked for.
    if (!in_add_grade_word || lang_manager::getInstance().lang_type() == lang_enum::LANG_ENG)
        return fill_text("{0}", name);
    return fill_text("{0} {1}", name, lang_text(lang_enum::TXT_GRADE));
}

std::string equipment_enum::str_equipment(unsigned in_type) {
    switch (in_type) {
    case TYPE_ALL: return lang_text(lang_enum::TXT_EQUIPMENT_ALL);
    case TYPE_WEAPON: return lang_text(lang_enum::TXT_WEAPON);
    case TYPE_SHIELD: return lang_text(lang_enum::TXT_SHIELD);
    case TYPE_ACCESSORY: return lang_text(lang_enum::TXT_RING);
    case TYPE_ARMOR: return lang_text(lang_enum::TXT_ARMOR);
    default: return {};
    }
}

std::string equipment_enum::get_error_str(int in_code) {
    switch (in_code) {
    case ERROR_CODE_MAX: return lang_text(lang_enum::TXT_EQUIPMENT_MAX);
    case ERROR_CODE_EQUIPPED: return lang_text(lang_enum::TXT_EQUIPMENT_EQUIPPED);
    case ERROR_CODE_LOCK: return lang_text(lang_enum::TXT_EQUIPMENT_LOCK);
    default: return {};
    }
}

std::uint32_t equipment_enum::get_grade_color(unsigned in_grade, bool in_second_style) {
    const int letter = get_total_grade(in_grade);
    // The second style changes only letter A, which covers GRADE_A and GRADE_A_61.
    if (letter == static_cast<int>(GRADE_A) && in_second_style) return TXT_COLOR_GRADE_A_TYPE2;
    return letter < 0 ? TXT_COLOR_GRADE_D : LETTER_COLORS[letter];
}

std::uint32_t equipment_enum::get_stat_color(unsigned in_grade) {
    // The -1 of an unknown grade lies below GRADE_B, so it gets the plain colour.
    return get_total_grade(in_grade) >= static_cast<int>(GRADE_B) ? COLOR_RARE_STAT : TXT_COLOR_GRADE_D;
}

std::uint32_t equipment_enum::get_diff_stat_color(double in_difference) {
    // A difference of exactly 0 counts as not better.
    return in_difference > 0 ? COLOR_BETTER : COLOR_NOT_BETTER;
}

} // namespace packbound::logic::equipment

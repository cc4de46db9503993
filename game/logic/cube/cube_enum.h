#pragma once

#include <string_view>

namespace packbound::logic::cube {

/// The cubes' vocabulary: grades, pick odds and the rows that other code names.
struct cube_enum {

    // Grades; the same numbers name the pick kinds and the cube cards.
    static constexpr int GRADE_NORMAL = 0;
    static constexpr int GRADE_NORMAL_51 = 1;
    static constexpr int GRADE_A_51 = 2;

    static constexpr int PICK_FIX_GRADE_A_COUNT = 6;
    static constexpr double PICK_NORMAL_PROB_GRADE_A_51 = 0.02;
    static constexpr double PICK_NORMAL_PROB_GRADE_NORMAL_51 = 0.2;
    static constexpr double PICK_NORMAL_51_PROB_GRADE_A_51 = 0.15;

    static constexpr int INDEX_SKELETON_MASTER_GRADE_A_51 = 29;
    static constexpr int INDEX_TIME_MASTER_GRADE_A_51 = 14;
    static constexpr int INDEX_LUNA_GRADE_A_51 = 50;
    static constexpr int INDEX_DNESS_GRADE_A_51 = 65;
    static constexpr int INDEX_ARINA_GRADE_A_51 = 11;
    static constexpr int INDEX_DARK_VARID_GRADE_A_51 = 32;

    /// 0 when the grades are equal, 1 when the left one is higher, 2 when the right one is.
    static constexpr int grade_compare(int in_left, int in_right);

    /// The texture that the cube-pick decoration shows for a grade.
    static constexpr std::string_view get_deco_tex_name(int in_grade);
};

/// Whether a value is one of the three grades.
constexpr bool is_cube_grade(int in_grade) {
    return in_grade >= cube_enum::GRADE_NORMAL && in_grade <= cube_enum::GRADE_A_51;
}

constexpr int cube_enum::grade_compare(int in_left, int in_right) {
    if (in_left == in_right) return 0;
    if (in_left == GRADE_NORMAL) return 2;
    if (!is_cube_grade(in_left) || !is_cube_grade(in_right)) return 0;
    return in_left > in_right ? 1 : 2;
}

constexpr std::string_view cube_enum::get_deco_tex_name(int in_grade) {
    constexpr std::string_view NAMES[] = {"normal", "normal_51", "grade_a_51"};
    return is_cube_grade(in_grade) ? NAMES[in_grade] : "";
}

} // namespace packbound::logic::cube

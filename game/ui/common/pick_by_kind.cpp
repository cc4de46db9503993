/*
 * Turns a grade into a call of the matching pick method on the equipment or cube manager. Each
 * public function hands pick_by_grade a table of grades and member function pointers, along with
 * the arguments for the pick. The helper scans the table, calls the pick it finds and passes the
 * manager's code back unchanged. No state is kept here, so a new grade needs just a new row.
 */
#include "game/ui/common/pick_by_kind.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_manager.h"

#include <initializer_list>

namespace packbound::ui {
namespace {

/// One grade and the manager's pick for it.
template <class Grade, class Pick> struct grade_pick {
    Grade grade;
    // A pointer to a member of the manager. The rows of one table share this type, so picks with
    // different parameters need separate tables.
    Pick pick;
};

/// Calls the pick listed for the grade; a grade with none is refused as a pick that does not exist.
template <class Manager, class Grade, class Pick, class... Args>
int pick_by_grade(Grade in_grade, std::initializer_list<grade_pick<Grade, Pick>> in_picks, Args... in_args) {
    // The first matching row wins, so a second row for the same grade would not be reached.
    // Manager has to be named by the caller, while Grade must come out the same from in_grade and
    // from the rows.
    for (const auto& row : in_picks)
        if (row.grade == in_grade) return (Manager::getInstance().*row.pick)(in_args...);
    // The manager is not touched on this path, as getInstance is called for a matching row alone.
    return enums::BUY_FAIL_REASON_NOT_EXIST;
}

using equipment = logic::equipment::equipment_manager;
using equipment_enum = logic::equipment::equipment_enum;
using cube = logic::cube::cube_manager;
using cube_enum = logic::cube::cube_enum;
using equipment_paid = grade_pick<unsigned, int (equipment::*)(unsigned)>;
using equipment_free = grade_pick<unsigned, int (equipment::*)(unsigned, bool)>;
using cube_paid = grade_pick<int, int (cube::*)()>;
using cube_free = grade_pick<int, int (cube::*)(bool)>;

} // namespace

// GRADE_TYPE_PREMIUM passes the first row and calls pick_premium(in_type), while GRADE_TYPE_A has
// no paid row and is refused.
int pick_equipment_paid(unsigned in_grade_type, unsigned in_type) {
    return pick_by_grade<equipment>(
        in_grade_type,
        {equipment_paid{equipment_enum::GRADE_TYPE_NORMAL, &equipment::pick_normal},
         equipment_paid{equipment_enum::GRADE_TYPE_PREMIUM, &equipment::pick_premium},
         equipment_paid{equipment_enum::GRADE_TYPE_PREMIUM_61, &equipment::pick_premium_61}},
        in_type);
}

// The A, B, top 10 and top 20 grades have rows here but not in the paid table. in_use_card reaches
// the manager as given.
int pick_equipment_with_card(unsigned in_grade_type, unsigned in_type, bool in_use_card) {
    return pick_by_grade<equipment>(
        in_grade_type,
        {equipment_free{equipment_enum::GRADE_TYPE_NORMAL, &equipment::pick_normal_free},
         equipment_free{equipment_enum::GRADE_TYPE_PREMIUM, &equipment::pick_premium_free},
         equipment_free{equipment_enum::GRADE_TYPE_PREMIUM_61, &equipment::pick_premium_61_free},
         equipment_free{equipment_enum::GRADE_TYPE_A, &equipment::pick_grade_a_free},
         equipment_free{equipment_enum::GRADE_TYPE_A_61, &equipment::pick_grade_a_61_free},
         equipment_free{equipment_enum::GRADE_TYPE_B, &equipment::pick_grade_b_free},
         equipment_free{equipment_enum::GRADE_TYPE_B_61, &equipment::pick_grade_b_61_free},
         equipment_free{equipment_enum::GRADE_TYPE_TOP10, &equipment::pick_top10_free},
         equipment_free{equipment_enum::GRADE_TYPE_TOP20, &equipment::pick_top20_free}},
        in_type, in_use_card);
}

// Cube picks have no type, so the argument pack is empty and the method is called with no
// arguments.
int pick_cube_paid(int in_grade_type) {
    return pick_by_grade<cube>(in_grade_type, {cube_paid{cube_enum::GRADE_NORMAL, &cube::pick_normal},
                                               cube_paid{cube_enum::GRADE_NORMAL_51, &cube::pick_normal_51},
                                               cube_paid{cube_enum::GRADE_A_51, &cube::pick_grade_a_51}});
}

// Lists the same three grades as the paid cube picks, with in_use_card as the sole argument.
int pick_cube_with_card(int in_grade_type, bool in_use_card) {
    return pick_by_grade<cube>(in_grade_type,
                               {cube_free{cube_enum::GRADE_NORMAL, &cube::pick_normal_free},
                                cube_free{cube_enum::GRADE_NORMAL_51, &cube::pick_normal_51_free},
                                cube_free{cube_enum::GRADE_A_51, &cube::pick_grade_a_51_free}},
                               in_use_card);
}

} // namespace packbound::ui

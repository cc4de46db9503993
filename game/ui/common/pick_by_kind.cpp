#include "game/ui/common/pick_by_kind.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_manager.h"

namespace packbound::ui {

int pick_equipment_paid(unsigned in_grade_type, unsigned in_type) {
    logic::equipment::equipment_manager& picks = logic::equipment::equipment_manager::getInstance();
    switch (in_grade_type) {
    case logic::equipment::equipment_enum::GRADE_TYPE_NORMAL: return picks.pick_normal(in_type);
    case logic::equipment::equipment_enum::GRADE_TYPE_PREMIUM: return picks.pick_premium(in_type);
    case logic::equipment::equipment_enum::GRADE_TYPE_PREMIUM_61: return picks.pick_premium_61(in_type);
    default: return enums::BUY_FAIL_REASON_NOT_EXIST;
    }
}

int pick_equipment_with_card(unsigned in_grade_type, unsigned in_type, bool in_use_card) {
    logic::equipment::equipment_manager& picks = logic::equipment::equipment_manager::getInstance();
    switch (in_grade_type) {
    case logic::equipment::equipment_enum::GRADE_TYPE_NORMAL: return picks.pick_normal_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_PREMIUM: return picks.pick_premium_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_PREMIUM_61:
        return picks.pick_premium_61_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_A: return picks.pick_grade_a_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_A_61: return picks.pick_grade_a_61_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_B: return picks.pick_grade_b_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_B_61: return picks.pick_grade_b_61_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_TOP10: return picks.pick_top10_free(in_type, in_use_card);
    case logic::equipment::equipment_enum::GRADE_TYPE_TOP20: return picks.pick_top20_free(in_type, in_use_card);
    default: return enums::BUY_FAIL_REASON_NOT_EXIST;
    }
}

int pick_cube_paid(int in_grade_type) {
    logic::cube::cube_manager& picks = logic::cube::cube_manager::getInstance();
    switch (in_grade_type) {
    case logic::cube::cube_enum::GRADE_NORMAL: return picks.pick_normal();
    case logic::cube::cube_enum::GRADE_NORMAL_51: return picks.pick_normal_51();
    case logic::cube::cube_enum::GRADE_A_51: return picks.pick_grade_a_51();
    default: return enums::BUY_FAIL_REASON_NOT_EXIST;
    }
}

int pick_cube_with_card(int in_grade_type, bool in_use_card) {
    logic::cube::cube_manager& picks = logic::cube::cube_manager::getInstance();
    switch (in_grade_type) {
    case logic::cube::cube_enum::GRADE_NORMAL: return picks.pick_normal_free(in_use_card);
    case logic::cube::cube_enum::GRADE_NORMAL_51: return picks.pick_normal_51_free(in_use_card);
    case logic::cube::cube_enum::GRADE_A_51: return picks.pick_grade_a_51_free(in_use_card);
    default: return enums::BUY_FAIL_REASON_NOT_EXIST;
    }
}

} // namespace packbound::ui

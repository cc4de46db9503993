#pragma once

namespace packbound::ui {

// The picks named by their kind, for the screens that offer a pick of any kind: the shop's rows and the offer of the
// same pick again after a result. Each calls the facade's pick of that kind and answers its code, or
// BUY_FAIL_REASON_NOT_EXIST for a kind without such a pick.

/// A paid equipment pick (equipment_enum::GRADE_TYPE_*).
int pick_equipment_paid(unsigned in_grade_type, unsigned in_type);
/// An equipment pick for a card of its kind, or for nothing.
int pick_equipment_with_card(unsigned in_grade_type, unsigned in_type, bool in_use_card);
/// A paid cube pick (cube_enum::GRADE_*).
int pick_cube_paid(int in_grade_type);
/// A cube pick for a cube card of its grade, or for nothing.
int pick_cube_with_card(int in_grade_type, bool in_use_card);

} // namespace packbound::ui

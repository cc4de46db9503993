#include "game/ui/popups/pick/pick_confirm.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr engine::rect NOTE_BOX{20, 226, 330, 56};
constexpr theme::text_style NOTE_STYLE{22, theme::TEXT_GOOD};

} // namespace

void pick_confirm_base::init_contents() {
    message_panel::init_contents();
    // The lines under the question are built before the buttons, which are drawn over them.
    init_notes();
    add_button("btn_ok", lang_text(lang_enum::TXT_CONFIRM), {this, &pick_confirm_base::on_confirm});
    add_close_button({this, &pick_confirm_base::onClose});
    complete_init();
}

engine::ref<engine::text_field> pick_confirm_base::add_note_line() {
    return engine::ref<engine::text_field>(kit::add_text(group_, NOTE_BOX, "", NOTE_STYLE));
}

void pick_confirm_base::show_question(std::string_view in_question) {
    remove_click_event();
    set_message(in_question);
}

void pick_confirm_base::confirm_with(const engine::callback<>& in_callback) {
    // The back key closes the question without an answer, and its confirm button still answers while it fades.
    if (did_click_) return;
    // The pick opens its result while this question fades; the showing is answered after the callback.
    if (in_callback) in_callback();
    claim_click(*this);
    play_click();
    hide();
}

void pick_confirm_base::onClose() {
    if (!claim_click(*this)) return;
    play_click();
    hide();
}

template <> bool pick_confirm<equipment_pick_premium_arg>::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    show_texts(lang_text(lang_enum::EQUIPMENT_PICK_CONFIRM),
               logic::equipment::equipment_fix_grade_info_manager::getInstance().str_desc(arg_.grade_type,
                                                                                          arg_.equipment_type));
    return true;
}

template <> bool pick_confirm<equipment_pick_premium_free_arg>::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    show_texts(lang_text(lang_enum::EQUIPMENT_CARD_USE_CONFIRM), lang_text(lang_enum::EQUIPMENT_CARD_FIX));
    return true;
}

template <> bool pick_confirm<cube_pick_confirm_arg>::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    show_texts(lang_text(lang_enum::CUBE_PICK_CONFIRM),
               logic::cube::cube_fix_grade_info_manager::getInstance().str_desc(arg_.grade_type));
    return true;
}

} // namespace packbound::ui::popups

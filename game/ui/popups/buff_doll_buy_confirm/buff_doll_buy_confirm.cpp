#include "game/ui/popups/buff_doll_buy_confirm/buff_doll_buy_confirm.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/obj/item/logic/item_enum.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

// The doll's question is a size larger and centred above two small help lines, the second of which may wrap.
constexpr engine::rect DOLL_QUESTION_BOX{10, 40, 350, 190};
constexpr double DOLL_QUESTION_SIZE = 30;
constexpr engine::rect DOLL_HELP_BOX{20, 240, 330, 24};
constexpr engine::rect DOLL_HELP_WRAP_BOX{20, 268, 330, 48};
constexpr theme::text_style DOLL_HELP_STYLE{18, theme::TEXT_GOOD};

} // namespace

buff_doll_buy_confirm::buff_doll_buy_confirm() : popup_taking(DOLL_QUESTION_BOX, DOLL_QUESTION_SIZE) {}

void buff_doll_buy_confirm::set_arg(const buff_doll_buy_confirm_arg& in_arg) {
    item_index_ = in_arg.item_index;
    callback_ = in_arg.callback;
}

void buff_doll_buy_confirm::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void buff_doll_buy_confirm::on_dispose() {
    // The widgets go first, then the doll and the answer are forgotten.
    popup_taking::on_dispose();
    item_index_ = -1;
    callback_ = {};
}

void buff_doll_buy_confirm::init_notes() {
    kit::add_text(group_, DOLL_HELP_BOX, lang_text(lang_enum::BUFF_DOLL_DESC1), DOLL_HELP_STYLE)->set_word_wrap(false);
    kit::add_text(group_, DOLL_HELP_WRAP_BOX, lang_text(lang_enum::BUFF_DOLL_DESC2), DOLL_HELP_STYLE,
                  text_align_enum::CENTER, text_align_enum::TOP);
}

bool buff_doll_buy_confirm::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    show_question(lang_text(lang_enum::SKILL_BUY_CONFIRM, obj::item_enum::get_buff_doll_normal_name(item_index_)));
    return true;
}

} // namespace packbound::ui::popups

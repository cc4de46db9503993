#include "game/obj/unit/ui/bubble_msg_effect.h"

namespace packbound::obj {

void bubble_msg_effect::init() {
    hide();
    setup();
}

bool bubble_msg_effect::show_type(int in_type) {
    if (!is_loaded()) return false;
    type_ = in_type;
    set_texture("icon", in_type == TYPE_SURPRISE ? "icon_point" : "icon_question");
    show("surprise");
    return true;
}

void bubble_msg_effect::onCompleteAni(const std::string&) {
    switch (type_) {
    case TYPE_ALL: show_type(TYPE_SURPRISE); break;
    case TYPE_QUESTION: show_type(TYPE_QUESTION); break;
    default: hide();
    }
}

} // namespace packbound::obj

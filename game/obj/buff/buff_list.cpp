#include "game/obj/buff/buff_list.h"

#include "engine/vexel/text_field.h"
#include "game/common_lib/font/font_finder.h"
#include "game/obj/buff/logic/data/local_data.h"

namespace packbound::obj {
namespace {

constexpr engine::rect SLOW_TEXT_BOX{-15, 0, 100, 60};
constexpr double SLOW_TEXT_SIZE = 20;
constexpr std::uint32_t SLOW_TEXT_COLOR = 0x00FF00;

engine::ref<engine::text_field> make_time_slow_text() {
    const engine::text_format format{.font = font_finder::bitmap_number_bold_font(),
                                     .size = SLOW_TEXT_SIZE,
                                     .color = SLOW_TEXT_COLOR,
                                     .halign = engine::text_align::center};
    auto text = engine::make<engine::text_field>(SLOW_TEXT_BOX.width, SLOW_TEXT_BOX.height, "-50%", format);
    text->set_position(SLOW_TEXT_BOX.x, SLOW_TEXT_BOX.y);
    return text;
}

} // namespace

buff_abstract::buff_abstract(const buff_data& in_data) : decoration(in_data.file_path()), type_(in_data.index) {}

void buff_abstract::init() {
    appear();
    setup();
}

void buff_abstract::init_contents() {
    if (type_ == buff_enum::TYPE_TIME_SLOW) add_child(make_time_slow_text());
}

bool buff_abstract::hide_ani() {
    if (ani_name() == buff_enum::ANI_NAME_HIDE || start_ani(buff_enum::ANI_NAME_HIDE)) return true;
    dispose();
    return false;
}

bool buff_abstract::hurt_ani() {
    return ani_name() == buff_enum::ANI_NAME_NORMAL && start_ani(buff_enum::ANI_NAME_DAMAGED);
}

void buff_abstract::onCompleteAni(const std::string& in_name) {
    if (in_name == buff_enum::ANI_NAME_HIDE)
        dispose();
    else
        start_ani(buff_enum::ANI_NAME_NORMAL);
}

bool buff_list::show_buff(int in_type) {
    if (buff_abstract* shown = get_buff(in_type)) {
        shown->appear();
        return true;
    }
    const buff_data* look = buff_table::getInstance().get_data_using_index(in_type);
    if (!look || look->show_position == buff_enum::SHOW_POS_NEVER) return false;

    const double above = (parent() ? parent()->height() : 0) + look->height;
    const double rise = look->show_position == buff_enum::SHOW_POS_TOP ? above : above * 0.5;
    add_child(engine::make<buff_abstract>(*look))
        ->set_position(-look->width * 0.5 - look->offset_x, -rise - look->offset_y);
    return true;
}

bool buff_list::hide_buff(int in_type) {
    buff_abstract* shown = get_buff(in_type);
    if (shown) shown->hide_ani();
    return shown != nullptr;
}

buff_abstract* buff_list::get_buff(int in_type) const {
    for (engine::display_object* child : children()) {
        if (auto* icon = static_cast<buff_abstract*>(child); icon->type() == in_type) return icon;
    }
    return nullptr;
}

} // namespace packbound::obj

#include "game/contents/character_manage/widgets.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::character_manage {
namespace {

/// The size of the box that the selection skeleton is drawn around.
constexpr double MARK_SIZE = 112;
constexpr double TAB_GAP = 4;
constexpr engine::rect TAB_GRID{28, 31, 16, 2};
constexpr theme::color TXT_COLOR_SELECT = 0x07DEE6;
constexpr engine::rect GROUND_GRID{28, 28, 16, 104};
constexpr double EMBLEM_SIZE = 88;
constexpr double HINT_HEIGHT = 64;

class tab_btn : public tab_btn_abstract {
public:
    tab_btn(const tab_entry& in_entry, const engine::texture_atlas* in_atlas, const engine::rect& in_box)
        : tab_btn_abstract(in_entry.type, TXT_COLOR_SELECT, theme::BLACK) {
        const engine::rect face{0, 0, in_box.width, in_box.height};
        set_position(in_box.x, in_box.y);
        txt_ = kit::add_text(nullptr, text_button::face_of(face.width, face.height), in_entry.label,
                             theme::BODY.sized(theme::SIZE_TAB));
        engine::texture* const normal = in_atlas->get_texture("tab");
        btn_ = ui_util::init_scale9_btn(this, normal, normal, in_atlas->get_texture("tab_select"),
                                        {this, &tab_btn::onClick}, face, TAB_GRID, txt_);
    }
};

} // namespace

select_mark::select_mark(const engine::rect& in_box) : box_(in_box) { set_touchable(false); }

void select_mark::set_selected(bool in_selected) {
    if (in_selected && !deco_) {
        deco_ = deco_util::init_deco(this, "kinemo/inventory/inventory_select", 0, 0);
        deco_->set_rect_info(box_.center().x, box_.center().y, box_.width / MARK_SIZE, box_.height / MARK_SIZE);
    }
    if (deco_ && deco_->visible() != in_selected) deco_->set_shown(in_selected);
}

tab_list_abstract* add_tab_bar(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                               const engine::rect& in_box, const std::vector<tab_entry>& in_tabs,
                               engine::callback<int> in_on_select) {
    tab_list_abstract* const bar = in_parent->add_child(engine::make<tab_list_abstract>());
    const int count = static_cast<int>(in_tabs.size());
    for (int at = 0; at < count; ++at)
        bar->add_tab(engine::make<tab_btn>(in_tabs[at], in_atlas, kit::column(in_box, at, count, TAB_GAP)));
    bar->add_event_listener(tab_enum::EVENT_SELECT, std::move(in_on_select));
    return bar;
}

scale9_image* add_info_ground(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                              const engine::rect& in_box) {
    return ui_util::init_scale9_img(in_parent, in_atlas->get_texture("info_bg"), in_box, GROUND_GRID);
}

engine::sprite* add_hint(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                         const engine::rect& in_box, std::string_view in_emblem, std::string_view in_text) {
    engine::sprite* const hint = ui_util::init_sprite(in_parent);
    kit::add_surface(hint, kit::surface::inset, in_box);
    engine::rect room = kit::centered(in_box, in_box.width - 2 * theme::MARGIN, EMBLEM_SIZE + HINT_HEIGHT);
    kit::add_icon(hint, kit::take_top(room, EMBLEM_SIZE, 0), in_atlas->get_texture(in_emblem));
    kit::add_text(hint, room, in_text, theme::CAPTION_LIGHT);
    return hint;
}

engine::image* add_touch_area(engine::container* in_parent, const engine::rect& in_box, engine::callback<> in_on_tap) {
    engine::image* const area = ui_util::init_rect(in_parent, in_box, theme::BLACK, 0, true);
    ui_util::on_tap(area, std::move(in_on_tap));
    return area;
}

} // namespace packbound::contents::character_manage

#include "game/contents/blacksmith/equipment_picker.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::contents::blacksmith {
namespace {

constexpr double DESC_WIDTH = 615;
constexpr double DESC_LINE_HEIGHT = 32;
constexpr double DESC_SIZE = 20;
/// The game's colour for instructions, which is dark enough for paper.
constexpr theme::color DESC_COLOR = 0x0F9785;
/// The choice's face reaches past its cell, its caption under the mark on it in the colour of the rules.
const forge_grid::action_look SELECT_LOOK{
    .frame = "btn_select",
    .place = {-10, -11},
    .label = {.box = {19, 30, 86, 60}, .size = 18, .color = DESC_COLOR},
    .caption_valign = text_align_enum::CENTER,
};
/// Reaching out over the panel's corner, as the close button does over the other.
constexpr engine::point CORNER_ICON_PLACE{-18, -30};

} // namespace

engine::text_field* add_desc_line(engine::container* in_block, double in_y, const std::string& in_text) {
    engine::text_field* const line =
        kit::add_text(in_block, {0, in_y, DESC_WIDTH, DESC_LINE_HEIGHT}, in_text,
                      theme::BODY.sized(DESC_SIZE).colored(DESC_COLOR), text_align_enum::LEFT);
    line->set_font(font_finder::title_font_vexel());
    return line;
}

engine::image* add_corner_icon(engine::container* in_group, const engine::texture_atlas* in_atlas) {
    return ui_util::init_img(in_group, in_atlas, "icon", CORNER_ICON_PLACE.x, CORNER_ICON_PLACE.y);
}

equipment_picker::equipment_picker(engine::texture_atlas* in_atlas, picker_look in_look, bool in_has_prev)
    : atlas_(in_atlas), look_(std::move(in_look)), has_prev_(in_has_prev) {}

void equipment_picker::init() {
    // The picker lies over the panels of its screen, which stay beneath it and out of play while it is open.
    if (!look_.background.empty())
        if (engine::image* const ground = ui_util::init_img(this, atlas_, look_.background, 0, 0, -1, true))
            ground->set_dimming(true);
    desc_ = ui_util::init_sprite(this, look_.desc_place.x, look_.desc_place.y);
}

void equipment_picker::show() {
    set_visible(true);
    refresh_scroll_rects(this);
}

bool equipment_picker::init_list() {
    if (grid_) return false;
    grid_ = make_list(atlas_, look_.viewport);
    list_obj_ = add_child(grid_->make_holder());
    add_child(grid_);
    grid_->set_hands_none(has_prev_);
    grid_->add_event_listener(forge_grid::EVENT_SELECT, this, &equipment_picker::select);
    grid_->add_event_listener(forge_grid::EVENT_SELECT_OK, this,
                              [this](equipment_info* in_piece) { dispatch_event(EVENT_SELECT_OK, in_piece); });
    return true;
}

engine::ref<forge_grid> equipment_picker::make_list(engine::texture_atlas* in_atlas, const engine::rect& in_viewport) {
    return engine::make<forge_grid>(in_atlas, in_viewport, SELECT_LOOK, false, true);
}

const forge_grid::action_look& equipment_picker::select_look() { return SELECT_LOOK; }

void equipment_picker::set_desc(const std::vector<std::string>& in_desc, double in_line_pitch) {
    desc_->remove_children(true);
    for (int line = 0; line < std::ssize(in_desc); ++line) add_desc_line(desc_, line * in_line_pitch, in_desc[line]);
}

bool equipment_picker::refresh(std::vector<equipment_info*> in_offer, equipment_info* in_current) {
    if (!grid_) return false;
    grid_->make(in_offer, in_current);
    return true;
}

void equipment_picker::select(equipment_info* in_piece) {
    // The grid has highlighted it already; a touch on the highlighted piece does not come here.
    if (!in_piece) return;
    dispatch_event(EVENT_SELECT, in_piece);
}

} // namespace packbound::contents::blacksmith

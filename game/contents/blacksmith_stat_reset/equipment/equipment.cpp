/*
 * Shows the rules and drives the grid of pieces for the stat reset. A refresh wraps the wanted
 * piece in a request and passes it to the grid with the atlas. The grid then hands a gathering
 * step to the shared cell builder, and that step drops the old highlight, remembers the wanted
 * piece and fetches the offer.
 */
#include "game/contents/blacksmith_stat_reset/equipment/equipment.h"

#include "game/common_lib/font/font_finder.h"
#include "game/contents/blacksmith/equipment_offer.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {
namespace {

constexpr engine::point HELP_PLACE{29, 19};
// The rules: one block of lines in the game's colour for instructions, a line every 34.
constexpr double HELP_PITCH = 34;
constexpr double HELP_SIZE = 20;
constexpr double HELP_WIDTH = 615;
// The block has to end above the grid: the third line starts at 19 + 2 * 34 = 87 and its 32 end at
// 119, while the grid's area begins at 125.
constexpr double HELP_LINE_HEIGHT = 32;
constexpr theme::color HELP_COLOR = 0x0F9785;

} // namespace

equipment::equipment(engine::texture_atlas* in_atlas) : equipment_picker_of(in_atlas) {
    txt_help_ = add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), HELP_SIZE, HELP_COLOR,
                                                      HELP_WIDTH, HELP_LINE_HEIGHT, HELP_PITCH, text_align_enum::LEFT));
    txt_help_->set_position(HELP_PLACE.x, HELP_PLACE.y);
    for (const int line : {lang_enum::STAT_RESET_HELP4, lang_enum::STAT_RESET_HELP5, lang_enum::STAT_RESET_HELP6})
        txt_help_->add(lang_text(line));
}

void equipment::on_dispose() {
    txt_help_ = kit::clear(txt_help_);
    // The listeners go first, while the reference still leads to the grid.
    if (list_obj_) list_obj_->remove_event_listeners(this);
    list_obj_ = kit::clear(list_obj_);
    atlas_.reset();
    engine::sprite::on_dispose();
}

bool equipment::refresh(equipment_info* in_equipment_info) {
    // The answer is true here as well, so a caller can't tell from it whether the grid was filled.
    if (!list_obj_ || !atlas_) return true;
    // The request lives only as long as this call and the grid gets its address, so it must be
    // read before make returns.
    const list::pick_request request{.equipment_info = in_equipment_info};
    list_obj_->make(atlas_, &request);
    return true;
}

} // namespace packbound::contents::blacksmith_stat_reset::equipment

namespace packbound::contents::blacksmith_stat_reset::equipment::list {

bool list::make(const engine::texture_atlas* in_atlas, const pick_request* in_request) {
    if (!in_atlas || !in_request) {
        reset();
        return false;
    }
    // The offer is gathered once the grid stands reset and has forgotten its highlight.
    const auto gather = [this, in_request] {
        select_item_.reset();
        current_slot_equipment_info_ = in_request->equipment_info;
        return get_equipment_info_vec(current_slot_equipment_info_);
    };
    blacksmith::make_forge_cells(*this, in_atlas, gather, {}, [this] { forge_cells_made(*this); });
    return true;
}

std::vector<equipment_info*> list::get_equipment_info_vec(const equipment_info* in_current) {
    return blacksmith::equipment_offer::stat_reset(in_current);
}

} // namespace packbound::contents::blacksmith_stat_reset::equipment::list

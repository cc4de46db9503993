/*
 * Runs the screen for breaking pieces down, with `select_info_vec_` as its record of what is
 * picked. Cells and the disassemble button speak through events on the game manager; the handlers
 * change the selection and pass a plain copy of it to the grid panel and the list of picks. A
 * confirmed disassembly sends inventory indexes to the blacksmith manager, whose result event
 * empties the selection, rebuilds both panels and may open the result page. The listeners live
 * from `show` to `onHide`.
 */
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"

#include <algorithm>
#include <utility>

#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/contents/blacksmith_disassemble/overview/overview.h"
#include "game/contents/blacksmith_disassemble/result/result.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

using logic::blacksmith::blacksmith_manager;

/// One panel in two pictures: the picked pieces above, the grid below.
constexpr engine::point GROUP_SIZE{667, 825};
constexpr double GRID_PANEL_Y = 328;
constexpr engine::point CLOSE_PLACE{607, -28};

} // namespace

blacksmith_disassemble::blacksmith_disassemble() : panel_popup(true, true, 0.01) {}
// Defined here, where the panels' full types are included; the header only declares them.
blacksmith_disassemble::~blacksmith_disassemble() = default;

void blacksmith_disassemble::init_contents() {
    init_group();
    // Nearly invisible, it gives the screen its size and keeps touches off what lies beside it.
    img_bg_ = kit::init_rect(group_, {0, 0, GROUP_SIZE.x, GROUP_SIZE.y}, theme::BLACK, 0.01, true);
    img_bg_top_ = ui_util::init_img(group_, atlas_, "bg_top");
    img_bg_btm_ = ui_util::init_img(group_, atlas_, "bg_btm", 0, GRID_PANEL_Y);
    img_icon_ = blacksmith::add_corner_icon(group_, atlas_.get());
    btn_close_ = add_close_button(embed_image_common_name::btn_close3, CLOSE_PLACE);
    select_info_vec_.clear();
    complete_init();

    // Each list is made once its panel stands at its place; the result page lies above both.
    overview_ = group_->add_child(engine::make<overview::overview>(atlas_.get()));
    overview_->init_list();
    equipment_ = group_->add_child(engine::make<equipment::equipment>());
    equipment_->set_position(0, GRID_PANEL_Y);
    equipment_->init_list();
    result_ = group_->add_child(engine::make<result::result>(atlas_.get()));
    result_->hide();
}

bool blacksmith_disassemble::show(popup_arg in_arg) {
    // When the base refuses, neither the panels nor the listeners are touched.
    if (!panel_popup::show(in_arg)) return false;
    // A new screen starts with nothing picked; one shown again during its fade out keeps its picks and its result.
    set_info();
    // Showing the screen again before it has hidden must not register the handlers a second time.
    if (!std::exchange(did_add_event_, true)) {
        game_manager& events = game_manager::getInstance();
        events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_SELECT, this, &blacksmith_disassemble::onSelect);
        events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL, this, &blacksmith_disassemble::onSelectAll);
        events.add_event_listener(EVENT_BLACKSMITH_DISASSEMBLE_DISASSEMBLE, this,
                                  &blacksmith_disassemble::onDisassemble);
        blacksmith_manager::getInstance().add_event_listener(blacksmith_manager::EVENT_DISASSEMBLE_RESULT, this,
                                                             &blacksmith_disassemble::onDisassembleResult);
    }
    remove_click_event();
    return true;
}

void blacksmith_disassemble::onHide() {
    popup_base::onHide();
    // The flag falls together with the listeners. Left true, it would make the next `show` skip
    // the registration, and the screen would no longer react to its cells.
    did_add_event_ = false;
    // Each call drops whatever this screen registered on that manager, so another event on these
    // two needs no line here, but a listener on a third manager would.
    game_manager::getInstance().remove_event_listeners(this);
    blacksmith_manager::getInstance().remove_event_listeners(this);
    popup_manager::getInstance().remove_item(id_of(*this));
}

void blacksmith_disassemble::on_dispose() {
    img_bg_top_ = kit::clear(img_bg_top_);
    img_bg_btm_ = kit::clear(img_bg_btm_);
    img_icon_ = kit::clear(img_icon_);
    btn_close_ = kit::clear(btn_close_);
    overview_.dispose_and_reset();
    result_.dispose_and_reset();
    equipment_.dispose_and_reset();
    select_info_vec_.clear();
    panel_popup::on_dispose();
}

namespace {

/// The picked pieces that the inventory still holds.
std::vector<equipment_info*> plain(const std::vector<engine::weak<equipment_info>>& in_selection) {
    std::vector<equipment_info*> pieces;
    // A weak reference whose piece is gone reads as null and is skipped; the others keep their
    // order. Three picks with one gone give two pointers.
    for (equipment_info* const piece : in_selection)
        if (piece) pieces.push_back(piece);
    return pieces;
}

} // namespace

void blacksmith_disassemble::set_info() {
    const std::vector<equipment_info*> picked = plain(select_info_vec_);
    // The cells are rebuilt before the refresh, because with nothing picked the refresh clears the
    // marks of the cells that stand then.
    equipment_->list_make(atlas_.get());
    equipment_->refresh(&picked);
    overview_->refresh(&picked);
}

// Brings the selection in line with a cell's new state. Picking a piece already held or dropping
// one that is absent changes nothing, so this handler adds no duplicates; the panels are refreshed
// in either case.
void blacksmith_disassemble::onSelect(bool in_is_select, equipment_info* in_piece) {
    if (!in_piece) return;
    const auto found = std::find(select_info_vec_.begin(), select_info_vec_.end(), in_piece);
    if (in_is_select && found == select_info_vec_.end()) select_info_vec_.emplace_back(in_piece);
    // `in_is_select` is tested first, so `found` is not looked at again after the `emplace_back`
    // above, which may have invalidated it.
    if (!in_is_select && found != select_info_vec_.end()) select_info_vec_.erase(found);
    refresh_selection();
}

void blacksmith_disassemble::onSelectAll(bool in_is_select_all) {
    // A grid without cells leaves the selection as it was; the panels follow it either way.
    if (equipment_->set_all(in_is_select_all)) {
        // Earlier picks go first, so that none is listed twice when the whole grid is added; for
        // an unselect-all the selection simply stays empty.
        select_info_vec_.clear();
        if (in_is_select_all)
            for (equipment_info* const piece : equipment_->get_info_vec()) select_info_vec_.emplace_back(piece);
    }
    refresh_selection();
}

void blacksmith_disassemble::refresh_selection() {
    const std::vector<equipment_info*> picked = plain(select_info_vec_);
    // Dropping the last pick passes an empty list, on which the grid panel also resets its
    // select-all button and returns to its opening text.
    equipment_->refresh(&picked);
    overview_->list_make(atlas_.get(), &picked);
    overview_->refresh(&picked);
    result_->hide();
}

void blacksmith_disassemble::onDisassemble() {
    if (select_info_vec_.empty()) return;
    std::vector<int> indexes;
    // The picks are only read here. They stay selected until the result event arrives, so a
    // request that brings no result leaves the selection standing.
    for (const equipment_info* const piece : plain(select_info_vec_)) indexes.push_back(piece->inventory_index());
    blacksmith_manager::getInstance().disassemble(indexes);
}

void blacksmith_disassemble::onDisassembleResult(
    const logic::blacksmith::disassemble::disassemble_result_data& in_result) {
    select_info_vec_.clear();
    // An empty list, not null: the grid panel's `refresh` returns at once on null and would keep
    // the old counts on display.
    const std::vector<equipment_info*> none;
    equipment_->list_make(atlas_.get());
    equipment_->refresh(&none);
    // The list of picks is rebuilt as well, since it was made from the selection that has just
    // been emptied.
    overview_->list_make(atlas_.get(), &none);
    overview_->refresh(&none);
    // A result that the page turns down does not open it.
    if (result_->set_info(in_result)) result_->show();
}

} // namespace packbound::contents::blacksmith_disassemble

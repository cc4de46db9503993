/*
 * Runs the shop's row of tabs, of which one at most is selected. A touched tab passes itself to
 * its owner, which frees the old tab, marks the new one and then sends its type to the listeners.
 */
#include "game/contents/blacksmith_shop/tab/tab_list.h"

#include "game/sound/sound_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::blacksmith_shop::tab {
namespace {

/// From one tab to the next.
constexpr double OFFSET_X = 144;

} // namespace

tab_btn::tab_btn(tab_list* in_owner, engine::texture* in_face, std::string_view in_caption,
                 const kit::text_btn_label& in_label)
    : owner_(in_owner) {
    btn_ = kit::init_text_btn(this, in_face, {this, &tab_btn::onClick}, in_caption, 0, 0, in_label);
    unselect();
}

bool tab_btn::select() {
    // A selected tab takes no touch, so pressing it again cannot send the event a second time.
    btn_->enabled(false);
    btn_->fontColor(TXT_COLOR_SELECT);
    return true;
}

bool tab_btn::unselect() {
    btn_->enabled(true);
    btn_->fontColor(TXT_COLOR_NORMAL);
    return true;
}

void tab_btn::onClick() {
    if (!owner_) return;
    play_click();
    owner_->select(this);
}

bool tab_list::init_item(int in_type, engine::texture* in_face, std::string_view in_caption,
                         const kit::text_btn_label& in_label) {
    if (!in_face) return false;
    tab_btn* const tab = add_child(engine::make<tab_btn>(this, in_face, in_caption, in_label));
    tab->set_type(in_type);
    // Counted before the tab is stored, so the first lands at 0 and the second at 144.
    tab->set_x(OFFSET_X * static_cast<double>(item_vec_.size()));
    item_vec_.emplace_back(tab);
    return true;
}

bool tab_list::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    if (!in_tab) return false;
    // The old tab goes first: were the same tab selected again the other way round, it would end
    // grey and touchable.
    if (select_item_) select_item_->unselect();
    in_tab->select();
    select_item_ = in_tab;
    if (in_need_dispatch) dispatch_event(tab_enum::EVENT_SELECT, in_tab->type());
    return true;
}

bool tab_list::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

} // namespace packbound::contents::blacksmith_shop::tab

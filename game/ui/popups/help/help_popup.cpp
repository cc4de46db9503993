/*
 * Builds the frame that help screens share, the monster list some of them show, and the text tabs
 * and arrow-turned pages inside them. A screen calls `init_frame`, which lays out header, tab bar
 * and close button and then has `make_parts` add one part for each tab. From then on a part's
 * place in the list is its tab number. A touch on a tab makes the bar send its select event, and
 * the frame answers by hiding the part shown and showing the one with that number. The bar never
 * touches the parts itself, so the listener has to be attached before a choice that should change
 * the page.
 */
#include "game/ui/popups/help/help_popup.h"

#include "game/ui/common/tabbed_popup.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/ui/kit.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popups {
namespace {
/// A monster row's height, and the gap between rows.
constexpr double MONSTER_ROW_HEIGHT = 123;
// Rows repeat every 123 + 17 = 140, so an area 440 high shows three whole rows and the top 20 of a
// fourth.
constexpr double MONSTER_ROW_GAP = 17;
/// The area that the dungeons' helps give their monster lists, from its top left.
constexpr engine::rect MONSTER_LIST_AREA{0, 0, 463, 440};

// The size of the kit's panel, used only when the screen doesn't stand on its own "bg". The height
// is an upper limit that the room under the currency bar can lower.
constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 920;
constexpr double HEADER_HEIGHT = 150;
constexpr double TITLE_HEIGHT = 40;
constexpr double TITLE_SIZE = 24;
constexpr double DESC_SIZE = 18;
constexpr double DESC_LINE_HEIGHT = 30;
/// The header's picture has a room twice as wide as the header is high, and keeps its own proportions in it.
constexpr double PICTURE_ROOM_WIDTH_PER_HEIGHT = 2;
// For the kit's tabs alone; the face tabs take the same two colours from their own classes.
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::BLACK};

/// Marks the bar's tab of that type, telling its choice or not, whichever kind of tabs it holds; false without it.
bool mark_tab(engine::sprite* in_bar, int in_type, bool in_need_dispatch) {
    // A text tab bar is not a `tab_list_abstract`, so each kind needs its own cast. A null bar
    // fails both casts and ends as false.
    if (auto* const text_tabs = dynamic_cast<help_text_tab_list*>(in_bar))
        return in_need_dispatch ? text_tabs->select_using_type(in_type) : text_tabs->reset(in_type);
    auto* const tabs = dynamic_cast<tab_list_abstract*>(in_bar);
    return tabs && tabs->select(find_tab(tabs, in_type), in_need_dispatch);
}

/// The first of the tabs with that type, or null.
template <class Tab> Tab* tab_of_type(const std::vector<engine::ref<Tab>>& in_tabs, int in_type) {
    // With two tabs of one type the earlier one wins.
    for (Tab* const tab : in_tabs)
        if (tab->type() == in_type) return tab;
    return nullptr;
}

} // namespace

// The row starts without a name or picture; `refresh` fills both from the record the list gives
// it. The picture is a square as high as the row, and the name gets the width that is left.
monster_item::monster_item(double in_width, double in_name_size, theme::color in_name_color) {
    pic_ = kit::add_pic(this, {0, 0, MONSTER_ROW_HEIGHT, MONSTER_ROW_HEIGHT});
    // Whichever picture is touched, the details show every monster of the list.
    kit::on_tap(pic_, unless_dragged({this, [this] {
                                          play_click();
                                          // The cast is unchecked, so this row may only be made by
                                          // a `monster_list` or a class derived from it.
                                          static_cast<const monster_list*>(owner())->show_detail_popup();
                                      }}));
    const double x = MONSTER_ROW_HEIGHT + theme::MARGIN;
    name_ = kit::add_text(this, {x, 0, in_width - x, MONSTER_ROW_HEIGHT}, "",
                          help_style::SUBHEADING.sized(in_name_size).colored(in_name_color), text_align_enum::LEFT);
}

void monster_item::refresh() {
    // A hard fling leaves the rows as they are; they are drawn again when it ends.
    if (is_strong_auto_move()) return;
    // The record holds only an index; the name and picture path are looked up again at each
    // refresh, because the same row serves different records.
    const auto* const row = obj::monster_table::getInstance().get_data_using_index(info().index());
    if (!row) {
        // A row passes from monster to monster as the list scrolls: one missing from the table leaves it empty,
        // rather than showing the monster it last drew.
        name_->set_text("");
        pic_->reset();
        return;
    }
    name_->set_text(fill_text("<{0}>", row->name()));
    pic_->set_pic_using_url("", row->file_path());
}

// Scrolling starts off, so whoever shows the list has to turn it on.
monster_list::monster_list(const engine::rect& in_area, row_factory in_make_row, double in_row_width,
                           engine::container* in_parent)
    : list_view(in_area,
                {.item_width = in_row_width,
                 .item_height = MONSTER_ROW_HEIGHT,
                 .gap_v = MONSTER_ROW_GAP,
                 .starts_scrolling = false},
                std::move(in_make_row), in_parent) {}

monster_list::monster_list(const engine::rect& in_area, double in_name_size)
    : monster_list(in_area, [width = in_area.width, in_name_size]() -> engine::ref<row_layer> {
          // Width and size are captured by value: the list keeps the factory and can call it after
          // the constructor's arguments are gone.
          return engine::make<monster_item>(width, in_name_size);
      }) {}

bool monster_list::show_detail_popup() const {
    // An empty list stops here and never reaches the manager; otherwise the answer is the
    // manager's own.
    return !records().empty() && obj::monster_manager::getInstance().show_detail_info_popup(records());
}

engine::rect still_monster_list_area() {
    // Only the corner comes from the pages' area, moved inwards by the gap. The size stays 463 by
    // 440 whatever room the pages have.
    const engine::rect room = DUNGEON_HELP_PAGES.grown(-theme::GAP);
    return {room.x, room.y, MONSTER_LIST_AREA.width, MONSTER_LIST_AREA.height};
}

monster_list* add_monster_list(engine::container* in_parent, const engine::rect& in_area, double in_name_size) {
    // The temporary reference keeps the list alive until the parent has taken it. The returned
    // pointer is borrowed from the parent.
    return in_parent->add_child(engine::make<monster_list>(in_area, in_name_size).get());
}

engine::text_field* add_line(engine::container* in_parent, engine::rect& out_room, double in_height,
                             std::string_view in_text, const theme::text_style& in_style) {
    // `out_room` loses the strip it gives away, so repeated calls with the same room stack their
    // lines downwards.
    return kit::add_text(in_parent, kit::take_top(out_room, in_height, 4), in_text, in_style, text_align_enum::LEFT,
                         text_align_enum::TOP);
}

void help_popup_abstract::init_frame(const header& in_header, const std::vector<int>& in_labels) {
    std::vector<std::string> labels;
    for (const int label : in_labels) labels.push_back(lang_text(label));
    init_frame(in_header, std::move(labels));
}

void help_popup_abstract::init_frame(const header& in_header, std::vector<std::string> in_labels) {
    // Its close button closes in silence; the title is a line of the header, not a ribbon.
    close_clicks_ = false;
    // The panel stands centred on the screen, no taller than the room under the currency bar.
    const bool is_own_ground = in_header.has_own_ground && atlas_ && atlas_->get_texture("bg");
    // Places count only together with the "bg" frame. A screen that has a table but whose atlas
    // lacks "bg" goes on with the kit's layout below.
    if (is_own_ground && in_header.places) return init_placed_header(in_header, std::move(in_labels));
    // The close button comes after the tab bar, and the pages after the base's completion.
    builds_close_later_ = true;
    // From here `room` is what remains of the panel: the header is cut off first, then the tab
    // bar, and the rest goes to `make_parts`. Changing the order of the cuts moves everything
    // below.
    engine::rect room =
        is_own_ground ? init_panel({}) : init_panel(PANEL_WIDTH, under_stat_bar::panel_height(PANEL_HEIGHT), {});
    const bool is_above = in_header.is_text_above_picture;
    // The header is 150 high with the text beside the picture, and 190 with the text above it.
    engine::rect top = kit::take_top(room, HEADER_HEIGHT + (is_above ? TITLE_HEIGHT : 0));
    if (!is_own_ground) kit::add_surface(group_, kit::surface::inset, top);
    top = top.grown(-theme::GAP);
    // With the text above, 40 + 30 = 70 is cut off before the picture's room is measured, so the
    // picture's width follows from the lower height that is left.
    engine::rect lines = is_above ? kit::take_top(top, TITLE_HEIGHT + DESC_LINE_HEIGHT, 0) : top;
    const engine::rect picture = kit::take_left(top, top.height * PICTURE_ROOM_WIDTH_PER_HEIGHT, theme::MARGIN);
    // Read again after the picture's room was cut from `top`; the value set before would run the
    // text across the picture.
    if (!is_above) lines = top;
    held().pic = group_->add_child(engine::make<user_pic>());
    held().pic->set_position(picture.x, picture.y);
    // The picture's own size is known only once it has loaded, so it is fitted then. The listener
    // is attached before the loading starts, so even an immediate completion is heard.
    held().pic->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, this,
                                   [this, picture] { kit::fit(held().pic.get(), picture); });
    held().pic->set_pic_using_url({}, img_path(in_header.picture), true);
    if (in_header.icon && atlas_)
        if (engine::ref<engine::image>* const icon = held().icon)
            if ((*icon = ui_util::init_img(group_, atlas_, in_header.icon, picture.x - 8, picture.y - 8)))
                (*icon)->set_scale(0.6);
    const theme::text_style line = theme::BODY_LIGHT.colored(in_header.color);
    // The title takes the first 40 of `lines` and the description gets the rest, which is 30 when
    // the text stands above the picture.
    held().title =
        kit::add_text(group_, kit::take_top(lines, TITLE_HEIGHT, 0), in_header.title,
                      theme::HEADING_LIGHT.sized(TITLE_SIZE).colored(in_header.color), text_align_enum::LEFT);
    held().desc = kit::add_text(group_, lines, in_header.desc, line.sized(DESC_SIZE), text_align_enum::LEFT,
                                text_align_enum::TOP);
    const engine::rect bar = kit::take_top(room, kit::TAB_HEIGHT, theme::GRID);
    engine::texture* const face = in_header.tab_face && atlas_ ? atlas_->get_texture(in_header.tab_face) : nullptr;
    // The screen's own bar comes first, then tabs on the atlas's face, then the kit's tabs. A
    // missing face therefore still gives a working bar.
    if (engine::ref<engine::sprite> own = make_own_tabs()) {
        held().tab = group_->add_child(own.get());
        held().tab->set_position(bar.x, bar.y);
    } else if (face) {
        // A screen that names a face has to override `make_face_tabs`, whose default makes
        // nothing. The bar then stays null, and with it the screen has no choice of tabs.
        held().tab = add_face_tabs(face, {bar.x, bar.y}, in_header.tab_label, in_labels);
    } else {
        held().tab = kit::add_tabs(group_, bar, in_labels, {}, {}, TAB_COLORS);
    }
    if (!is_own_ground) kit::add_surface(group_, kit::surface::inset, room);
    engine::button* const close = add_panel_close();
    if (close && in_header.close_face) close->set_texture(common_texture(in_header.close_face));
    complete_init();
    make_parts(room);
}

help_tab_btn::help_tab_btn(int in_type, engine::texture* in_face, std::string_view in_caption,
                           const tab_label& in_label, tab_list_abstract* in_owner)
    : tab_btn_abstract(in_type, nullptr, in_face, in_caption, in_owner, TXT_COLOR_SELECT, TXT_COLOR_NORMAL),
      label_(in_label) {
    // `init_text` reads `label_`, so a label without a box gets the face's default one before any
    // caption is made.
    if (label_.box.is_empty()) label_.box = sub_tab_caption_box(in_face);
}

void help_tab_btn::init_text(std::string_view in_caption) {
    txt_ = add_tab_caption(this, label_, in_caption, theme::BODY);
}

template <class Fields>
help_text_tab_btn_of<Fields>::help_text_tab_btn_of(int in_type, engine::texture* in_texture,
                                                   std::string_view in_caption, help_text_tab_list* in_owner,
                                                   kit::text_btn_label in_label, bool in_is_centred_down,
                                                   int in_leading)
    : Fields(in_type, in_owner) {
    // Replaces whatever colour the label came with, since each tab starts unchosen.
    in_label.color = TXT_COLOR_NORMAL;
    this->btn_ =
        kit::init_text_btn(this, in_texture, {this, &help_text_tab_btn_of::onClick}, in_caption, 0, 0, in_label);
    // Without a button the tab still exists and keeps its number, which is why `select` and
    // `unselect` test for it too.
    if (!this->btn_) return;
    if (in_is_centred_down) this->btn_->text_valign(text_align_enum::CENTER);
    if (in_leading != 0) this->btn_->text_leading(in_leading);
}

template <class Fields> bool help_text_tab_btn_of<Fields>::select() {
    if (this->btn_) {
        // Disabling the button keeps the chosen tab from being touched again, and `unselect` has
        // to enable it to make it selectable once more.
        this->btn_->enabled(false);
        this->btn_->fontColor(TXT_COLOR_SELECT);
    }
    return true;
}

template <class Fields> bool help_text_tab_btn_of<Fields>::unselect() {
    if (this->btn_) {
        this->btn_->enabled(true);
        this->btn_->fontColor(TXT_COLOR_NORMAL);
    }
    return true;
}

template <class Fields> void help_text_tab_btn_of<Fields>::onClick() {
    // The bar is held weakly, so it can be gone, and a disposed tab has let go of it.
    if (!this->owner_) return;
    play_click();
    // Selects with the event, which is what makes the popup change its part.
    this->owner_->select(this);
}

template <class Fields> void help_text_tab_btn_of<Fields>::on_dispose() {
    this->btn_ = ui_util::clear_text_btn(this->btn_);
    this->owner_.reset();
    // No bar numbers a tab -1, so a search by type can't find a disposed tab.
    this->type_ = -1;
    sprite::on_dispose();
}

// The bodies live in this source file while the header declares these instances `extern`. Another
// `Fields` needs a line in both places, or its users fail to link.
template class help_text_tab_btn_of<help_text_tab_fields>;
template class help_text_tab_btn_of<help_text_tab_fields_type_first>;

bool help_text_tab_list::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    if (!in_tab) return false;
    unselect();
    // Set before the event goes out, so that a listener asking `select_type` gets the new tab.
    // Choosing the tab already chosen sends the event again; the popup ignores it because that
    // part is already showing.
    select_item_ = in_tab;
    in_tab->select();
    if (in_need_dispatch) dispatch_event(tab_enum::EVENT_SELECT, in_tab->type());
    return true;
}

bool help_text_tab_list::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

// A type that no tab has gives null, which `select` refuses before unselecting, so the earlier
// choice stays.
bool help_text_tab_list::select_using_type(int in_type) { return select(tab_of_type(item_vec_, in_type)); }

bool help_text_tab_list::reset(int in_type) { return select(tab_of_type(item_vec_, in_type), false); }

void help_text_tab_list::on_dispose() {
    for (help_text_tab_base* const tab : item_vec_) ui_util::clear_sprite(tab);
    item_vec_.clear();
    // A plain pointer into the tabs just released, so it must not outlive them.
    select_item_ = nullptr;
    sprite::on_dispose();
}

engine::sprite* help_popup_abstract::add_face_tabs(engine::texture* in_face, engine::point in_place,
                                                   const tab_label& in_label,
                                                   const std::vector<std::string>& in_labels) {
    const engine::ref<engine::sprite> made = make_face_tabs(in_face, in_labels, in_label);
    if (!made) return nullptr;
    engine::sprite* const bar = group_->add_child(made.get());
    bar->set_position(in_place.x, in_place.y);
    return bar;
}

void help_popup_abstract::init_placed_header(const header& in_header, std::vector<std::string> in_labels) {
    const header_places& places = *in_header.places;
    // The group and the ground alone: the panel is measured once, when the screen completes.
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    // The mark keeps its full size here, unlike in the kit's layout, which scales it to 0.6.
    if (in_header.icon && held().icon)
        *held().icon = ui_util::init_img(group_, atlas_, in_header.icon, places.icon.x, places.icon.y);
    held().pic = group_->add_child(engine::make<user_pic>());
    const engine::rect& window = places.picture_window;
    // The picture is moved back by the window's corner so that the window lands on its place. With
    // the place at {16, 78} and a window starting at {0, 100}, the picture stands at {16, -22} and
    // its row 100 shows at 78.
    held().pic->set_position(places.picture.x - window.x, places.picture.y - window.y);
    if (window.width > 0 && window.height > 0) held().pic->set_mask(window);
    if (!in_header.picture.empty()) held().pic->set_pic_using_url({}, img_path(in_header.picture), false);
    const theme::text_style line = theme::BODY_LIGHT.colored(in_header.color);
    const theme::text_style title = in_header.has_title_font ? line.titled() : line;
    const theme::text_style desc = in_header.has_desc_title_font ? line.titled() : line;
    held().title = kit::add_text(group_, places.title, in_header.title, title.sized(places.title_size),
                                 places.line_align, text_align_enum::TOP);
    held().desc = kit::add_text(group_, places.desc, in_header.desc, desc.sized(places.desc_size), places.line_align,
                                text_align_enum::TOP);
    held().tab = add_face_tabs(atlas_->get_texture(in_header.tab_face ? in_header.tab_face : ""), places.tabs,
                               places.tab_label, in_labels);
    keep_close(ui_util::init_btn(group_, common_atlas(),
                                 in_header.close_face ? in_header.close_face : embed_image_common_name::btn_close3, "",
                                 {this, &help_popup_abstract::onClickClose}, places.close.x, places.close.y, true));
    // A screen that waits has no parts until it calls `complete_frame`, and `get_part` answers
    // null meanwhile. It should call it just once, as `make_parts` adds its parts anew each time.
    if (!waits_to_complete()) complete_frame();
}

void help_popup_abstract::complete_frame() {
    complete_init();
    // Read after `complete_init`, which measures the group. The parts get the whole panel from its
    // corner, not just the ground under the tabs, so they must keep clear of the header
    // themselves.
    make_parts({0, 0, group_width_, group_height_});
}

// The order of calls decides the tab: the third part added answers to tab 2. Whichever hooks a
// screen overrides, the part ends up hidden and in the list once.
void help_popup_abstract::add_part(ui::common::part_base* in_part) {
    in_part->set_position(0, 0);
    const bool hides_first = hides_part_before_adding();
    if (hides_first) in_part->hide();
    group_->add_child(in_part);
    const bool appends_first = appends_part_before_list();
    // Joining early lets `get_part` find the part while its list is being made.
    if (appends_first) held().parts.emplace_back(in_part);
    if (auto* const listed = dynamic_cast<ui::common::list_maker*>(in_part)) listed->init_list();
    // Its pages were built with the part, before it stood in the panel.
    if (remeasures_added_part()) refresh_scroll_rects(in_part);
    if (!hides_first) in_part->hide();
    if (!appends_first) held().parts.emplace_back(in_part);
}

bool help_popup_abstract::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // A screen that opens silently listens to its bar only once its first tab shows.
    if (opens_silently()) {
        set_info();
        add_event();
        return true;
    }
    // The listener comes first because `set_info` shows the first part only through the bar's
    // event: `reset(0)` marks tab 0, the bar sends its event, and `onSelectTab(0)` calls
    // `select(0)`.
    add_event();
    set_info();
    return true;
}

void help_popup_abstract::set_info() {
    if (!opens_silently()) {
        reset(first_tab());
        return;
    }
    // The bar is marked without an event, so the part has to be shown directly by the next call.
    mark_tab(held().tab, first_tab(), false);
    select(first_tab());
}

bool help_popup_abstract::add_event() {
    // The bar is tested before the flag changes, so a call made without a bar leaves the flag
    // false and a later one can still attach.
    if (!held().tab || std::exchange(did_add_event_, true)) return false;
    held().tab->add_event_listener(tab_enum::EVENT_SELECT, {this, &help_popup_abstract::onSelectTab});
    return true;
}

bool help_popup_abstract::remove_event() {
    if (!held().tab || !std::exchange(did_add_event_, false)) return false;
    held().tab->remove_event_listener(tab_enum::EVENT_SELECT, this);
    return true;
}

void help_popup_abstract::onSelectTab(int in_tab) { select(in_tab); }

bool help_popup_abstract::select(int in_tab) {
    ui::common::part_base* const part = get_part(in_tab);
    // Tested before anything is hidden: a tab without a part leaves the earlier part on the
    // screen, though the bar already marks the new tab.
    if (!part || part == held().shown.get()) return false;
    unselect();
    part->show();
    held().shown = part;
    return true;
}

bool help_popup_abstract::unselect() {
    if (!held().shown) return false;
    held().shown->hide();
    held().shown.reset();
    return true;
}

bool help_popup_abstract::reset(int in_tab) { return mark_tab(held().tab, in_tab, true); }

ui::common::part_base* help_popup_abstract::get_part(int in_tab) {
    // `std::ssize` is signed, so -1 is compared as a negative number and gives null.
    return in_tab >= 0 && in_tab < std::ssize(held().parts) ? held().parts[in_tab].get() : nullptr;
}

void help_popup_abstract::onClickClose() { onClose(); }

void help_popup_abstract::clear_part_vec() {
    for (const engine::ref<ui::common::part_base>& part : held().parts) part->dispose();
    held().parts.clear();
    held().shown.reset();
}

void help_popup_abstract::on_dispose() {
    // Comes first because it needs the bar, which is released a few lines below.
    remove_event();
    if (held().icon) held().icon->dispose_and_reset();
    held().close.dispose_and_reset();
    held().title.dispose_and_reset();
    held().desc.dispose_and_reset();
    held().pic.dispose_and_reset();
    held().tab.dispose_and_reset();
    clear_part_vec();
    popup_base::on_dispose();
}

namespace {

// The arrows' places on the panel: the left one's corner, and the left edge of the right one's box.
constexpr engine::point ARROW_LEFT_PLACE{-67, 390};
constexpr double ARROW_RIGHT_X = 605;
constexpr double ARROW_DISABLED_ALPHA = 0.3;

} // namespace

template <class Fields> bool help_arrow_part_of<Fields>::show() {
    add_event();
    // Runs at each show but does its work only at the first, so the page the player left stays.
    reset();
    set_visible(true);
    return true;
}

template <class Fields> bool help_arrow_part_of<Fields>::hide() {
    remove_event();
    set_visible(false);
    return true;
}

// Attaches nothing itself. It answers true only when the flag has just changed, which tells an
// override whether to attach its own listeners; `remove_event` mirrors it.
template <class Fields> bool help_arrow_part_of<Fields>::add_event() { return !std::exchange(did_add_event_, true); }

template <class Fields> bool help_arrow_part_of<Fields>::remove_event() { return std::exchange(did_add_event_, false); }

template <class Fields> bool help_arrow_part_of<Fields>::reset() {
    if (std::exchange(did_reset_, true)) return false;
    // Three pages give a last page of 2 and show page 0. Without pages both counters stay -1,
    // which hides the arrows and makes their clicks return early.
    if (!page_vec_.empty()) {
        current_page_ = 0;
        max_page_ = static_cast<int>(page_vec_.size()) - 1;
        for (int page = 0; page <= max_page_; ++page) page_vec_[page]->set_visible(page == current_page_);
    }
    // `init_arrow` makes both arrows together, so testing the left one covers the right. A single
    // page gives a last page of 0, and no arrows.
    if (btn_arrow_left_) {
        const bool is_shown = max_page_ >= 1;
        btn_arrow_left_->set_visible(is_shown);
        btn_arrow_right_->set_visible(is_shown);
        if (is_shown) refresh_arrow();
    }
    return true;
}

template <class Fields> void help_arrow_part_of<Fields>::init_arrow() {
    // The right arrow is the left one mirrored; neither plays a sound.
    const auto add_arrow = [&](double in_x, void (help_arrow_part_of::*in_on_click)()) {
        engine::button* const arrow = ui_util::init_btn(
            this, common_atlas(), embed_image_common_name::btn_arrow_left, "",
            engine::callback<>{this, [this, in_on_click] { (this->*in_on_click)(); }}, in_x, ARROW_LEFT_PLACE.y, true);
        arrow->mAlphaWhenDisabled = ARROW_DISABLED_ALPHA;
        return arrow;
    };
    btn_arrow_left_ = add_arrow(ARROW_LEFT_PLACE.x, &help_arrow_part_of::onClickLeft);
    // Placed at its box, mirrored, then moved right by its width so that it still fills that box.
    btn_arrow_right_ = add_arrow(ARROW_RIGHT_X, &help_arrow_part_of::onClickRight);
    // With a width of 60, the mirrored arrow would cover 545 to 605; moving it by 60 puts it back
    // on 605 to 665.
    const double right_width = btn_arrow_right_->width();
    btn_arrow_right_->set_scale_x(-1);
    btn_arrow_right_->set_x(btn_arrow_right_->x() + right_width);
}

template <class Fields> void help_arrow_part_of<Fields>::refresh_arrow() {
    if (!btn_arrow_left_ || !btn_arrow_left_->visible()) return;
    // At either end the arrow stays in sight but faded to 0.3. Of three pages, page 0 disables the
    // left, page 1 neither and page 2 the right.
    btn_arrow_left_->set_enabled(current_page_ > 0);
    btn_arrow_right_->set_enabled(current_page_ < max_page_);
}

template <class Fields> void help_arrow_part_of<Fields>::onClickLeft() {
    // Also covers -1, the state before the first `reset` and after disposal, so no page is looked
    // up with a bad index.
    if (current_page_ <= 0) return;
    page_vec_[current_page_]->hide();
    page_vec_[--current_page_]->show();
    refresh_arrow();
}

template <class Fields> void help_arrow_part_of<Fields>::onClickRight() {
    if (current_page_ >= max_page_) return;
    page_vec_[current_page_]->hide();
    page_vec_[++current_page_]->show();
    refresh_arrow();
}

template <class Fields> void help_arrow_part_of<Fields>::on_dispose() {
    const bool clears_set_up = clears_set_up_on_dispose();
    // Runs before anything is released, so an override can still reach its pages while it detaches
    // its listeners.
    if (clears_set_up && detaches_on_dispose()) remove_event();
    btn_arrow_left_.dispose_and_reset();
    btn_arrow_right_.dispose_and_reset();
    for (engine::ref<page_abstract>& page : page_vec_) page.dispose_and_reset();
    page_vec_.clear();
    // A part that forgets its first show would open on its first page again; one that answers
    // false keeps the flag, and a later `reset` does nothing.
    if (clears_set_up) did_reset_ = false;
    current_page_ = -1;
    max_page_ = -1;
    if (clears_set_up) atlas_.reset();
    part_base::on_dispose();
}

template class help_arrow_part_of<help_arrow_fields>;
template class help_arrow_part_of<help_arrow_fields_atlas_first>;

} // namespace packbound::ui::popups

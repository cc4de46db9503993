#pragma once

#include <any>
#include <array>
#include <optional>
#include <utility>

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/dungeon_result_detail_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

class result_gold;

/// What every row of a reward with its name holds first: the slot button that takes its touches, the reward's
/// picture, its name and the unique mark.
class reward_name_fields : public row_layer {
public:
    static constexpr double HEIGHT = 128;

protected:
    engine::ref<engine::button> btn_slot_;
    engine::weak<engine::display_object> slot_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_unique_;
};

/// The stat lines of a piece still to win, from the tables: its main stat's range, then "???" where it rolls extra
/// stats and "???" where it rolls options.
struct to_win_stat_lines {
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_stat_add_;
    engine::ref<engine::text_field> txt_ability_;
};

/// The stat lines of a piece gained in a run: its first four stats as rolled and reinforced.
struct gained_stat_lines {
    static constexpr int STAT_LINES = 4;
    std::array<engine::ref<engine::text_field>, STAT_LINES> txt_stat_vec_;
};

/// A reward on its slot with its name in its grade's colour and, for equipment, its stats on the row's own stat
/// lines; a touch on the slot opens its details. The list hands the row its atlas, its width and its record.
template <class Record, class Lines>
class reward_name_row : public list_row<Record, reward_name_fields>, protected Lines, public keeps_record<Record> {
private:
    /// Makes the name, the unique mark and the stat lines, then the slot button, once.
    void init() override;
    /// Keeps the record to show; its list hands it nothing else.
    bool set_info(const Record& in_record) override {
        data_ = in_record;
        return true;
    }
    void refresh() override;
    /// Clears what the reward's picture shows.
    void reset() override;
    void on_dispose() override;
    // A redraw answers false; a reset, whether there was a picture to clear.
    bool refresh_answer() const override { return false; }
    bool reset_answer() const override { return this->slot_ != nullptr; }

    /// The record shown; none until set.
    std::optional<Record> data_;
};

/// A reward's picture on the screen's slot, which opens its details.
class reward_cell_row : public list_row<obj::reward_data>, public keeps_record<obj::reward_data> {
public:
    /// It draws from the atlas that the list hands its row.
    explicit reward_cell_row(const engine::texture_atlas* /*in_atlas*/) {}

private:
    void init() override;
    bool set_info(const obj::reward_data& in_record) override {
        data_ = in_record;
        return true;
    }
    void refresh() override;
    /// Clears what the reward's picture shows.
    void reset() override;
    /// Lets go of its slot button, then the picture.
    void on_dispose() override;
    // A redraw answers false; a reset, whether there was a picture to clear.
    bool refresh_answer() const override { return false; }
    bool reset_answer() const override { return slot_ != nullptr; }

    engine::ref<engine::button> btn_slot_;
    engine::weak<engine::display_object> slot_;
    std::optional<obj::reward_data> data_;
};

// The account's package: its tabs, its two pages with their lists, and the popup.
namespace dungeon_result_detail {

namespace tab {

/// A tab of the account: its picture, and while selected its lit picture, which takes no touches.
class tab_btn : public engine::sprite, public tab_btn_interface {
public:
    /// Stores its number and its bar, makes its button, then resets.
    tab_btn(int in_type, engine::texture* in_normal, engine::texture* in_selected, tab_list_interface* in_owner);

    /// Disabled, it shows the selected picture and takes no touches; true.
    bool select() override;
    /// Enabled again; true.
    bool unselect() override;
    bool reset() { return true; }
    int type() const override { return type_; }

protected:
    /// Lets go of its button and its bar, then gives up its number.
    void on_dispose() override;

private:
    void onClick();

    engine::ref<engine::button> btn_;
    /// Not owned: the bar holds the tab.
    tab_list_interface* owner_ = nullptr;
    int type_ = -1;
};

/// The account's two tabs, the details and the thumbnails, side by side from the left.
class tab_list : public atlas_tab_list {
public:
    static constexpr int TYPE_DETAIL = 0;
    static constexpr int TYPE_THUMBNAIL = 1;

    /// Its tabs' pictures come from the account's atlas.
    explicit tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// The first tab of that type, selected with the event; false when none has it.
    bool select_using_type(int in_type);

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    /// Takes its tabs down, then does as every bar does.
    void on_dispose() override;

private:
    /// Its tabs, which are of their own kind, in bar order; also its children.
    std::vector<engine::ref<tab_btn>> tab_vec_;
};

} // namespace tab

/// One of the account's two pages of rewards: its list, filled the first time the page shows and kept after.
class dungeon_result_detail_reward_abstract : public engine::sprite {
public:
    explicit dungeon_result_detail_reward_abstract(int in_type) : type_(in_type) {}

    /// Builds the page's list with the popup's atlas; nothing in the base.
    virtual void init_list(const engine::texture_atlas* /*in_atlas*/) {}
    /// Hands the rewards to the list; false in the base.
    virtual bool make_list(const std::vector<obj::reward_data>& /*in_data*/) { return false; }
    /// True the first time, which fills the list; false ever after.
    bool reset(const std::vector<obj::reward_data>& in_rewards);
    /// A page takes drags only while it shows, so that the one behind it keeps its place.
    void show() {
        if (list_obj_ && !std::exchange(did_add_event_, true)) list_obj_->add_event();
        set_visible(true);
    }
    void hide() {
        if (list_obj_) list_obj_->remove_event();
        did_add_event_ = false;
        set_visible(false);
    }
    int type() const { return type_; }

protected:
    list_view<obj::reward_data>* list_obj_ = nullptr;

private:
    /// Its list takes drags.
    bool did_add_event_ = false;
    bool did_reset_ = false;
    int type_;
};

/// Empties a page's list, then gives it a row for each reward; false, with the list only emptied, for anything but
/// rewards or for none. A fill empties the list before it adds the rows, so the list is emptied and measured once.
bool fill_rewards(list_view<obj::reward_data>& io_list, const std::any& in_data, const engine::texture_atlas* in_atlas);

/// A page's rewards, each an `Item` made with the screen's atlas, laid out as the page gives.
template <class Item> class reward_rows : public list_view<obj::reward_data> {
public:
    /// Joins its page before its rows and its scrolling are made, so that the scrolling measures it in place.
    reward_rows(const engine::rect& in_area, const list_layout& in_layout, const engine::texture_atlas* in_atlas,
                engine::container* in_page)
        : list_view(
              in_area, in_layout, [in_atlas]() -> engine::ref<row_layer> { return engine::make<Item>(in_atlas); },
              in_page),
          atlas_(in_atlas) {}
    /// Starts empty, then shows the rewards, a `std::vector<obj::reward_data>`, one each; new ones take the list's
    /// own atlas, not the one handed in. False, with the list left empty, for anything else or for no reward.
    bool make(const engine::texture_atlas* /*in_atlas*/, const std::any& in_data) {
        return fill_rewards(*this, in_data, atlas_);
    }

private:
    const engine::texture_atlas* atlas_;
};

namespace reward_detail {

namespace list {

/// A reward gained, with its name and, for a piece, its first four stats as rolled.
class item : public reward_name_row<obj::reward_data, gained_stat_lines> {
public:
    /// It draws from the atlas that the list hands its row.
    explicit item(const engine::texture_atlas* /*in_atlas*/) {}
};

/// The rewards gained, a row each.
class list : public reward_rows<item> {
public:
    list(const engine::texture_atlas* in_atlas, engine::container* in_page);
};

} // namespace list

/// One row a reward, with its name and stats.
class reward_detail : public dungeon_result_detail_reward_abstract {
public:
    reward_detail();
    void init_list(const engine::texture_atlas* in_atlas) override;
    bool make_list(const std::vector<obj::reward_data>& in_data) override;
};

} // namespace reward_detail

namespace reward_thumbnail {

namespace list {

/// A reward gained, as its picture alone.
class item : public reward_cell_row {
public:
    using reward_cell_row::reward_cell_row;
};

/// The rewards gained in a grid of five columns.
class list : public reward_rows<item> {
public:
    list(const engine::texture_atlas* in_atlas, engine::container* in_page);
};

} // namespace list

/// The rewards' slots in a grid of five columns.
class reward_thumbnail : public dungeon_result_detail_reward_abstract {
public:
    reward_thumbnail();
    void init_list(const engine::texture_atlas* in_atlas) override;
    bool make_list(const std::vector<obj::reward_data>& in_data) override;
};

} // namespace reward_thumbnail

/// The account of a finished dungeon run over its result: the acts cleared, the gold, and what the run granted, in
/// rows with their names or as a grid. It changes nothing.
class dungeon_result_detail : public popup_with<dungeon_result_detail_arg, panel_popup> {
public:
    /// Over the result, which stays in full view; the backdrop only catches the touches.
    dungeon_result_detail();

    /// Its tabs are heard from each showing until it starts to hide.
    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

protected:
    void set_arg(const dungeon_result_detail_arg& in_arg) override;
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/dungeon_result_detail/dungeon_result_detail");
    }
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

private:
    /// The name, the acts, the clear mark and the gold, then the thumbnails' tab with its event.
    void set_info();
    void select(int in_type);

    /// What the result was told, stored at every showing that carries it.
    int dungeon_index_ = -1;
    int clear_wave_ = -1;
    int gold_ = 0;
    std::vector<obj::reward_data> reward_vec_;
    /// The two pages, each at the place of its tab's type.
    std::vector<engine::ref<dungeon_result_detail_reward_abstract>> part_vec_;
    engine::weak<dungeon_result_detail_reward_abstract> select_part_;
    engine::ref<engine::image> img_title_;
    engine::ref<engine::image> img_clear_;
    engine::ref<engine::text_field> txt_dungeon_;
    engine::ref<engine::text_field> txt_act_;
    engine::ref<result_gold> result_gold_;
    engine::ref<tab::tab_list> tabs_;
    engine::ref<engine::button> btn_close_;
};

} // namespace dungeon_result_detail

} // namespace packbound::ui::popups

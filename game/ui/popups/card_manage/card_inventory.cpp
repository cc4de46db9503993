#include "game/ui/popups/card_manage/card_inventory.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/util/text_format.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::ui::popups::card_manage::inventory {

namespace list {

/// A card of the grid, with its code and the player's counts under it.
class item : public list_row<const logic::card::data::card_data*> {
public:
    void refresh() override;

private:
    void init() override;
    void on_click() override;

    engine::ref<card_frame> card_;
    engine::ref<engine::text_field> txt_code_;
    engine::ref<engine::text_field> txt_count_;
};

} // namespace list

namespace {

// On the card management's panel: the sub tabs, then the grid on its ground, in which it scrolls.
constexpr engine::point SUB_TABS{36, 164};
constexpr engine::point LAYER{28, 236};
constexpr engine::rect GRID_BOX{36, 244, 648, 576};
// The card, then its code at the lower left and its counts at the lower right, under it.
constexpr double CARD_SIDE = card_frame::DEFAULT_PIC_WIDTH;
constexpr engine::rect CODE_BOX{5, CARD_SIDE, 69, 25};
constexpr engine::rect COUNT_BOX{60, CARD_SIDE, 75, 25};
constexpr theme::text_style CELL_STYLE{18, 0x26211E};
// A sub tab tells the choice by its caption alone.
constexpr theme::color SUB_TAB_COLOR_SELECT = 0x10A8A3;
constexpr theme::color SUB_TAB_COLOR_NORMAL = theme::BLACK;
constexpr double SUB_TAB_PITCH = 182;
constexpr list_layout GRID{.item_width = CARD_SIDE,
                           .item_height = CARD_SIDE + CODE_BOX.height,
                           .line_length = 4,
                           .gap_h = 20,
                           .gap_v = 12,
                           .start_x = 14,
                           .start_y = 8,
                           .pool_lines = 5,
                           .max_pool_lines = 5,
                           .starts_scrolling = false};

bool is_listed(int in_card_index, int in_sub_tab) {
    if (in_sub_tab == sub_tab::sub_tab_list::TYPE_ALL) return true;
    // Another type takes no card.
    if (in_sub_tab != sub_tab::sub_tab_list::TYPE_HAVE && in_sub_tab != sub_tab::sub_tab_list::TYPE_USED) return false;
    const auto* const owned = logic::card::info::card_info_manager::getInstance().get_item(in_card_index);
    return owned && (owned->count() != 0) == (in_sub_tab == sub_tab::sub_tab_list::TYPE_HAVE);
}

} // namespace

void list::item::init() {
    card_ = add_child(engine::make<card_frame>(nullptr));
    txt_code_ = kit::add_text(this, CODE_BOX, "", CELL_STYLE.titled(), text_align_enum::LEFT);
    txt_count_ = kit::add_text(this, COUNT_BOX, "", CELL_STYLE.titled(), text_align_enum::RIGHT);
    for (engine::text_field* text : {txt_code_.get(), txt_count_.get()}) text->set_touchable(false);
    // A touch counts when it ends on the card, not on its code or counts below it.
    set_click_area(card_.get());
}

void list::item::refresh() {
    // Grey while never gained; the counts of the copies at hand and ever gained, 0/0 without a record.
    const logic::card::info::card_info_manager& cards = logic::card::info::card_info_manager::getInstance();
    const int index = static_cast<int>(info()->index);
    const int total = cards.get_total_count(index);
    card_->set_info_using_data(info(), total);
    txt_code_->set_text(logic::card::card_manager::getInstance().str_code(index));
    txt_count_->set_text(fill_text("{0}/{1}", cards.get_count(index), total));
}

void list::item::on_click() {
    play_click();
    logic::card::card_manager::getInstance().show_pick_card(static_cast<int>(info()->index), false, false);
}

sub_tab::sub_tab_btn::sub_tab_btn(int in_type, engine::texture* in_face, std::string_view in_caption,
                                  tab_list_abstract* in_owner)
    : tab_btn_abstract(in_type, nullptr, in_face, in_caption, in_owner, SUB_TAB_COLOR_SELECT, SUB_TAB_COLOR_NORMAL),
      face_(in_face) {}

void sub_tab::sub_tab_btn::init_text(std::string_view in_caption) {
    // In the title font, in the middle of the face's caption band.
    txt_ = kit::add_text(this, sub_tab_caption_box(face_), in_caption, theme::BODY.sized(theme::SIZE_BODY).titled());
    txt_->set_touchable(false);
}

void sub_tab::sub_tab_list::init(const engine::texture_atlas* in_atlas) {
    // Side by side in the order All, Have, Used; no tab without its face.
    engine::texture* const face = in_atlas ? in_atlas->get_texture("inventory/tab_btn") : nullptr;
    if (!face) return;
    double x = 0;
    for (const auto& [type, caption] : {std::pair{TYPE_ALL, lang_enum::CARD_TAB1},
                                        {TYPE_HAVE, lang_enum::CARD_TAB2},
                                        {TYPE_USED, lang_enum::CARD_TAB3}}) {
        const engine::ref<sub_tab_btn> made = engine::make<sub_tab_btn>(type, face, lang_text(caption), this);
        made->set_x(x);
        add_tab(this, made.get());
        x += SUB_TAB_PITCH;
    }
}

void inventory::init() {
    card_manage_part_abstract::init();
    // Built in the order ground, sub tabs, grid.
    img_layer_ = ui_util::init_img(this, atlas_, "inventory/layer", LAYER.x, LAYER.y);
    sub_tab_list_ = add_child(engine::make<sub_tab::sub_tab_list>(atlas_.get()));
    sub_tab_list_->set_position(SUB_TABS.x, SUB_TABS.y);
}

// The sub tabs are heard only while the inventory is shown.
bool inventory::add_event() {
    if (!card_manage_part_abstract::add_event()) return false;
    // The grid scrolls only while the inventory shows.
    if (grid_) grid_->add_event();
    sub_tab_list_->add_event_listener(tab_enum::EVENT_SELECT, this,
                                      [this](int in_sub_tab) { grid_->make(atlas_.get(), in_sub_tab); });
    return true;
}

bool inventory::remove_event() {
    if (!card_manage_part_abstract::remove_event()) return false;
    if (grid_) grid_->remove_event();
    sub_tab_list_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    return true;
}

bool inventory::init_list() {
    if (grid_) return false;
    grid_ = add_list_in_place<list::item, list::list>(this, GRID_BOX, GRID);
    return true;
}

bool list::list::make(const engine::texture_atlas* in_atlas, int in_sub_tab) {
    // The grid goes back to the top and empties before the table is walked.
    make_list_gathered(
        [this, in_sub_tab] {
            std::vector<const logic::card::data::card_data*> cards;
            card_index_vec.clear();
            for (const auto& row : logic::card::data::local_data::getInstance().data()) {
                if (!is_listed(static_cast<int>(row.index), in_sub_tab)) continue;
                cards.push_back(&row);
                card_index_vec.push_back(static_cast<int>(row.index));
            }
            return cards;
        },
        false, in_atlas);
    return !card_index_vec.empty();
}

} // namespace packbound::ui::popups::card_manage::inventory

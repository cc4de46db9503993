#include "game/contents/blacksmith/forge_grid.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::blacksmith {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;

constexpr double PIC_SIZE = 90;
constexpr engine::point GRADE_LABEL_PLACE{70, 0};
constexpr engine::point LOCK_PLACE{75, 62};
/// The level-51 badge reaches out past the picture's corner.
constexpr engine::point GRADE_51_PLACE{-6, -6};
constexpr int POOL_ROWS = 4;

} // namespace

/// One place of the grid's pool: the slot with a piece on it, the bare slot, or the grid's button.
class forge_grid::cell : public list_row<entry> {
public:
    explicit cell(forge_grid* in_grid) : grid_(in_grid) {}

private:
    void init() override {
        const engine::texture_atlas* atlas = grid_->atlas_;
        // From the bottom: the slot, the grade label, the picture, the lock mark.
        img_slot_ = ui_util::init_img(this, atlas, "slot");
        img_grade_c_ =
            ui_util::init_img(this, atlas, "equipment/label/grade_c", GRADE_LABEL_PLACE.x, GRADE_LABEL_PLACE.y);
        img_grade_b_ =
            ui_util::init_img(this, atlas, "equipment/label/grade_b", GRADE_LABEL_PLACE.x, GRADE_LABEL_PLACE.y);
        pic_ = add_child(engine::make<equipment_pic>(CATEGORY, PIC_SIZE, PIC_SIZE));
        pic_->set_position((CELL_SIZE.x - PIC_SIZE) / 2, (CELL_SIZE.y - PIC_SIZE) / 2);
        pic_->set_grade_lv_pos(GRADE_51_PLACE.x, GRADE_51_PLACE.y);
        // Only a touch that ends on the picture chooses the piece.
        set_click_area(pic_);
        if (grid_->shows_lock_)
            img_lock_ = ui_util::init_img(this, atlas, "equipment/lock", LOCK_PLACE.x, LOCK_PLACE.y);
    }

    void refresh() override {
        const entry& shown = info();
        if (shown.is_action && !btn_action_) make_action();
        if (btn_action_) {
            btn_action_->set_visible(shown.is_action);
            btn_action_->set_text(grid_->caption_);
        }
        const equipment_info* const piece = shown.piece.get();
        if (img_slot_) {
            img_slot_->set_visible(!shown.is_action);
            if (engine::texture* const face =
                    grid_->atlas_->get_texture(piece && grid_->is_selected(piece) ? "slot_on" : "slot"))
                img_slot_->set_texture(face);
        }
        const int grade = piece && piece->data() ? piece->grade() : -1;
        const int letter = grade < 0 ? -1 : equipment_enum::get_total_grade(grade);
        if (img_grade_c_) img_grade_c_->set_visible(letter == equipment_enum::GRADE_C);
        if (img_grade_b_) img_grade_b_->set_visible(letter == equipment_enum::GRADE_B);
        if (img_lock_) img_lock_->set_visible(piece && piece->is_lock());
        pic_->reset();
        pic_->set_visible(piece != nullptr);
        if (piece) pic_->set_info_using_info(piece);
    }

    void reset() override { pic_->reset(); }

    void make_action() {
        const action_look& look = grid_->action_;
        // The button's sound follows what it has done.
        const engine::callback<> act{this, [this] {
                                         grid_->on_action();
                                         play_click();
                                     }};
        btn_action_ = ui_util::init_text_btn(this, grid_->atlas_->get_texture(look.frame), unless_dragged(act), "",
                                             look.place.x, look.place.y, look.label);
        if (!btn_action_ || look.symbol.empty()) return;
        if (engine::image* const symbol = ui_util::init_img(btn_action_, grid_->atlas_, look.symbol)) {
            symbol->set_position((btn_action_->width() - symbol->width()) / 2,
                                 (btn_action_->height() - symbol->height()) / 2);
            symbol->set_touchable(false);
        }
    }

    engine::weak<forge_grid> grid_;
    engine::ref<engine::image> img_slot_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::image> img_grade_c_;
    engine::ref<engine::image> img_grade_b_;
    engine::ref<engine::image> img_lock_;
    engine::ref<text_button> btn_action_;

    friend class forge_grid;
};

forge_grid::forge_grid(const engine::texture_atlas* in_atlas, const engine::rect& in_viewport, action_look in_action,
                       bool in_is_multiple, bool in_shows_lock)
    : atlas_(in_atlas), viewport_(in_viewport), action_(std::move(in_action)), is_multiple_(in_is_multiple),
      shows_lock_(in_shows_lock) {}

void forge_grid::init() {
    const list_layout cells{.item_width = CELL_SIZE.x,
                            .item_height = CELL_SIZE.y,
                            .line_length = COLUMNS,
                            .gap_h = CELL_GAP.x,
                            .gap_v = CELL_GAP.y,
                            .start_x = 0,
                            .start_y = FIRST_ROW_Y,
                            .pool_lines = POOL_ROWS};
    list_obj_ = add_list<cell>(this, viewport_, cells, this);
    list_obj_->add_event_listener(list_obj::EVENT_ITEM_CLICK, this, &forge_grid::on_click);
}

void forge_grid::make(const std::vector<equipment_info*>& in_pieces) {
    std::vector<entry> entries;
    for (equipment_info* const piece : in_pieces) {
        if (std::ssize(entries) == ACTION_INDEX) entries.push_back({.is_action = true});
        entries.push_back({.piece = piece});
    }
    while (std::ssize(entries) < LEAST_CELLS) entries.push_back({.is_action = std::ssize(entries) == ACTION_INDEX});
    selected_.clear();
    list_obj_->make_list(std::move(entries));
}

void forge_grid::select(const equipment_info* in_piece) {
    selected_.clear();
    for (const entry& listed : list_obj_->records())
        if (in_piece && listed.piece == in_piece) selected_.push_back(listed.piece);
    list_obj_->refresh();
}

bool forge_grid::set_all(bool in_is_select) {
    if (list_obj_->records().empty()) return false;
    selected_.clear();
    if (in_is_select)
        for (equipment_info* const piece : pieces()) selected_.emplace_back(piece);
    list_obj_->refresh();
    return true;
}

std::vector<equipment_info*> forge_grid::pieces() const {
    std::vector<equipment_info*> listed;
    for (const entry& shown : list_obj_->records())
        if (shown.piece) listed.push_back(shown.piece);
    return listed;
}

void forge_grid::set_action_caption(std::string in_caption) {
    caption_ = std::move(in_caption);
    list_obj_->refresh();
}

const engine::display_object* forge_grid::get_cell(int in_position) const {
    const auto* const holder = static_cast<const cell*>(list_obj_->list()->get_item(in_position));
    return holder && holder->info().piece ? holder->img_slot_.get() : nullptr;
}

bool forge_grid::is_selected(const equipment_info* in_piece) const {
    return std::find(selected_.begin(), selected_.end(), in_piece) != selected_.end();
}

void forge_grid::on_click(int in_position) {
    equipment_info* const piece = list_obj_->records()[in_position].piece;
    if (!piece) return;
    const bool was_selected = is_selected(piece);
    if (!is_multiple_) {
        // The highlighted piece touched again stays as it is, and still sounds.
        if (was_selected) return play_click();
        selected_ = {piece};
    } else if (was_selected) {
        std::erase(selected_, piece);
    } else {
        selected_.emplace_back(piece);
    }
    list_obj_->refresh();
    on_select(piece, !was_selected);
    play_click();
}

} // namespace packbound::contents::blacksmith

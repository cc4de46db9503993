#include "game/ui/popups/rebirth_piece_compose/rebirth_piece_compose.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/util/user_currency.h"
#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"
#include "game/ui/popups/level_up/unit_rows.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups::rebirth_piece_compose {
namespace {

using logic::rebirth_piece::rebirth_piece_info_manager;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;
using piece_ref = engine::ref<logic::rebirth_piece::rebirth_piece_info>;

namespace place = level_up::place;

// On the level-up panel "bg": the description, the control panel on "list_item" at its own size, and the grid of
// pieces under it. The panel's four lines and its help line stand at its left, the compose button at its right.
constexpr engine::rect DESC_BOX{place::LEFT, 36, place::WIDTH, place::DESC_HEIGHT};
constexpr engine::point CONTROL_PLACE{32, 96};
constexpr double LINE_X = 18;
constexpr double LINE_Y = 8;
constexpr double LINE_STEP = 26;
constexpr double LINE_HEIGHT = 26;
constexpr double LINE_WIDTH = 370;
constexpr double LINE_SIZE = 20;
constexpr engine::rect HELP_BOX{LINE_X, LINE_Y + 4 * LINE_STEP, LINE_WIDTH, 26};
constexpr double HELP_SIZE = 18;
// A deep red, which reads on the panel's lilac face.
constexpr theme::color HELP_COLOR = 0x7E1020;
constexpr double COMPOSE_RIGHT = 14;
constexpr engine::rect GRID_BOX{25, 250, 614, 570};
constexpr double CELL_WIDTH = 297;
constexpr double CELL_HEIGHT = 103;
// The piece's picture stands at its own size at the cell's top left; a little taller than the cell, it reaches into
// the gap under its row.
constexpr double CELL_TEXT_X = 116;
constexpr engine::rect CELL_TITLE{CELL_TEXT_X, 4, CELL_WIDTH - CELL_TEXT_X, 28};
constexpr engine::point CELL_STATS{CELL_TEXT_X, 32};
constexpr theme::color STAT_COLOR = 0x07D48E;
constexpr double GOLD_SCALE = 0.7;
/// Where a panel's close button stands: its middle this far in from the top right corner.
constexpr double CLOSE_INSET = 26;
constexpr double CLOSE_CENTER_Y = 10;

/// A picked piece's picture, in the screen's atlas beside its common one: "rebirth_piece/blue" becomes
/// "rebirth_piece_compose/blue_select".
engine::texture* selected_texture(const engine::texture_atlas* in_atlas, int in_type) {
    const std::string name{rebirth_piece_enum::get_tex_name(in_type)};
    const size_t slash = name.find('/');
    if (!in_atlas || name.empty() || slash == std::string::npos) return nullptr;
    return in_atlas->get_texture("rebirth_piece_compose/" + name.substr(slash + 1) + "_select");
}

/// The picture of the piece's kind, lit while it is chosen.
void draw_piece(user_pic* in_pic, const engine::texture_atlas* in_atlas, int in_type, bool in_is_select) {
    engine::texture* const texture =
        in_is_select ? selected_texture(in_atlas, in_type) : common_texture(rebirth_piece_enum::get_tex_name(in_type));
    in_pic->set_pic_using_texture(texture);
}

/// The grid of pieces, which the popup's list owner holds.
list::list* grid_of(list_obj* in_list) { return static_cast<list::list*>(in_list); }

} // namespace

namespace list {

/// An entry of 297 x 103 on the panel's night field: the piece, its point and its stat lines.
class item : public list_row<piece_ref>, public keeps_record<piece_ref> {
public:
    /// Takes the piece it shows, the inventory's own; false for none.
    bool set_info(const piece_ref& in_piece) override { return static_cast<bool>(in_piece); }

    void refresh() override {
        if (is_strong_auto_move()) return;
        const auto& piece = *info();
        draw_piece(pic_, atlas(), info()->type(), is_select_);
        txt_title_->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT) + " " + std::to_string(piece.point()));
        stats_->set_info(piece.stat_vec());
    }

    /// Drawn as not chosen.
    void unselect() {
        is_select_ = false;
        if (info()) draw_piece(pic_, atlas(), info()->type(), is_select_);
    }

private:
    void init() override {
        pic_ = add_child(engine::make<user_pic>());
        pic_->set_touchable(true);
        // Only the piece's picture picks it; the rest of the cell takes no touch.
        kit::on_tap(pic_, unless_dragged({this, &item::toggle}));
        txt_title_ = kit::add_text(this, CELL_TITLE, "", theme::BODY_LIGHT.sized(20), text_align_enum::LEFT);
        stats_ = add_child(engine::make<rebirth_piece_stat_list>(29, 18, STAT_COLOR));
        stats_->set_position(CELL_STATS.x, CELL_STATS.y);
    }

    void on_click() override {}

    /// Picks the piece or lets it go; an eighth is refused in silence. The screen hears of it, then the click sounds.
    void toggle() {
        if (index() < 0 || !info()) return;
        const auto* const grid = static_cast<const list*>(owner());
        if (!is_select_ && grid->select_count() >= rebirth_piece_enum::COMPOSE_COUNT) return;
        // The picture switches at once.
        is_select_ = !is_select_;
        draw_piece(pic_, atlas(), info()->type(), is_select_);
        game_manager::getInstance().dispatch_event(rebirth_piece_compose::EVENT_ITEM_SELECT, {is_select_, info()});
        play_click();
    }

    /// Whether the piece is chosen; a row that scrolls out and back keeps it.
    bool is_select_ = false;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<rebirth_piece_stat_list> stats_;
};

} // namespace list

/// The compose button: the shared "btn/btn_buy" with its caption over the gold icon and the price. It fades while it
/// cannot be pressed.
class btn_compose : public engine::sprite {
public:
    explicit btn_compose(engine::callback<> in_callback) {
        btn_ = ui_util::init_btn(this, common_atlas(), embed_image_common_name::btn_buy, "", std::move(in_callback), 0,
                                 0, true);
        // The face keeps its own opacity while disabled: the sprite's alpha alone fades the whole button.
        if (btn_) btn_->mAlphaWhenDisabled = 1;
        const double width = btn_ ? btn_->width() : 0;
        txt_caption_ =
            kit::add_text(this, {8, 4, width - 16, 34}, lang_text(lang_enum::COMPOSE), theme::BODY_LIGHT.sized(26));
        // The gold icon stands at 0.7 of its size.
        if (engine::texture* const gold = common_texture(embed_image_common_name::gold))
            img_gold_ = kit::add_icon(this, {30, 38, gold->width() * GOLD_SCALE, gold->height() * GOLD_SCALE}, gold);
        txt_cost_ =
            kit::add_text(this, {66, 36, width - 80, 34}, "", theme::BODY_LIGHT.sized(24), text_align_enum::LEFT);
    }

    void set_cost(double in_cost) { txt_cost_->set_text(UserCurrency::thousandsSeperate(in_cost)); }
    void enabled(bool in_enabled) {
        if (btn_) btn_->set_enabled(in_enabled);
        set_alpha(in_enabled ? 1 : 0.5);
    }

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_caption_;
    engine::ref<engine::image> img_gold_;
    engine::ref<engine::text_field> txt_cost_;
};

namespace control {

control::control(const engine::texture_atlas* in_atlas) {
    engine::point size;
    img_bg_ = ui_util::init_img(this, in_atlas, "list_item", 0, 0);
    if (img_bg_) size = {img_bg_->width(), img_bg_->height()};
    const theme::text_style line_style = theme::BODY.sized(LINE_SIZE);
    for (int at = 0; at < LINE_TOTAL; ++at)
        lines_[at] = kit::add_text(this, {LINE_X, LINE_Y + LINE_STEP * at, LINE_WIDTH, LINE_HEIGHT}, "", line_style,
                                   text_align_enum::LEFT);
    txt_help_ = kit::add_text(this, HELP_BOX, lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_DESC),
                              theme::BODY.sized(HELP_SIZE).colored(HELP_COLOR), text_align_enum::LEFT);
    btn_compose_ = add_child(engine::make<btn_compose>(engine::callback<>{this, &control::on_compose_btn}));
    btn_compose_->set_position(std::round(size.x - COMPOSE_RIGHT - btn_compose_->width()),
                               std::round((size.y - btn_compose_->height()) / 2));
    reset();
}

bool control::refresh(int in_count, const logic::rebirth_piece::rebirth_piece_compose_data* in_data) {
    if (in_count <= 0 || !in_data) {
        reset();
        return false;
    }
    using kinds = rebirth_piece_enum;
    lines_[LINE_COUNT]->set_text(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, in_count));
    lines_[LINE_POINT]->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT_EXPECT, in_data->point));
    lines_[LINE_STAT]->set_text(
        lang_text(lang_enum::REBIRTH_PIECE_STAT_EXPECT, in_data->get_stat_value(kinds::TYPE_ATK),
                  in_data->get_stat_value(kinds::TYPE_DEF), in_data->get_stat_value(kinds::TYPE_HP),
                  in_data->get_stat_value(kinds::TYPE_MP)));
    lines_[LINE_DUAL]->set_text(lang_text(lang_enum::REBIRTH_PIECE_DUAL_PROB,
                                          static_cast<int>(std::floor(in_data->dual_probability * 100 + 0.5))));
    const bool is_full = in_count >= kinds::COMPOSE_COUNT;
    btn_compose_->enabled(is_full);
    txt_help_->set_visible(!is_full);
    return true;
}

void control::reset() {
    lines_[LINE_COUNT]->set_text(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, 0));
    lines_[LINE_POINT]->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT_EXPECT, 0));
    lines_[LINE_STAT]->set_text(lang_text(lang_enum::REBIRTH_PIECE_STAT_EXPECT, 0, 0, 0, 0));
    lines_[LINE_DUAL]->set_text(lang_text(lang_enum::REBIRTH_PIECE_DUAL_PROB, 0));
    btn_compose_->enabled(false);
    txt_help_->set_visible(true);
    // The price is written here only.
    if (const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(
            logic::shop::shop_enum::TYPE_REBIRTH_PIECE_COMPOSE))
        btn_compose_->set_cost(price->cost);
}

void control::on_compose_btn() {
    // The button clicks as the screen's buttons do, then asks.
    play_click();
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_CONFIRM),
        {this, [] { game_manager::getInstance().dispatch_event(rebirth_piece_compose::EVENT_DO_COMPOSE); }});
}

} // namespace control

void rebirth_piece_compose::init_contents() {
    // The close button comes last, over the grid, where the panel's own would stand.
    init_panel("", false);
    // The description ends short of the close button over its right end.
    engine::rect desc = DESC_BOX;
    desc.width = std::min(desc.width, group_width_ - CLOSE_INSET - kit::CLOSE_SIZE / 2 - theme::GRID - desc.x);
    txt_desc_ = kit::add_text(group_, desc, lang_text(lang_enum::REBIRTH_PIECE_COMPOSE_DESC1),
                              theme::BODY_LIGHT.sized(place::DESC_SIZE), text_align_enum::LEFT);
    control_ = group_->add_child(engine::make<control::control>(atlas_));
    control_->set_position(CONTROL_PLACE.x, CONTROL_PLACE.y);
    // Each entry is made with the popup's atlas, which the grid hands to its rows.
    const auto make_cell = []() -> engine::ref<row_layer> { return engine::make<list::item>(); };
    // The base's list owner holds the grid; its scrolling is heard from the popup's show on.
    list_obj_ = engine::make<list::list>(GRID_BOX,
                                         list_layout{.item_width = CELL_WIDTH,
                                                     .item_height = CELL_HEIGHT,
                                                     .line_length = 2,
                                                     .gap_h = 20,
                                                     .gap_v = 10,
                                                     .pool_lines = 10,
                                                     .starts_scrolling = false},
                                         make_cell, group_.get());
    add_close_button(embed_image_common_name::btn_close,
                     {group_width_ - CLOSE_INSET - kit::CLOSE_SIZE / 2, CLOSE_CENTER_Y - kit::CLOSE_SIZE / 2});
    complete_init();
}

bool rebirth_piece_compose::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    reset_selection();
    remove_click_event();
    list_obj_->add_event();
    // Heard once, however often the popup is shown.
    auto& hub = game_manager::getInstance();
    hub.add_event_listener(EVENT_ITEM_SELECT, this, &rebirth_piece_compose::on_item_select);
    hub.add_event_listener(EVENT_DO_COMPOSE, this, &rebirth_piece_compose::do_compose);
    return true;
}

void rebirth_piece_compose::onHide() {
    game_manager::getInstance().remove_event_listeners(this);
    list_obj_->remove_event();
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

bool list::list::make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
    make_list_gathered(level_up::sorted_pieces, false, in_atlas);
    return true;
}

void list::list::unselect_all() {
    select_count_ = 0;
    // Every entry, also those scrolled out of the holders: each keeps its own mark.
    for (int at = 0; at < static_cast<int>(records().size()); ++at)
        if (auto* const row = static_cast<item*>(row_at(at))) row->unselect();
}

void rebirth_piece_compose::reset_selection() {
    selection_.clear();
    grid_of(list_obj_.get())->unselect_all();
    grid_of(list_obj_.get())->make(atlas_.get());
    // Nothing chosen resets the panel.
    control_->refresh(0, nullptr);
}

void rebirth_piece_compose::on_item_select(const item_select& in_select) {
    if (!in_select.info) return;
    auto& chosen = selection_;
    const auto found = std::find(chosen.begin(), chosen.end(), in_select.info);
    if (in_select.is_select && found == chosen.end()) chosen.push_back(in_select.info);
    if (!in_select.is_select && found != chosen.end()) chosen.erase(found);
    grid_of(list_obj_.get())->set_select_count(static_cast<int>(chosen.size()));
    std::vector<const logic::rebirth_piece::rebirth_piece_info*> pieces;
    for (const piece_ref& piece : selection_) pieces.push_back(piece.get());
    const auto expected = logic::rebirth_piece::make_compose_data(pieces);
    control_->refresh(static_cast<int>(selection_.size()), expected ? &*expected : nullptr);
}

void rebirth_piece_compose::do_compose() {
    if (selection_.size() != static_cast<size_t>(rebirth_piece_enum::COMPOSE_COUNT)) return;
    std::vector<int> indexes;
    for (const piece_ref& piece : selection_) indexes.push_back(piece->index());
    const auto draw = [this](bool in_include_mp, int in_except) {
        return util_rebirth_piece_.get_random_type(in_include_mp, in_except);
    };
    if (!logic::rebirth_piece::compose(indexes, draw)) return;
    reset_selection();
    logic::save_data::save_data_manager::getInstance().sync();
}

} // namespace packbound::ui::popups::rebirth_piece_compose

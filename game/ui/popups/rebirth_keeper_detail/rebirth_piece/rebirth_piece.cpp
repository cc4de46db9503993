#include "game/ui/popups/rebirth_keeper_detail/rebirth_piece/rebirth_piece.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups::rebirth_keeper_detail::rebirth_piece {
namespace {

using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

// The pieces stand two to a row in a list of 633 x 400. At most two rows show, which with the dual piece's lines
// below its cell end 272 below the list's top: on the shortest screen the list's empty foot lies past the screen's
// edge.
constexpr double LIST_WIDTH = 633;
constexpr double LIST_HEIGHT = 400;
constexpr double HELP_HEIGHT = 36;
constexpr double GAP_H = 7;
constexpr double GAP_V = 6;
/// A piece's cell.
constexpr double WIDTH = 313;
constexpr double HEIGHT = 104;
/// The pieces stand on the slate sheet itself: their titles in white, the dual piece's help in a light green.
constexpr theme::color DUAL_HELP_COLOR = theme::LIGHT_GOOD;
/// The stat lines in the green of the pieces' stat lines elsewhere.
constexpr theme::color STAT_COLOR = 0x07D48E;

// The room the piece's picture takes at the left.
constexpr double PICTURE = 112;
constexpr double TEXT_X = PICTURE + 2 * theme::GRID;
// The name, the point and the help line, one under another.
constexpr double NAME_TOP = 4;
constexpr double POINT_TOP = 28;
constexpr double HELP_TOP = 50;
// A stat line's box is twice its spacing, so its letters stand 20 below its top: a single piece's one line takes
// the help line's place, and a dual piece's four follow the help line at their own spacing.
constexpr double SINGLE_STATS_TOP = HELP_TOP;
constexpr double DUAL_STATS_TOP = HELP_TOP + 12;

} // namespace

namespace list {

void item::init() {
    pic_ = add_child(engine::make<user_pic>());
    const double text_width = WIDTH - TEXT_X - theme::GRID;
    txt_name_ =
        kit::add_text(this, {TEXT_X, NAME_TOP, text_width, 26}, "", theme::BODY_LIGHT.sized(20), text_align_enum::LEFT);
    txt_point_ = kit::add_text(this, {TEXT_X, POINT_TOP, text_width, 24}, "", theme::BODY_LIGHT.sized(18),
                               text_align_enum::LEFT);
    txt_help_ = kit::add_text(this, {TEXT_X, HELP_TOP, text_width, 24}, "",
                              theme::BODY.sized(18).colored(DUAL_HELP_COLOR), text_align_enum::LEFT);
    stats_ = add_child(engine::make<rebirth_piece_stat_list>(20, 18, STAT_COLOR));
}

void item::refresh() {
    if (is_strong_auto_move()) return;
    const rebirth_piece_overview_info& kind = info();
    // At the texture's own size, on the left.
    if (auto* texture = common_texture(rebirth_piece_enum::get_tex_name(kind.type()))) {
        pic_->set_pic_using_texture(texture);
        pic_->set_position(theme::GRID, std::round((HEIGHT - texture->height()) / 2));
    }
    txt_name_->set_text(lang_text(lang_enum::REBIRTH_PIECE));
    txt_point_->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT) + " " + std::to_string(kind.point()));
    stats_->hide_all_item();
    if (kind.type() < 0 || kind.type() > static_cast<int>(rebirth_piece_enum::TYPE_MULTI)) return;
    const bool is_dual = kind.type() == rebirth_piece_enum::TYPE_MULTI;
    txt_help_->set_text(is_dual ? lang_text(lang_enum::RANDOM_SELECT) : "");
    const auto& words = obj::stat_manager::getInstance();
    int row = 0;
    for (const auto& range : kind.stat_vec()) {
        const std::string value = range.value_min() == range.value_max()
                                      ? fill_text("+{0}", range.value_min())
                                      : fill_text("+{0}~{1}", range.value_min(), range.value_max());
        stats_->set_info2(row++, words.str_name(range.index()), value);
    }
    // The lines then stand under the point line, or under a dual piece's help.
    stats_->set_position(TEXT_X, is_dual ? DUAL_STATS_TOP : SINGLE_STATS_TOP);
}

list::list(const engine::rect& in_box, engine::container* in_block)
    : list_view(
          in_box,
          {.item_width = WIDTH,
           .item_height = HEIGHT,
           .line_length = 2,
           .gap_h = GAP_H,
           .gap_v = GAP_V,
           .pool_lines = 2,
           .max_pool_lines = 2,
           // The scrolling starts with the block's first refresh.
           .starts_scrolling = false},
          []() -> engine::ref<row_layer> { return engine::make<item>(); }, in_block) {}

bool list::make(const engine::texture_atlas* /*in_atlas*/, const std::vector<rebirth_piece_overview_info>* in_data) {
    if (!in_data || in_data->empty()) {
        make_list({});
        return false;
    }
    make_list(*in_data);
    return true;
}

} // namespace list

rebirth_piece::rebirth_piece() : util_rebirth_piece_(std::in_place) {
    txt_help_ = kit::add_text(this, {0, 0, enums::WIDTH(), HELP_HEIGHT}, "", theme::BODY_LIGHT.titled());
}

void rebirth_piece::init_list() {
    if (list_obj_) return;
    list_obj_ = engine::make<list::list>(
        // Below the help line.
        engine::rect{std::round((enums::WIDTH() - LIST_WIDTH) / 2), txt_help_->y() + HELP_HEIGHT + theme::GRID,
                     LIST_WIDTH, LIST_HEIGHT},
        this);
}

bool rebirth_piece::refresh(int in_stage_lv) {
    if (!util_rebirth_piece_) return false;
    const auto kinds = util_rebirth_piece_->make_overview_info(in_stage_lv);
    if (list_obj_) list_obj_->make(nullptr, kinds ? &*kinds : nullptr);
    // Below the first floor with a keeper the help line stays as it was.
    if (const auto count = util_rebirth_piece_->get_drop_count(in_stage_lv)) {
        const int text = count->single_count == 0 && count->multi_count > 0 ? lang_enum::REBIRTH_PIECE_DROP1
                         : count->multi_count == 0                          ? lang_enum::REBIRTH_PIECE_DROP2
                                                                            : lang_enum::REBIRTH_PIECE_DROP3;
        txt_help_->set_text(lang_text(text, count->single_count, count->multi_count));
    }
    add_event();
    return true;
}

bool rebirth_piece::add_event() {
    if (!list_obj_ || std::exchange(did_add_event_, true)) return false;
    list_obj_->add_event();
    return true;
}

bool rebirth_piece::remove_event() {
    if (!list_obj_ || !std::exchange(did_add_event_, false)) return false;
    list_obj_->remove_event();
    return true;
}

void rebirth_piece::on_dispose() {
    remove_event();
    if (list_obj_) list_obj_->dispose();
    txt_help_.dispose_and_reset();
    util_rebirth_piece_.reset();
    engine::sprite::on_dispose();
}

} // namespace packbound::ui::popups::rebirth_keeper_detail::rebirth_piece

/*
 * Shows a rebirth piece and, for an owned one, offers to use it or throw it away. Using hides this
 * popup before the next opens, while throwing away leaves it open behind a confirmation that leads
 * to `remove`. A successful removal saves, tells the player and hides the popup; once hidden, it
 * is dropped from the manager.
 */
#include "game/ui/popups/reward_detail/rebirth_piece_detail.h"

#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/ui/popup/args/rebirth_piece_use_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace {

using logic::rebirth_piece::rebirth_piece_info;
using logic::rebirth_piece::rebirth_piece_info_manager;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr double STAGE_HEIGHT = 200;
constexpr double PICTURE_SIZE = 140;
constexpr double STAT_ROW = 29;
/// A stat line's name and value, 70 and 77 wide.
constexpr double STATS_WIDTH = 70 + 77;

} // namespace

std::string reward_detail_rebirth_piece::draw() {
    const rebirth_piece_info* const piece = arg_.info;
    if (!piece) return lang_text(lang_enum::REBIRTH_PIECE);
    kit::add_icon(page_, add_stage(STAGE_HEIGHT, PICTURE_SIZE),
                  common_texture(rebirth_piece_enum::get_tex_name(piece->type())));
    add_paragraph(lang_text(lang_enum::REBIRTH_PIECE_POINT) + " " + std::to_string(piece->point()), theme::HEADING, 1);
    // A piece without stats still gets one row, so the showcase does not shrink to its padding.
    // Three stats give 3 * 29 = 87 plus a gap above and below.
    const double rows = static_cast<double>(std::max<std::size_t>(1, piece->stat_vec().size()));
    const engine::rect room = next(rows * STAT_ROW + 2 * theme::GAP);
    add_showcase(page_, room);
    auto* const stats = page_->add_child(engine::make<rebirth_piece_stat_list>(STAT_ROW).get());
    // The list is centred by the width of its lines: (588 - 147) / 2 = 220.5 from the left.
    stats->set_position(room.x + (room.width - STATS_WIDTH) / 2, room.y + theme::GAP);
    stats->set_info(piece->stat_vec());
    if (arg_.need_btn_show && piece->index() >= 0) {
        // The index is copied, so the handler, which runs after the popup is told to hide, does
        // not need the piece.
        const int index = piece->index();
        add_closing_button(lang_enum::USE2, {this, [index] {
                                                 popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_USE,
                                                                                   rebirth_piece_use_arg{index});
                                             }});
        const auto confirm_removal = [this] {
            popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::REMOVE),
                                                                   lang_text(lang_enum::REBIRTH_PIECE_REMOVE_CONFIRM),
                                                                   {this, &reward_detail_rebirth_piece::remove});
        };
        // Not a closing button: a player who declines the confirmation is still at this popup.
        add_button(page_, kit::centered(next(kit::BUTTON_HEIGHT), 240, kit::BUTTON_HEIGHT),
                   lang_text(lang_enum::REMOVE), {this, confirm_removal}, true);
    }
    return lang_text(lang_enum::REBIRTH_PIECE);
}

void reward_detail_rebirth_piece::remove() const {
    // Without a piece, or when the removal fails, nothing is saved and the popup stays.
    if (!arg_.info || !rebirth_piece_info_manager::getInstance().remove(arg_.info->index(), true, true, true)) return;
    logic::save_data::save_data_manager::getInstance().sync();
    notice_manager::getInstance().show_notice(lang_text(lang_enum::REBIRTH_PIECE_REMOVE_OK));
    popup_manager::getInstance().hide(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE);
}

void reward_detail_rebirth_piece::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups

#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/ui/popups/level_up/unit_rows.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/args/rebirth_piece_use_arg.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups::level_up {

using logic::rebirth_piece::rebirth_piece_info_manager;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

std::vector<piece_ref> sorted_pieces() {
    std::vector<piece_ref> pieces;
    for (const auto& piece : rebirth_piece_info_manager::getInstance().item_vec())
        if (piece) pieces.push_back(piece);
    std::stable_sort(pieces.begin(), pieces.end(), [](const piece_ref& in_left, const piece_ref& in_right) {
        if (in_left->point() != in_right->point()) return in_left->point() > in_right->point();
        const bool left_dual = in_left->type() == rebirth_piece_enum::TYPE_MULTI;
        const bool right_dual = in_right->type() == rebirth_piece_enum::TYPE_MULTI;
        if (left_dual != right_dual) return left_dual;
        return in_left->index() < in_right->index();
    });
    return pieces;
}

namespace rebirth_piece {
namespace {

// An entry of 599 x 142: the piece at its left, its stat lines beside it, the point over the use button at its right.
// The piece's picture stands at its own size, centred here.
constexpr engine::point PIC_CENTER{71, 71};
constexpr engine::point STAT_PLACE{144, 14};
constexpr engine::rect POINT_TITLE_BOX{387, 6, 200, 24};
constexpr engine::rect POINT_BOX{387, 28, 200, 30};
constexpr engine::point USE_PLACE{387, 56};
constexpr double POINT_TITLE_SIZE = 20;
constexpr double POINT_SIZE = 28;

} // namespace

namespace list {

class item : public list_row<piece_ref>, public keeps_record<piece_ref> {
public:
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Takes the piece it shows, the inventory's own; false for none.
    bool set_info(const piece_ref& in_piece) override { return static_cast<bool>(in_piece); }
    /// Draws its piece each time the row is attached, unless a hard fling runs.
    void refresh() override {
        if (is_strong_auto_move()) return;
        const auto& piece = *info();
        if (auto* texture = common_texture(rebirth_piece_enum::get_tex_name(piece.type()))) {
            pic_->set_pic_using_texture(texture);
            pic_->set_position(PIC_CENTER.x - texture->width() / 2, PIC_CENTER.y - texture->height() / 2);
        }
        txt_point_->set_text(std::to_string(piece.point()));
        stats_->set_info(piece.stat_vec());
    }
    /// Lets go of its parts in the order they were made, then of the piece.
    bool clear() {
        img_bg_.dispose_and_reset();
        pic_.dispose_and_reset();
        txt_point_title_.dispose_and_reset();
        txt_point_.dispose_and_reset();
        stats_.dispose_and_reset();
        btn_use_.dispose_and_reset();
        forget_record();
        return true;
    }

private:
    void init() override {
        img_bg_ = kit::add_face(this, art::card(atlas_, false), {0, 0, place::ROW_WIDTH, place::ROW_HEIGHT});
        pic_ = add_child(engine::make<user_pic>());
        pic_->set_touchable(true);
        kit::on_tap(pic_, {this, &item::on_picture});
        txt_point_title_ = kit::add_text(this, POINT_TITLE_BOX, lang_text(lang_enum::REBIRTH_PIECE_POINT),
                                         theme::BODY.sized(POINT_TITLE_SIZE), text_align_enum::RIGHT);
        txt_point_ = kit::add_text(this, POINT_BOX, "", theme::BODY.sized(POINT_SIZE), text_align_enum::RIGHT);
        stats_ = add_child(engine::make<rebirth_piece_stat_list>());
        stats_->set_position(STAT_PLACE.x, STAT_PLACE.y);
        btn_use_ = kit::init_text_btn(this, common_texture(embed_image_common_name::btn_buy),
                                      unless_dragged({this, &item::on_use}), lang_text(lang_enum::USE2), USE_PLACE.x,
                                      USE_PLACE.y);
        // Only the picture and the use button take touches.
        set_click_area(nullptr);
    }

    void on_use() {
        play_click();
        popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_USE, {info()->index()});
    }

    void on_picture() {
        if (index() < 0) return;
        // Silent, whether the list is moving or not.
        obj::reward_manager::getInstance().show_detail_popup_rebirth_piece(info(), true);
    }

    void on_dispose() override {
        clear();
        list_row::on_dispose();
    }

    const engine::texture_atlas* atlas_;
    engine::ref<kit::part> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_point_title_;
    engine::ref<engine::text_field> txt_point_;
    engine::ref<rebirth_piece_stat_list> stats_;
    engine::ref<text_button> btn_use_;
};

} // namespace list

void rebirth_piece::init() { txt_desc_ = place::add_desc(this, lang_text(lang_enum::REBIRTH_PIECE_DESC)); }

bool rebirth_piece::init_list() {
    if (list_obj_) return false;
    // Entries of 599 x 142, 9 apart, from the top left of an area of 599 x 610, under the other tabs' rows.
    engine::rect area = place::list_area(place::ROW_WIDTH);
    area.x += place::WIDTH - place::ROW_WIDTH;
    list_obj_ = add_list_in_place<list::item, list::list>(this, area,
                                                          {.item_height = place::ROW_HEIGHT,
                                                           .gap_v = 9,
                                                           .pool_lines = 6,
                                                           // Scrolling is heard from the tab's first show on.
                                                           .starts_scrolling = false},
                                                          static_cast<const engine::texture_atlas*>(atlas_));
    return true;
}

bool rebirth_piece::add_event() {
    if (!part_abstract::add_event()) return false;
    rebirth_piece_info_manager::getInstance().add_event_listener(rebirth_piece_info_manager::EVENT_REFRESH, this,
                                                                 &rebirth_piece::make_list);
    return true;
}

bool rebirth_piece::remove_event() {
    if (!part_abstract::remove_event()) return false;
    rebirth_piece_info_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool rebirth_piece::reset() {
    make_list();
    return true;
}

bool rebirth_piece::make_list() { return static_cast<list::list*>(list_obj_.get())->make(atlas_); }

bool list::list::make(const engine::texture_atlas* in_atlas) {
    // The place is taken and the list reset before the pieces are gathered.
    make_list_gathered(sorted_pieces, true, in_atlas);
    return true;
}

} // namespace rebirth_piece
} // namespace packbound::ui::popups::level_up

/*
 * Lays out the rows of the shop's lists and decides when a row keeps, refills or replaces what it
 * shows. `offer_row::refresh` compares the offer its record wants with the one its contents show,
 * and `remake` builds new contents over the row's frame when the old ones can't serve. The
 * contents in turn get their picture, texts and buttons from the shared boxes and helpers of
 * `row_contents`, and their buttons' clicks pass one common test before they act.
 */
#include "game/contents/shop/shop_row.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/shop/equipment/cube_list/contents/contents_abstract.h"

#include "game/logic/shop/shop_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
namespace {

constexpr double PAD = 12;
/// The room between the texts and the picture's frame, or the button: the longest titles need the width.
constexpr double TEXT_GAP_X = 6;
constexpr double PICTURE_SIZE = 118;
constexpr double TITLE_HEIGHT = 30;
constexpr double TEXT_GAP = 2;
constexpr double TITLE_SIZE = 24;
constexpr double DESC_SIZE = 20;
/// Between a title and a description on its line.
constexpr double BESIDE_GAP = 6;
/// The battle items' ground, the common slot, at the size the item rows give it.
constexpr engine::point SLOT_SIZE{150, 145};

} // namespace

// The owner is held weakly and forgotten on dispose, so contents without a row refuse the click
// instead of reaching for it.
bool row_contents::enable_click() const { return owner_ && owner_->enable_click_list(); }

void row_contents::confirm(std::string in_message, engine::callback<> in_callback) {
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM), std::move(in_message),
                                                           std::move(in_callback));
}

// Centred on the row's height: a row of 142 puts the picture at (16, 12), a row of 203 at (16,
// 42.5). Its right edge is at 134 in both.
engine::rect row_contents::picture_box(double in_height) {
    return {PAD + 4, (in_height - PICTURE_SIZE) / 2, PICTURE_SIZE, PICTURE_SIZE};
}

engine::rect row_contents::button_box(double in_height) {
    return {ROW_WIDTH - PAD - OFFER_WIDTH, (in_height - OFFER_HEIGHT) / 2, OFFER_WIDTH, OFFER_HEIGHT};
}

engine::rect row_contents::init_face(engine::ref<engine::text_field>& out_name,
                                     engine::ref<engine::text_field>& out_desc, std::string_view in_frame,
                                     std::string_view in_title, std::string_view in_desc, theme::color in_color,
                                     double in_height, theme::color in_desc_color, ground in_ground) {
    const double left = init_ground(in_frame, in_height, in_ground);
    return init_texts(out_name, out_desc, left, in_title, in_desc, in_color, in_height, in_desc_color);
}

double row_contents::init_ground(std::string_view in_frame, double in_height, ground in_ground) {
    if (!in_frame.empty()) ui_util::init_img(this, atlas_, in_frame);
    const engine::rect picture = picture_box(in_height);
    // The picture's frame stands 4 round the picture.
    double left = picture.right() + 4 + TEXT_GAP_X;
    if (in_ground == ground::common_slot) {
        // The common slot takes the item rows' own width and height, round the picture's middle.
        const engine::point middle = picture.center();
        // The slot is larger than the picture: round the middle (75, 71) of a 142 row's picture it
        // runs from x 0 to 150 and from y -1.5 to 143.5, a little past the row's own top and
        // bottom.
        const engine::rect slot{middle.x - SLOT_SIZE.x / 2, middle.y - SLOT_SIZE.y / 2, SLOT_SIZE.x, SLOT_SIZE.y};
        if (engine::image* const frame = ui_util::init_img_using_texture(
                this, common_texture(embed_image_common_name::slot_bg), slot.x, slot.y)) {
            frame->set_width(slot.width);
            frame->set_height(slot.height);
        }
        // The slot pushes the texts from 134 + 4 + 6 = 144 to 150 + 12 = 162. This holds even when
        // the slot's picture could not be made, so the texts keep their place.
        left = std::max(left, slot.right() + PAD);
    } else if (in_ground == ground::picture_frame) {
        ui_util::init_img(this, atlas_, "obj_bg", picture.x - 4, picture.y - 4);
    }
    return left;
}

engine::rect row_contents::init_texts(engine::container* in_parent, engine::ref<engine::text_field>& out_name,
                                      engine::ref<engine::text_field>& out_desc, double in_left,
                                      std::string_view in_title, std::string_view in_desc, theme::color in_color,
                                      double in_height, theme::color in_desc_color, std::optional<text_face> in_face) {
    // The lift moves the whole box up without making it taller, so its bottom rises as well. The
    // width ends 6 short of the button's place, whether or not the row has a button.
    engine::rect text{in_left, PAD - (in_face ? in_face->lift : 0), button_box(in_height).x - in_left - TEXT_GAP_X,
                      in_height - 2 * PAD};
    const double title_size = in_face && in_face->title_size > 0 ? in_face->title_size : TITLE_SIZE;
    const std::string font =
        in_face && in_face->is_title_font ? font_finder::title_font_vexel() : font_finder::string_font_vexel();
    const auto add_line = [&](const engine::rect& in_box, std::string_view in_text, double in_size,
                              theme::color in_fill, text_align_enum in_valign, int in_leading) {
        engine::text_field* const line =
            ui_util::init_text(in_parent, in_box.x, in_box.y, in_box.width, in_box.height, in_size, in_fill, font,
                               text_align_enum::LEFT, in_valign, in_leading);
        line->set_text(in_text);
        return line;
    };
    // `text` gives up the title's 30 and the gap of 2 here: from 118 high at y 12, it is left with
    // 86 from y 44 for the description.
    const engine::rect title_box = kit::take_top(text, TITLE_HEIGHT, TEXT_GAP);
    out_name = add_line(title_box, in_title, title_size, in_color, text_align_enum::CENTER, 0);
    const double foot = in_face ? in_face->foot : 0;
    const double desc_size = in_face && in_face->desc_size > 0 ? in_face->desc_size : DESC_SIZE;
    if (in_face && in_face->desc_beside_title) {
        // Wrapping goes off before the title is measured, since the bounds must be those of its
        // single line.
        out_name->set_word_wrap(false);
        // Measured from the title box's left edge: a title ending at 120 in a box 300 wide puts
        // the description 126 in with 174 left. A title that fills the box leaves it a width of 0,
        // not a negative one.
        const double after = out_name->text_bounds().right() + BESIDE_GAP;
        out_desc =
            add_line({title_box.x + after, title_box.y, std::max(0.0, title_box.width - after), title_box.height},
                     in_desc, desc_size, in_desc_color, text_align_enum::CENTER, 0);
        out_desc->set_word_wrap(false);
        return text;
    }
    // Only the description gives up the foot: with 86 left and a foot of 20 it gets 66, while the
    // box returned keeps all 86, description included.
    out_desc = add_line({text.x, text.y, text.width, std::max(0.0, text.height - foot)}, in_desc, desc_size,
                        in_desc_color, text_align_enum::TOP, in_face ? in_face->desc_leading : 0);
    return text;
}

kit::face row_contents::button_face(const engine::texture_atlas* in_atlas) {
    // Drawn at the button's own size, so it shows unstretched. Without it the row's buttons take no touch.
    engine::texture* const own = in_atlas ? in_atlas->get_texture("btn_buy") : nullptr;
    if (!own) return {};
    return {own, {28, 38, 88, 60}, kit::button_face(kit::hue::green).rim};
}

// The tests run at each click, not when the button is made, so a button added to a row still
// unfilled starts to work once the row holds an offer.
engine::callback<> row_contents::clicks_unless_dragged(engine::callback<> in_on_click) {
    return {this, [this, in_on_click] {
                if (!enable_click() || !is_filled()) return;
                play_click();
                in_on_click();
            }};
}

buy_btn* row_contents::add_buy_btn(engine::callback<> in_on_click, double in_height) {
    buy_btn* const button =
        add_child(engine::make<buy_btn>(button_face().texture, clicks_unless_dragged(std::move(in_on_click))));
    const engine::rect box = button_box(in_height);
    button->set_position(box.x, box.y);
    return button;
}

// Placed for a row of `ROW_HEIGHT`, as it takes no height; in a taller row it would stand above
// the middle.
free_btn* row_contents::add_free_btn(engine::callback<> in_on_click) {
    free_btn* const button =
        add_child(engine::make<free_btn>(button_face().texture, clicks_unless_dragged(std::move(in_on_click))));
    const engine::rect box = button_box();
    button->set_position(box.x, box.y);
    return button;
}

bool row_contents::refresh_cost(buy_btn* in_button, int in_goods_type) {
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods_type);
    return in_button && price && refresh_cost_internal(in_button, price->pay_type, price->cost);
}

// A cost of 0 is a price like another and reaches the button; only a negative one is refused here.
bool row_contents::refresh_cost_internal(buy_btn* in_button, int in_pay_type, double in_cost) {
    return in_button && in_cost >= 0 && in_button->set_info(in_pay_type, in_cost);
}

// Contents that take a new offer in place must also record its index, as `filled_by_row` does
// through `set_shown_index`. Otherwise `shown()` would keep naming the old offer, and the
// comparison here would go wrong at the next refresh.
void offer_row::refresh() {
    // During a strong fling the row shows what it last built, or nothing; the list draws it when the fling ends.
    if (is_strong_auto_move()) return;
    const offer want = wanted();
    // Contents that already show the offer stay as they are; a purchase brings its own row up to date.
    if (contents_ && contents_->shown() == want) {
        if (contents_->refills_on_refresh()) contents_->set_data(want.index);
        return;
    }
    // Contents of the same kind may take the new offer in place.
    if (contents_ && contents_->shown().kind == want.kind && !contents_->shown().piece && !want.piece &&
        contents_->set_data(want.index))
        return;
    // Reached when the row is empty, the kind differs, either offer has a piece, or the contents
    // refused the new index, which by the rule of `set_data` leaves them unchanged.
    remake();
}

void offer_row::remake() {
    const offer want = wanted();
    // The special armours and the event screen's goods and doll adverts stand on frames that the row
    // itself draws beneath them.
    const bool is_goods = want.kind == offer_kind::EVENT_GOODS_AD;
    const bool is_item = want.kind == offer_kind::ITEM_AD;
    const std::string_view frame = want.kind == offer_kind::ARMOR ? "list_type3"
                                   : is_goods                     ? "list_type2"
                                   : is_item                      ? "list_type1"
                                                                  : "";
    // The frame's pictures are kept while the name stays the same, so a row going from one armour
    // to another replaces its contents alone. `bg_frame_` may be a bare view because the names are
    // literals.
    if (frame != bg_frame_) {
        if (img_bg_) img_bg_.dispose_and_reset();
        if (img_layer_) img_layer_.dispose_and_reset();
        if (!frame.empty()) img_bg_ = ui_util::init_img(this, atlas_, frame);
        if (is_goods) img_layer_ = ui_util::init_img(this, atlas_, "list_type2_layer");
        bg_frame_ = frame;
    }
    if (contents_) contents_->dispose();
    contents_ = make_contents(this, atlas_, want);
    if (!contents_) return;
    // Added after the frame and its layer, so that the contents are drawn above them; a changed
    // frame therefore needs its contents added anew, as happens here.
    add_child(contents_);
    // Filling waits until the contents stand in the row, and `set_data` also runs their own
    // `set_info`.
    if (contents_->is_filled_by_row()) contents_->set_data(want.index);
}

bool shop_list::refresh_pick() {
    if (is_empty()) return false;
    // The cast is unchecked: the list's row factory must make rows derived from `shop_row`.
    for (row_layer* const row : shown_rows()) static_cast<shop_row*>(row)->refresh_pick();
    return true;
}

bool shop_list::set_random_equipment_remain_time(std::string_view in_text) {
    if (is_empty()) return false;
    for (row_layer* const row : shown_rows()) static_cast<shop_row*>(row)->set_random_equipment_remain_time(in_text);
    // True says that the list has records, not that a row showed the time: the rows' own answers
    // are dropped.
    return true;
}

} // namespace packbound::contents::shop

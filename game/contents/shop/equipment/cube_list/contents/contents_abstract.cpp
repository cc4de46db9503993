#include "game/contents/shop/equipment/cube_list/contents/contents_abstract.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/ui/common/pick_by_kind.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/popup/args/cube_pick_overview_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_free_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::shop {

namespace kind = offer_kind;
using equipment::add_pity_line;
using equipment::PICK_PREMIUM_COLOR;
using equipment::PICK_TITLE_SIZE;
using logic::stat_obj::stat_obj_manager;

/// One member of the cube family; a grade of -1 sells nothing.
struct cube_row {
    int kind;
    int grade;
    int goods;
    int title;
    int desc;
};

namespace {

using cube_enum = logic::cube::cube_enum;
namespace goods = logic::shop::shop_enum;

constexpr cube_row CUBE_ROWS[] = {
    {kind::CUBE_PICK_NORMAL, cube_enum::GRADE_NORMAL, goods::TYPE_PICK_CUBE_NORMAL, lang_enum::CUBE_PICK,
     lang_enum::CUBE_PICK_DESC},
    {kind::CUBE_PICK_NORMAL_51, cube_enum::GRADE_NORMAL_51, goods::TYPE_PICK_CUBE_NORMAL_51, lang_enum::CUBE_51_PICK,
     lang_enum::CUBE_51_PICK_DESC},
    {kind::CUBE_PICK_GRADE_A_51, cube_enum::GRADE_A_51, goods::TYPE_PICK_CUBE_GRADE_A_51, lang_enum::CUBE_A_51_PICK,
     lang_enum::CUBE_A_51_PICK_DESC},
    {kind::CUBE_PICK_GRADE_A_51_SELECT, -1, -1, -1, -1},
};

/// Where the cube figure's middle lies from its skeleton's origin, at its own size.
constexpr engine::point CUBE_MIDDLE{35, 38};
/// The row with a pity line writes its title and description this much higher, to make room for the line.
constexpr double PITY_ROW_LIFT = 6;

/// Whether the bag has room for a cube; tells the player when it has not.
bool has_room() { return !stat_obj_manager::getInstance().check_inventory_max(true); }

/// The level 51 badge in the picture's lower left corner, at its own size.
engine::image* add_lv_51_badge(engine::container* in_row, const engine::texture_atlas* in_common,
                               const engine::rect& in_picture) {
    engine::image* const badge = ui_util::init_img(in_row, in_common, embed_image_common_name::lv51);
    if (badge) badge->set_position(in_picture.x, in_picture.bottom() - badge->height());
    return badge;
}

} // namespace

const cube_row* equipment::cube_list::contents::find_cube_row(int in_kind) {
    for (const cube_row& row : CUBE_ROWS)
        if (row.kind == in_kind) return &row;
    return nullptr;
}

equipment::cube_list::contents::contents_abstract::contents_abstract(shop_row* in_owner,
                                                                     const engine::texture_atlas* in_atlas,
                                                                     offer in_offer, int in_shop_index, int in_grade)
    : free_pick_contents(in_owner, in_atlas, in_offer) {
    shop_index_ = in_shop_index;
    grade_ = in_grade;
}

template <int Kind>
equipment::cube_list::contents::cube_member<Kind>::cube_member(shop_row* in_owner,
                                                               const engine::texture_atlas* in_atlas, offer in_offer)
    : contents_abstract(in_owner, in_atlas, in_offer, find_cube_row(Kind)->goods, find_cube_row(Kind)->grade) {}

void equipment::cube_list::contents::contents_abstract::on_dispose() {
    // The frame, the texts, the cube figure with its skeleton and the buttons go before the row is forgotten.
    img_obj_bg_ = kit::clear(img_obj_bg_);
    txt_name_ = kit::clear(txt_name_);
    txt_desc_ = kit::clear(txt_desc_);
    deco_ = kit::clear(deco_);
    btn_buy_ = kit::clear(btn_buy_);
    btn_free_ = kit::clear(btn_free_);
    free_pick_contents::on_dispose();
}

void equipment::cube_list::contents::contents_abstract::init() {
    // The picture's frame takes the touch that opens the overview: one that ends on the frame.
    const double text_left = init_ground("", ROW_HEIGHT, ground::none);
    const engine::rect picture = picture_box();
    img_obj_bg_ = ui_util::init_img(this, atlas_, "obj_bg", picture.x - 4, picture.y - 4);
    if (img_obj_bg_) {
        img_obj_bg_->set_touchable(true);
        img_obj_bg_->add_event_listener(engine::TOUCH, this, &contents_abstract::onTouchObj);
    }
    // As the equipment picks, the cube picks write their lines in the title font. The level 51 row writes them
    // higher, to make room for its pity line, which goes where the description would end unlifted.
    const double lift = grade_ == cube_enum::GRADE_NORMAL_51 ? PITY_ROW_LIFT : 0;
    init_texts(txt_name_, txt_desc_, text_left, "", "", PICK_PREMIUM_COLOR, ROW_HEIGHT, PICK_PREMIUM_COLOR,
               text_face{PICK_TITLE_SIZE, true, lift});
    init_deco();
    // Both buttons are the atlas's button picture; without it the row stands without a button.
    if (button_face().texture) {
        btn_buy_ = add_buy_btn({this, &contents_abstract::onClickBuy});
        refresh_cost(btn_buy_, shop_index_);
        btn_free_ = add_free_btn({this, &contents_abstract::onClickFree});
    }
    set_text();
    set_cost();
    refresh();
}

void equipment::cube_list::contents::contents_normal_51::init() {
    contents_abstract::init();
    img_lv_51_ = add_lv_51_badge(this, common_atlas(), picture_box());
    // The pity line, which the base's refresh could not yet write, goes where the description would end unlifted.
    engine::rect below{txt_desc_->x(), txt_desc_->y() + PITY_ROW_LIFT, txt_desc_->width(), txt_desc_->height()};
    txt_pick_count_ = add_pity_line(this, below);
    refresh();
}

void equipment::cube_list::contents::contents_normal_51::on_dispose() {
    img_lv_51_ = kit::clear(img_lv_51_);
    contents_abstract::on_dispose();
}

void equipment::cube_list::contents::contents_grade_a_51::init() {
    contents_abstract::init();
    const engine::rect picture = picture_box();
    img_lv_51_ = add_lv_51_badge(this, common_atlas(), picture);
    if (engine::image* const mark = ui_util::init_img(this, common_atlas(), embed_image_common_name::symbol_legend))
        mark->set_position(picture.right() - mark->width(), picture.y);
}

void equipment::cube_list::contents::contents_grade_a_51::on_dispose() {
    img_lv_51_ = kit::clear(img_lv_51_);
    contents_abstract::on_dispose();
}

bool equipment::cube_list::contents::contents_normal_51::refresh() {
    contents_abstract::refresh();
    if (txt_pick_count_) refresh_pick_count();
    return true;
}

void equipment::cube_list::contents::contents_normal_51::refresh_pick_count() {
    txt_pick_count_->set_text(logic::cube::cube_fix_grade_info_manager::getInstance().str_desc(grade_));
}

template <int Kind> void equipment::cube_list::contents::cube_member<Kind>::set_text() {
    set_name(lang_text(find_cube_row(Kind)->title));
    set_desc(lang_text(find_cube_row(Kind)->desc));
}

template <int Kind> void equipment::cube_list::contents::cube_member<Kind>::onPick() {
    if (has_room()) packbound::ui::pick_cube_paid(grade_);
}

template <int Kind> void equipment::cube_list::contents::cube_member<Kind>::onPickFree() {
    if (has_room()) packbound::ui::pick_cube_with_card(grade_, true);
}

template class equipment::cube_list::contents::cube_member<offer_kind::CUBE_PICK_NORMAL>;
template class equipment::cube_list::contents::cube_member<offer_kind::CUBE_PICK_NORMAL_51>;
template class equipment::cube_list::contents::cube_member<offer_kind::CUBE_PICK_GRADE_A_51>;

void equipment::cube_list::contents::contents_abstract::init_deco_internal(int in_grade) {
    const engine::rect picture = picture_box();
    deco_ = deco_util::init_deco(this, "kinemo/cube/cube_random", "cube_random",
                                 picture.x + picture.width / 2 - CUBE_MIDDLE.x,
                                 picture.y + picture.height / 2 - CUBE_MIDDLE.y, false, 1, 1, "cube",
                                 std::string(cube_enum::get_deco_tex_name(in_grade)));
}

bool equipment::cube_list::contents::contents_abstract::refresh() {
    refresh_btn();
    return true;
}

int equipment::cube_list::contents::contents_abstract::card_count() const {
    return grade_ < 0 ? 0 : logic::cube::cube_card::cube_card_info_manager::getInstance().get_count(grade_);
}

bool equipment::cube_list::contents::contents_abstract::check_show_free_btn() const { return card_count() > 0; }

void equipment::cube_list::contents::contents_abstract::onTouchObj(const engine::touch_event& in_touch) {
    if (!ui_util::is_touch_end(in_touch, img_obj_bg_.get()) || !enable_click()) return;
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_PICK_OVERVIEW, {grade_});
}

void equipment::cube_list::contents::contents_abstract::onClickBuy() {
    if (!enable_click()) return;
    // A row that sells nothing has no confirmation to ask.
    if (grade_ < 0) {
        onPick();
        return;
    }
    logic::cube::cube_manager::getInstance().show_pick_confirm_popup(grade_, {this, &contents_abstract::onPick});
}

void equipment::cube_list::contents::contents_abstract::onClickFree() {
    if (!enable_click()) return;
    confirm(lang_text(lang_enum::EQUIPMENT_CARD_USE_CONFIRM), {this, &contents_abstract::onPickFree});
}

} // namespace packbound::contents::shop

#include "game/ui/popups/option/option.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/conf.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popups/option/btn/btns.h"
#include "game/ui/screen.h"

#include <span>

namespace packbound::ui::popups::option {
namespace {

using namespace btn;

constexpr double BACKDROP_ALPHA = 0.85;
/// The panel is centred as if it were this much taller.
constexpr double LIFT = 100;
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
/// The box of one button: its face and the caption under it.
constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 160;
constexpr double GRID_TOP_MARGIN = 8;
constexpr double INFO_HEIGHT = 96;
constexpr double MAKER_HEIGHT = 32;
constexpr double TITLE_TOP = 18;
constexpr engine::point ICON_PLACE{206, 24};
constexpr engine::point RESET_PLACE{0, 0};
/// The debug reset's question has no text id of its own, so the popup holds it in each language.
constexpr std::string_view RESET_QUESTION[] = {"Erase all saved data?", "セーブデータを\nすべて消去しますか？",
                                               "要清除所有存檔資料嗎？", "要清除所有存档数据吗？"};

constexpr const char* TITLE = "Option";
constexpr const char* MAKER = "The Packbound Team";

using enum option::btn_type;
constexpr option::btn_type LAYOUT[] = {BTN_TYPE_BGM,  BTN_TYPE_EFFECT, BTN_TYPE_REVIEW,
                                       BTN_TYPE_SAVE, BTN_TYPE_CREDIT, BTN_TYPE_FACEBOOK};
constexpr option::btn_type LAYOUT_IOS[] = {BTN_TYPE_BGM, BTN_TYPE_EFFECT, BTN_TYPE_SAVE, BTN_TYPE_CREDIT,
                                           BTN_TYPE_FACEBOOK};

/// The button of that type; nothing for a type that has none.
engine::ref<btn_abstract> make_btn(option::btn_type in_type, const engine::texture_atlas* in_atlas) {
    switch (in_type) {
    case BTN_TYPE_BGM: return engine::make<btn_bgm>(in_atlas);
    case BTN_TYPE_EFFECT: return engine::make<btn_effect>(in_atlas);
    case BTN_TYPE_SAVE: return engine::make<btn_save>(in_atlas);
    case BTN_TYPE_LEVEL_SELECT: return engine::make<btn_level_select>(in_atlas);
    case BTN_TYPE_REVIEW: return engine::make<btn_review>(in_atlas);
    case BTN_TYPE_CREDIT: return engine::make<btn_credit>(in_atlas);
    case BTN_TYPE_FACEBOOK: return engine::make<btn_facebook>(in_atlas);
    }
    return nullptr;
}

std::string_view reset_question() {
    const unsigned language = lang_manager::getInstance().lang_type();
    if (language < lang_enum::LANG_ENG || language > lang_enum::LANG_CN) return RESET_QUESTION[0];
    return RESET_QUESTION[language - lang_enum::LANG_ENG];
}

} // namespace

option::option() : panel_popup(true, true, BACKDROP_ALPHA) {}

void option::init_contents() {
    // The title is a plain line at the top of the panel, with its icon before it.
    builds_close_later_ = true;
    engine::rect room = init_panel({});
    img_icon_ = ui_util::init_img(group_, atlas_, "icon", ICON_PLACE.x, ICON_PLACE.y);
    txt_title_ = kit::add_text(group_, {room.x, TITLE_TOP, room.width, room.y - TITLE_TOP}, TITLE, theme::HEADING);

    // The picture's night band lies under these lines.
    const engine::rect info = kit::take_bottom(room, INFO_HEIGHT, theme::GRID);
    const engine::rect lines{info.x + theme::MARGIN, info.y + theme::GRID, info.width - 2 * theme::MARGIN,
                             info.height - 2 * theme::GRID};
    txt_maker_ = kit::add_text(group_, kit::take_bottom(room, MAKER_HEIGHT), MAKER, theme::CAPTION);
    txt_user_id_ = kit::add_text(group_, kit::row(lines, 0, 2, 0), "", theme::BODY_LIGHT, text_align_enum::LEFT);
    txt_version_ = kit::add_text(group_, kit::row(lines, 1, 2, 0), "", theme::BODY_LIGHT, text_align_enum::LEFT);
    // The close button stands over the lines, and under the buttons.
    add_panel_close();

    // The grid, in the platform's order: a type without a button takes no place.
    kit::take_top(room, GRID_TOP_MARGIN, 0);
    int place = 0;
    for (const btn_type type : enums::is_ios() ? std::span<const btn_type>(LAYOUT_IOS) : LAYOUT) {
        const engine::rect cell = kit::column(kit::row(room, place / COLUMNS, ROWS), place % COLUMNS, COLUMNS);
        const engine::rect box = kit::centered(cell, BUTTON_WIDTH, BUTTON_HEIGHT);
        const engine::ref<btn_abstract> made = make_btn(type, atlas_);
        if (!made) continue;
        group_->add_child(made.get())->set_position(box.x, box.y);
        btn_vec_.push_back(made);
        ++place;
    }
    if (conf::is_debug()) {
        // After asking, the popup closes and every saved record of the player goes.
        const auto ask_to_reset = [this] {
            const auto reset = [this] {
                hide(false);
                game_manager::getInstance().reset_saved_data(true, true);
            };
            popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                                                   std::string(reset_question()), {this, reset});
        };
        ui_util::init_btn(group_, atlas_, "icon", "", kit::with_click(group_, {this, ask_to_reset}), RESET_PLACE.x,
                          RESET_PLACE.y, true);
    }
    complete_init();
}

bool option::refresh_pos(double in_offset_x, double in_offset_y) {
    return popup::refresh_pos(in_offset_x, in_offset_y + LIFT);
}

bool option::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    txt_user_id_->set_text(lang_text(lang_enum::USER_ID, logic::user::user_data::getInstance().uid_seperate()));
    txt_version_->set_text(lang_text(lang_enum::GAME_VERSION, conf::CURRENT_VERSION()));
    return true;
}

void option::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::option

#include "game/ui/popups/dungeon_enter_confirm/dungeon_enter_confirm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/logic/game/game_enum.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/counts_wait.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::ui::popups {
namespace {

namespace entry = logic::dungeon::dungeon_entry;
using logic::dungeon::data::dungeon_entry_data;

// Places on the panel "bg", from its top left corner.
constexpr engine::point SIGIL_CENTER{280, 124};
constexpr double DESC_SIZE = 24;
constexpr engine::rect DESC_BOX{40, 226, 480, 56};
constexpr engine::rect PRICE_BOX{40, 294, 480, 56};
constexpr double PRICE_SIZE = 24;
constexpr double PRICE_ICON = 48;
constexpr double PRICE_GAP = theme::GRID;
// Keeps the measured amount clear of its box's edges.
constexpr double PRICE_TEXT_SLACK = 4;
constexpr engine::point BUTTON_PLACE{160, 392};

bool enter_dungeon(const dungeon_entry_data& in_row, const std::function<void()>& in_leave) {
    return entry::enter_dungeon(static_cast<const logic::dungeon::data::dungeon_data&>(in_row), in_leave);
}

// The price as the entry will take it: a free entry, keys, or the row's gold or ruby.
struct price_face {
    const char* icon;
    std::string text;
    theme::color color;
};

std::optional<price_face> face_of(entry::payment in_payment, const dungeon_entry_data& in_row) {
    switch (in_payment) {
    case entry::payment::free:
        return price_face{nullptr, lang_text(lang_enum::ENTER_FREE), dungeon_enter_confirm::TXT_COLOR_FREE};
    case entry::payment::keys:
        return price_face{embed_image_common_name::key, fill_text("{0}{1}", "x", in_row.key_cost()),
                          game_enum::TXT_COLOR_KEY};
    case entry::payment::gold:
        return price_face{embed_image_common_name::gold, fill_text("{0}{1}", "", in_row.cost()),
                          game_enum::TXT_COLOR_GOLD};
    case entry::payment::ruby:
        return price_face{embed_image_common_name::ruby2, fill_text("{0}{1}", "x", in_row.cost()),
                          game_enum::TXT_COLOR_RUBY};
    case entry::payment::none: break;
    }
    return std::nullopt;
}

/// Shows what the next entry of the row takes; a price in no known currency leaves the cost as it stood.
void show_price(const entry::entry_kind& in_kind, const dungeon_entry_data* in_row, engine::text_field& io_text,
                user_pic& io_pic) {
    const std::optional<price_face> face =
        in_row ? face_of(entry::payment_of(in_kind, *in_row), *in_row) : std::nullopt;
    if (!face) return;
    engine::texture* const icon = face->icon ? common_texture(face->icon) : nullptr;
    io_text.set_text(face->text);
    io_text.set_color(face->color);
    io_text.set_x(PRICE_BOX.x);
    io_text.set_width(PRICE_BOX.width);
    if (!icon) return io_pic.hide();
    // The picture at the price's height, then the amount beside it, the two centred together in the box.
    const double icon_width = icon->height() > 0 ? icon->width() * PRICE_ICON / icon->height() : PRICE_ICON;
    io_pic.pic_width(icon_width);
    io_pic.pic_height(PRICE_ICON);
    io_pic.set_pic_using_texture(icon);
    io_pic.show();
    const double amount =
        std::min(std::ceil(io_text.text_bounds().width) + PRICE_TEXT_SLACK, PRICE_BOX.width - PRICE_ICON - PRICE_GAP);
    const double left = PRICE_BOX.x + (PRICE_BOX.width - (PRICE_ICON + PRICE_GAP + amount)) / 2;
    io_pic.set_position(left + (PRICE_ICON - icon_width) / 2, PRICE_BOX.y + (PRICE_BOX.height - PRICE_ICON) / 2);
    io_text.set_x(left + PRICE_ICON + PRICE_GAP);
    io_text.set_width(amount);
}

} // namespace

const entry_confirm_rules dungeon_enter_confirm::RULES{entry::DUNGEON, enter_dungeon};

void entry_confirm::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void entry_confirm::init_contents() {
    wait_ = engine::make<counts_wait>();
    // The sigil, the close and enter buttons, the description, then the cost.
    builds_close_later_ = true;
    init_panel({});
    // The sigil is only drawn without its touch animation; nothing else is asked of it.
    deco_ = reward_detail_face::add_sigil(group_, SIGIL_CENTER, false);
    btn_close_ = add_panel_close();
    // The popup closes before the ready popup goes and the team sets out.
    const auto pay_and_enter = [this] {
        if (!data_ || did_click_) return;
        rules_.enter(*data_, [this] {
            claim_click(*this);
            hide();
        });
    };
    // Whether an entry is free can hang on counts that the server has not told yet: it waits for them, and pays
    // only what is due.
    const auto enter = [this, pay_and_enter] {
        if (!data_ || did_click_) return;
        play_click();
        if (!wait_->is_waiting() && !entry::must_wait(rules_.kind.counts)) return pay_and_enter();
        // After a wait the price shown may no longer be the one due: it is shown anew before it is paid.
        wait_->enter(rules_.kind.counts, {this, [this, pay_and_enter] {
                                              show_price(rules_.kind, data_, *txt_cost_, *img_cost_);
                                              pay_and_enter();
                                          }});
    };
    btn_enter_ =
        reward_detail_face::add_button(group_, atlas_, BUTTON_PLACE, lang_text(lang_enum::TXT_CONFIRM), {this, enter});
    txt_desc_ =
        kit::add_text(group_, DESC_BOX, lang_text(lang_enum::CUBE_DUNGEON_ENTER), theme::BODY_LIGHT.sized(DESC_SIZE));
    img_cost_ = kit::add_pic(group_, {PRICE_BOX.x, PRICE_BOX.y, PRICE_ICON, PRICE_ICON});
    img_cost_->hide();
    txt_cost_ = kit::add_text(group_, PRICE_BOX, "", theme::BODY_LIGHT.sized(PRICE_SIZE));
    complete_init();
}

bool entry_confirm::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    if (!data_) {
        hide(false);
        return false;
    }
    show_price(rules_.kind, data_, *txt_cost_, *img_cost_);
    // The price follows the server's coming and going while the popup is up, until its hide has ended.
    if (!std::exchange(did_add_event_, true)) {
        game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool) {
            show_price(rules_.kind, data_, *txt_cost_, *img_cost_);
        });
    }
    remove_click_event();
    return true;
}

void entry_confirm::onHide() {
    popup_base::onHide();
    if (std::exchange(did_add_event_, false))
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
}

// Unhears the server, lets go of the sigil, the texts, the buttons and the cost picture, and forgets the row.
void entry_confirm::on_dispose() {
    if (std::exchange(did_add_event_, false))
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    deco_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    txt_cost_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    btn_enter_.dispose_and_reset();
    img_cost_.dispose_and_reset();
    data_ = nullptr;
    wait_.dispose_and_reset();
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups

#include "game/ui/popups/dungeon_enter_confirm/dungeon_enter_confirm.h"

#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_events.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::ui::popups {
namespace {

namespace entry = logic::dungeon::dungeon_entry;
using logic::dungeon::data::dungeon_entry_data;

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 600;
constexpr double SHOWCASE_HEIGHT = 200;
constexpr double DECO_SCALE = 0.57;
constexpr double DESC_HEIGHT = 96;
constexpr double PRICE_HEIGHT = 64;
constexpr double PRICE_WIDTH = 300;
constexpr double PRICE_SIZE = 24;
/// Keeps a measured amount clear of its box's edges.
constexpr double TEXT_SLACK = 4;
constexpr double PRICE_ICON = 48;
constexpr double BUTTON_WIDTH = 280;
constexpr theme::color TXT_COLOR_FREE = 0x00CCCC;

const dungeon_entry_data* dungeon_row(int in_index) {
    return logic::dungeon::data::local_data::getInstance().get_data_using_index(in_index);
}

const dungeon_entry_data* special_row(int in_index) {
    return logic::dungeon_special::data::local_data::getInstance().get_data_using_index(in_index);
}

bool enter_dungeon(const dungeon_entry_data& in_row) {
    return entry::enter_dungeon(static_cast<const logic::dungeon::data::dungeon_data&>(in_row));
}

// The price as the entry will take it: a free entry, keys, or the row's gold or ruby.
struct price_face {
    const char* icon;
    std::string text;
    theme::color color;
};

std::optional<price_face> face_of(entry::payment in_payment, const dungeon_entry_data& in_row) {
    switch (in_payment) {
    case entry::payment::free: return price_face{nullptr, lang_text(lang_enum::ENTER_FREE), TXT_COLOR_FREE};
    case entry::payment::keys: return price_face{"key", fill_text("x{0}", in_row.key_cost), game_enum::TXT_COLOR_KEY};
    case entry::payment::gold: return price_face{"gold", fill_text("{0}", in_row.cost), game_enum::TXT_COLOR_GOLD};
    case entry::payment::ruby: return price_face{"ruby2", fill_text("x{0}", in_row.cost), game_enum::TXT_COLOR_RUBY};
    case entry::payment::none: break;
    }
    return std::nullopt;
}

} // namespace

const entry_confirm_rules dungeon_enter_confirm::RULES{entry::DUNGEON, dungeon_row, enter_dungeon};
const entry_confirm_rules dungeon_special_enter_confirm::RULES{entry::SPECIAL, special_row, entry::enter_special};

void entry_confirm::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, {});
    const engine::rect showcase = kit::take_top(room, SHOWCASE_HEIGHT, theme::GRID);
    deco_ = deco_util::init_deco(group_, "kinemo/dungeon/magic_print_popup", showcase.center().x - 108 * DECO_SCALE,
                                 showcase.center().y - 92 * DECO_SCALE, {.scale_x = DECO_SCALE, .scale_y = DECO_SCALE});
    deco_->set_touchable(false);

    const engine::rect button = kit::take_bottom(room, kit::BUTTON_HEIGHT, theme::GRID);
    kit::add_button(group_, kit::centered(button, BUTTON_WIDTH, button.height), kit::hue::green,
                    lang_text(lang_enum::TXT_CONFIRM), {this, &entry_confirm::enter});
    kit::add_text(group_, kit::take_top(room, DESC_HEIGHT, theme::GRID), lang_text(lang_enum::CUBE_DUNGEON_ENTER));
    const engine::rect price = kit::centered(kit::take_top(room, PRICE_HEIGHT, 0), PRICE_WIDTH, PRICE_HEIGHT);
    price_box_ = price;
    txt_price_ = kit::add_text(group_, price, {}, theme::LABEL.sized(PRICE_SIZE));
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   [this](bool) { refresh_price(); });
    complete_init();
}

void entry_confirm::refresh() {
    if (!row()) {
        hide(false);
        return;
    }
    remove_click_event();
    refresh_price();
}

void entry_confirm::refresh_price() {
    const auto* const entered = row();
    const std::optional<price_face> face =
        entered ? face_of(entry::payment_of(rules_.kind, *entered), *entered) : std::nullopt;
    if (!face) return;
    if (img_price_) img_price_->remove_from_parent(true);
    // The icon and the amount stand together in the middle of the line; a free entry is written alone.
    const engine::rect& line = price_box_;
    txt_price_->set_text(face->text);
    txt_price_->set_x(line.x);
    txt_price_->set_width(line.width);
    const double amount = std::min(std::ceil(txt_price_->text_bounds().width) + TEXT_SLACK, line.width - PRICE_ICON);
    const double left = line.center().x - ((face->icon ? PRICE_ICON + theme::GRID : 0) + amount) / 2;
    const engine::rect icon{left, line.y + (line.height - PRICE_ICON) / 2, PRICE_ICON, PRICE_ICON};
    img_price_ = face->icon ? kit::add_icon(group_, icon, common_texture(face->icon)) : nullptr;
    const double text_x = face->icon ? icon.right() + theme::GRID : left;
    txt_price_->set_x(text_x);
    txt_price_->set_width(amount);
    txt_price_->set_color(face->color);
}

void entry_confirm::enter() {
    const auto* const entered = row();
    if (!entered || did_click_) return;
    if (!rules_.enter(*entered)) return;
    claim_click();
    hide();
}

} // namespace packbound::ui::popups

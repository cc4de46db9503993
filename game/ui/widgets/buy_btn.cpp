#include "game/ui/widgets/buy_btn.h"

#include <algorithm>

#include "game/logic/shop/shop_enum.h"
#include "game/ui/screen.h"

namespace packbound {
namespace {

namespace shop_enum = logic::shop::shop_enum;

constexpr theme::color GOLD_COLOR = 0xFFCC00;
constexpr theme::color AQUA_COLOR = 0x00CCCC;
constexpr theme::text_style LINE_STYLE{24, AQUA_COLOR, true};
constexpr theme::text_style TAKE_STYLE = theme::BUTTON.sized(26);
constexpr double COST_SIZE = 32;
constexpr double COST_HEIGHT = 46;
constexpr double MAX_ICON_SIZE = 56;
constexpr double TIME_SHARE = 0.42;
constexpr engine::rect LOCK_SIZE{0, 0, 34, 40};

struct currency {
    int pay_type;
    const char* frame;
    const char* format;
    theme::color color;
};

constexpr currency CURRENCIES[] = {
    {shop_enum::PAY_TYPE_GOLD, "gold", "{0}", GOLD_COLOR},
    {shop_enum::PAY_TYPE_RUBY, "ruby2", "x{0}", AQUA_COLOR},
    {shop_enum::PAY_TYPE_KEY, "key", "x{0}", GOLD_COLOR},
};

// A text on a dark capsule, where the currencies' colours read on a button of any hue.
engine::text_field* add_tag(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                            const theme::text_style& in_style) {
    const engine::rect tag = kit::centered(in_box, in_box.width, std::min(in_box.height, COST_HEIGHT));
    kit::add_surface(in_parent, kit::surface::pill, tag);
    return kit::add_text(in_parent, kit::centered(tag, tag.width - theme::GAP, tag.height), in_text, in_style);
}

} // namespace

offer_btn::offer_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue)
    : offer_btn(in_box, std::move(in_callback), kit::button_face(in_hue)) {}

offer_btn::offer_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : face_(text_button::face_of(in_box.width, in_box.height).grown(-2)) {
    set_position(in_box.x, in_box.y);
    btn_ = kit::add_button(this, {0, 0, in_box.width, in_box.height}, in_face, "", std::move(in_callback));
}

buy_btn::buy_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue)
    : buy_btn(in_box, std::move(in_callback), kit::button_face(in_hue)) {}

buy_btn::buy_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face), price_(ui_util::init_sprite(btn_->contents())) {}

namespace {

const currency* currency_of(int in_pay_type) {
    const auto* const money = std::ranges::find(CURRENCIES, in_pay_type, &currency::pay_type);
    return money == std::end(CURRENCIES) ? nullptr : money;
}

} // namespace

bool buy_btn::set_info2(int in_pay_type, double in_cost, std::string_view in_time) {
    const currency* const money = currency_of(in_pay_type);
    if (in_cost < 0 || !money) return false;
    draw(money->frame, money->color, fill_text(money->format, UserCurrency::thousandsSeperate(in_cost)), in_time);
    return true;
}

bool buy_btn::set_info_text(int in_pay_type, std::string_view in_amount, std::string_view in_line) {
    const currency* const money = currency_of(in_pay_type);
    if (!money) return false;
    draw(money->frame, money->color, in_amount, in_line);
    return true;
}

void buy_btn::draw(const char* in_icon, theme::color in_color, std::string_view in_amount, std::string_view in_line) {
    price_->remove_children(true);
    engine::rect room = face_;
    if (lead_icon_) {
        const double size = std::min(room.height, MAX_ICON_SIZE);
        kit::add_icon(price_, kit::centered(kit::take_left(room, size, 0), size, size), lead_icon_);
    }
    if (!in_line.empty())
        add_tag(price_, kit::take_top(room, room.height * TIME_SHARE, 0), in_line,
                LINE_STYLE.colored(desc_color_.value_or(LINE_STYLE.fill)));
    const engine::rect icon = is_wide() || !in_line.empty()
                                  ? kit::take_left(room, std::min({room.height, room.width / 3, MAX_ICON_SIZE}), 4)
                                  : kit::take_top(room, room.height - COST_HEIGHT - theme::GRID, 0);
    const double icon_size = std::min({icon.width, icon.height, MAX_ICON_SIZE});
    kit::add_icon(price_, kit::centered(icon, icon_size, icon_size), common_texture(in_icon));
    add_tag(price_, room, in_amount, {COST_SIZE, in_color, true});
}

free_btn::free_btn(const engine::rect& in_box, engine::callback<> in_callback)
    : offer_btn(in_box, std::move(in_callback), kit::hue::gold) {
    const auto half = [this](int in_index) {
        return is_wide() ? kit::column(face_, in_index, 2, 0) : kit::row(face_.grown(-4), in_index, 2, 0);
    };
    txt_count_ = add_tag(btn_->contents(), half(0), "", LINE_STYLE);
    kit::add_text(btn_->contents(), half(1), lang_text(lang_enum::TXT_PICK_FREE), TAKE_STYLE)->set_word_wrap(false);
}

bool free_btn::set_info(int in_count) {
    txt_count_->set_text(
        lang_text(in_count == 1 ? lang_enum::PICK_COUNT2 : lang_enum::TXT_PICK_COUNT, std::max(in_count, 0)));
    return in_count >= 1;
}

take_btn::take_btn(const engine::rect& in_box, engine::callback<> in_callback)
    : offer_btn(in_box, std::move(in_callback), kit::hue::green) {
    btn_->is_gray_when_disabled = false;
    btn_->text_field()->set_font_size(TAKE_STYLE.size);
    engine::rect room = face_;
    const engine::rect corner =
        is_wide() ? kit::take_left(room, LOCK_SIZE.width) : kit::take_top(room, LOCK_SIZE.height);
    img_lock_ = kit::add_icon(this, kit::centered(corner, LOCK_SIZE.width, LOCK_SIZE.height), common_texture("lock"));
}

void take_btn::set_info(bool in_is_locked) {
    btn_->set_enabled(!in_is_locked);
    btn_->set_hue(in_is_locked ? kit::hue::slate : kit::hue::green);
    btn_->set_text(lang_text(in_is_locked ? lang_enum::FREE : lang_enum::TAKE));
    img_lock_->set_visible(in_is_locked);
}

} // namespace packbound

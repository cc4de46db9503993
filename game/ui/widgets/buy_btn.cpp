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
constexpr theme::text_style TAKE_STYLE{26, theme::LIGHT, true};
constexpr double COST_SIZE = 32;
constexpr double COST_HEIGHT = 46;
constexpr double MAX_ICON_SIZE = 56;
constexpr double TIME_SHARE = 0.42;
constexpr double ALPHA_WHEN_DISABLED = 0.3;

// Where things stand on a squarish button, in units of a 144 x 136 one.
struct layout {
    engine::rect icon;
    engine::rect text;
    double size;
};

struct currency {
    int pay_type;
    const char* frame;
    const char* format;
    theme::color color;
    layout plain;
    /// Icon and cost side by side under a line such as a remaining time.
    layout under_line;
};

constexpr currency CURRENCIES[] = {
    {shop_enum::PAY_TYPE_GOLD,
     "gold",
     "{0}",
     GOLD_COLOR,
     {{55, 26, 40, 49}, {9, 78, 125, 45}, 32},
     {{10, 66, 55, 56}, {58, 76, 76, 39}, 30}},
    {shop_enum::PAY_TYPE_RUBY,
     "ruby2",
     "x{0}",
     AQUA_COLOR,
     {{50, 19, 55, 56}, {9, 78, 125, 45}, 32},
     {{10, 66, 55, 56}, {58, 76, 76, 39}, 30}},
    {shop_enum::PAY_TYPE_KEY,
     "key",
     "x{0}",
     GOLD_COLOR,
     {{54, 23, 55, 59}, {14, 83, 122, 45}, 30},
     {{27, 65, 55, 59}, {74, 72, 57, 45}, 36}},
};
constexpr engine::rect LINE_BOX{16, 27, 114, 32};
constexpr engine::rect FREE_COUNT_BOX{18, 40, 110, 80};
constexpr engine::rect FREE_LINE_BOX{18, 71, 110, 80};
constexpr engine::rect TAKE_CAPTION_BOX{16, 52, 118, 34};
constexpr engine::point LOCK_AT{45, 30};
/// The lock of a wide take button, beside its caption.
constexpr engine::point WIDE_LOCK{34, 40};

} // namespace

offer_btn::offer_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue)
    : offer_btn(in_box, std::move(in_callback), kit::button_face(in_hue)) {}

offer_btn::offer_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : face_(text_button::face_of(in_box.width, in_box.height).grown(-2)) {
    set_position(in_box.x, in_box.y);
    btn_ = kit::add_button(this, {0, 0, in_box.width, in_box.height}, in_face, "", std::move(in_callback), false);
}

buy_btn::buy_btn(const engine::rect& in_box, engine::callback<> in_callback, kit::hue in_hue)
    : buy_btn(in_box, std::move(in_callback), kit::button_face(in_hue)) {}

buy_btn::buy_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face), price_(ui_util::init_sprite(btn_->contents())) {
    btn_->is_gray_when_disabled = false;
}

void buy_btn::set_enabled(bool in_enabled) {
    btn_->set_enabled(in_enabled);
    btn_->set_alpha(in_enabled ? 1 : ALPHA_WHEN_DISABLED);
}

namespace {

const currency* currency_of(int in_pay_type) {
    const auto* const money = std::ranges::find(CURRENCIES, in_pay_type, &currency::pay_type);
    return money == std::end(CURRENCIES) ? nullptr : money;
}

} // namespace

bool buy_btn::set_info2(int in_pay_type, double in_cost, std::string_view in_time) {
    const currency* const money = currency_of(in_pay_type);
    if (in_cost < 0 || !money) return false;
    draw(in_pay_type, fill_text(money->format, UserCurrency::thousandsSeperate(in_cost)), in_time);
    return true;
}

bool buy_btn::set_info_text(int in_pay_type, std::string_view in_amount, std::string_view in_line) {
    const currency* const money = currency_of(in_pay_type);
    if (!money) return false;
    draw(in_pay_type, in_amount, in_line);
    return true;
}

void buy_btn::draw(int in_pay_type, std::string_view in_amount, std::string_view in_line) {
    price_->remove_children(true);
    const currency& money = *currency_of(in_pay_type);
    const theme::text_style line_style = LINE_STYLE.colored(desc_color_.value_or(LINE_STYLE.fill));
    if (!is_wide() && !lead_icon_) {
        const layout& place = in_line.empty() ? money.plain : money.under_line;
        if (!in_line.empty())
            kit::add_text(price_, LINE_BOX, in_line, line_style.sized(line_size_.value_or(LINE_STYLE.size)));
        kit::add_icon(price_, place.icon, common_texture(money.frame));
        kit::add_text(price_, place.text, in_amount, {cost_size_.value_or(place.size), money.color, true})
            ->set_word_wrap(false);
        return;
    }
    // A wide button, which the shop's rows and lists use, reads from left to right.
    engine::rect room = face_;
    if (lead_icon_) {
        const double size = std::min(room.height, MAX_ICON_SIZE);
        kit::add_icon(price_, kit::centered(kit::take_left(room, size, 0), size, size), lead_icon_);
    }
    if (!in_line.empty()) kit::add_text(price_, kit::take_top(room, room.height * TIME_SHARE, 0), in_line, line_style);
    const engine::rect icon = is_wide() || !in_line.empty()
                                  ? kit::take_left(room, std::min({room.height, room.width / 3, MAX_ICON_SIZE}), 4)
                                  : kit::take_top(room, room.height - COST_HEIGHT - theme::GRID, 0);
    const double icon_size = std::min({icon.width, icon.height, MAX_ICON_SIZE});
    kit::add_icon(price_, kit::centered(icon, icon_size, icon_size), common_texture(money.frame));
    kit::add_text(price_, kit::centered(room, room.width, std::min(room.height, COST_HEIGHT)), in_amount,
                  {COST_SIZE, money.color, true});
}

free_btn::free_btn(const engine::rect& in_box, engine::callback<> in_callback)
    : free_btn(in_box, std::move(in_callback), kit::button_face(kit::hue::gold)) {}

free_btn::free_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face) {
    const auto half = [this](int in_index) {
        if (is_wide()) return kit::column(face_, in_index, 2, 0);
        return in_index == 0 ? FREE_COUNT_BOX : FREE_LINE_BOX;
    };
    const theme::text_style style = LINE_STYLE;
    // Each line hangs from the top of its tall box.
    const text_align down = is_wide() ? text_align::center : text_align::top;
    txt_count_ = kit::add_text(btn_->contents(), half(0), "", style, text_align::center, down);
    txt_count_->set_word_wrap(false);
    kit::add_text(btn_->contents(), half(1), lang_text(lang_enum::TXT_PICK_FREE), style, text_align::center, down)
        ->set_word_wrap(false);
}

bool free_btn::set_info(int in_count) {
    txt_count_->set_text(
        lang_text(in_count == 1 ? lang_enum::PICK_COUNT2 : lang_enum::TXT_PICK_COUNT, std::max(in_count, 0)));
    return in_count >= 1;
}

take_btn::take_btn(const engine::rect& in_box, engine::callback<> in_callback)
    : take_btn(in_box, std::move(in_callback), kit::button_face(kit::hue::green)) {}

take_btn::take_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face) {
    // Locked, it only stops answering touches.
    btn_->is_gray_when_disabled = false;
    engine::text_field* const caption = btn_->text_field();
    if (is_wide()) {
        caption->set_font_size(TAKE_STYLE.size);
        engine::rect room = face_;
        const engine::rect corner = kit::take_left(room, WIDE_LOCK.x);
        img_lock_ = kit::add_icon(this, kit::centered(corner, WIDE_LOCK.x, WIDE_LOCK.y), common_texture("lock"));
        return;
    }
    caption->set_position(TAKE_CAPTION_BOX.x, TAKE_CAPTION_BOX.y);
    caption->set_width(TAKE_CAPTION_BOX.width);
    caption->set_height(TAKE_CAPTION_BOX.height);
    caption->set_font_size(TAKE_STYLE.size);
    // The lock stands behind the caption it overlaps, so the word stays whole, but over the face: the face is the
    // bottom picture, swapped in again whenever the button's state changes.
    engine::texture* const lock = common_texture("lock");
    img_lock_ = kit::add_icon(btn_->contents(),
                              {LOCK_AT.x, LOCK_AT.y, lock ? lock->width() : 0, lock ? lock->height() : 0}, lock);
    btn_->contents()->set_child_index(img_lock_, 1);
}

void take_btn::set_info(bool in_is_locked) {
    btn_->set_enabled(!in_is_locked);
    btn_->set_text(lang_text(in_is_locked ? lang_enum::FREE : lang_enum::TAKE));
    img_lock_->set_visible(in_is_locked);
}

} // namespace packbound

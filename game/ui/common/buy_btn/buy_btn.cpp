/*
 * Builds the buttons of an offer: one with a price, one with a price under a line such as a
 * remaining time, one for free picks and one for taking something that may be locked. For prices,
 * the pay type selects a row of a table that supplies the icon, the text format, the colour and
 * two layouts. The plain layout is applied first with each accepted price, and the timed button
 * then overrides it when there is a time to show. The texts must exist before a price is set, as
 * they are used unchecked.
 */
#include "game/ui/common/buy_btn/buy_btn.h"

#include <algorithm>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/screen.h"

namespace packbound::ui::common::buy_btn {
namespace {

namespace shop_enum = logic::shop::shop_enum;

constexpr theme::color GOLD_COLOR = 0xFFCC00;
constexpr theme::color AQUA_COLOR = 0x00CCCC;
constexpr theme::text_style LINE_STYLE{24, AQUA_COLOR};
constexpr theme::text_style TAKE_STYLE{26, theme::LIGHT};

struct currency {
    int pay_type;
    const char* frame;
    const char* format;
    theme::color color;
    price_place plain;
    /// Icon and cost side by side under a line such as a remaining time.
    price_place under_line;
};

// Each row is found by its pay type, not by its position. Gold and ruby share the same plain text
// box and size, which `set_text_type_normal` relies on; the key has its own. The plain icons start
// at y 19 to 26 and would run into `LINE_BOX`, which spans y 27 to 59, so the second layout starts
// its icons at 65 or 66.
constexpr currency CURRENCIES[] = {
    {shop_enum::PAY_TYPE_GOLD,
     embed_image_common_name::gold,
     "{0}",
     GOLD_COLOR,
     {{55, 26, 40, 49}, {9, 78, 125, 45}, 32},
     {{10, 66, 55, 56}, {58, 76, 76, 39}, 30}},
    {shop_enum::PAY_TYPE_RUBY,
     embed_image_common_name::ruby2,
     "x{0}",
     AQUA_COLOR,
     {{50, 19, 55, 56}, {9, 78, 125, 45}, 32},
     {{10, 66, 55, 56}, {58, 76, 76, 39}, 30}},
    {shop_enum::PAY_TYPE_KEY,
     embed_image_common_name::key,
     "x{0}",
     GOLD_COLOR,
     {{54, 23, 55, 59}, {14, 83, 122, 45}, 30},
     {{27, 65, 55, 59}, {74, 72, 57, 45}, 36}},
};
constexpr engine::rect LINE_BOX{16, 27, 114, 32};
/// Where the cost stands before the first price.
constexpr engine::rect COST_BOX{12, 78, 126, 50};
constexpr double COST_SIZE = 32;
constexpr engine::rect FREE_COUNT_BOX{18, 40, 110, 80};
constexpr engine::rect FREE_LINE_BOX{18, 71, 110, 80};
constexpr engine::rect TAKE_CAPTION_BOX{16, 52, 118, 34};
constexpr engine::point LOCK_AT{45, 30};

/// The price and line texts are set in the title font; like every text, they take no touch.
engine::text_field* add_title_text(engine::container* in_parent, const engine::rect& in_box, std::string_view in_text,
                                   const theme::text_style& in_style) {
    return kit::add_text(in_parent, in_box, in_text, in_style.titled());
}

} // namespace

kit::face face_of(engine::texture* in_texture) {
    if (!in_texture) return {};
    const double width = in_texture->width();
    const double height = in_texture->height();
    // The inner rectangle is the middle third in both directions: a texture of 150 by 120 gives
    // {50, 40, 50, 40}.
    return {in_texture, {width / 3, height / 3, width / 3, height / 3}};
}

// The button takes the texture's own size. Without a texture or a callback there is no button, so
// callers must be ready for null.
kit::button* add_face_button(engine::container* in_parent, engine::texture* in_texture,
                             engine::callback<> in_callback) {
    if (!in_texture || !in_callback) return nullptr;
    return kit::add_button(in_parent, {0, 0, in_texture->width(), in_texture->height()}, face_of(in_texture), "",
                           std::move(in_callback), false);
}

buy_btn::buy_btn(engine::texture* in_texture, engine::callback<> in_callback)
    : callback_(std::move(in_callback)), texture_(in_texture) {}

void buy_btn::init(engine::texture* in_texture) {
    // The button gets a wrapper that calls the member, so `callback_` stays with this object and
    // is looked up at each tap. Without a callback only the text is made.
    if (callback_) btn_ = add_face_button(this, in_texture, {this, [this] { callback_(); }});
    // Being disabled is shown by the lower alpha set in `enabled`, so the button's own grey is
    // turned off.
    if (btn_) btn_->is_gray_when_disabled = false;
    init_text();
}

void buy_btn::init_text() {
    txt_cost_ = add_title_text(this, COST_BOX, "", {COST_SIZE, GOLD_COLOR});
    txt_cost_->set_word_wrap(false);
}

void buy_btn::enabled(bool in_enabled) {
    // Without a button nothing changes, not even the alpha of the icon and the cost.
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    const double alpha = in_enabled ? 1 : ALPHA_WHEN_DISABLED;
    set_alpha(btn_.get(), alpha);
    set_alpha(img_cost_type_.get(), alpha);
    set_alpha(txt_cost_.get(), alpha);
}

void buy_btn::set_alpha(engine::display_object* in_obj, double in_alpha) {
    // The icon does not exist before the first accepted price, hence the null check.
    if (in_obj) in_obj->set_alpha(in_alpha);
}

void buy_btn::on_dispose() {
    btn_ = kit::clear(btn_);
    img_cost_type_ = kit::clear(img_cost_type_);
    txt_cost_ = kit::clear(txt_cost_);
    callback_ = {};
    offer_btn::on_dispose();
}

namespace {

// Returns a pointer into the constant table, valid for the whole run, or null for a pay type
// without a row. Lookups of gold, ruby and key elsewhere use the result unchecked, so their rows
// must stay.
const currency* currency_of(int in_pay_type) {
    const auto* const money = std::ranges::find(CURRENCIES, in_pay_type, &currency::pay_type);
    return money == std::end(CURRENCIES) ? nullptr : money;
}

} // namespace

bool buy_btn::set_info(int in_pay_type, double in_cost) {
    const currency* const money = currency_of(in_pay_type);
    // A refused price leaves the button as it was. A cost of 0 is accepted; only a negative one or
    // an unknown pay type is turned down.
    if (in_cost < 0 || !money) return false;
    // The icon has to exist before it is placed, since `set_cost_img_rect` does nothing without
    // one.
    init_img_cost_type(common_texture(money->frame));
    switch (in_pay_type) {
    case shop_enum::PAY_TYPE_GOLD: set_cost_img_pos_gold(); break;
    case shop_enum::PAY_TYPE_RUBY: set_cost_img_pos_ruby(); break;
    // Only the key can get here: the table has three rows, and other pay types were refused above.
    default: set_cost_img_pos_key(); break;
    }
    txt_cost_->set_color(money->color);
    if (in_pay_type == shop_enum::PAY_TYPE_KEY)
        set_text_rect(money->plain.text.x, money->plain.text.y, money->plain.text.width, money->plain.text.height,
                      money->plain.size);
    else
        set_text_type_normal();
    // The number is put into the currency's own format, so a cost of 5 reads "5" in gold and "x5"
    // in rubies or keys.
    txt_cost_->set_text(fill_text(money->format, UserCurrency::thousandsSeperate(in_cost)));
    return true;
}

// The gold row stands for ruby too, as both have the text box {9, 78, 125, 45} at size 32.
void buy_btn::set_text_type_normal() {
    const price_place& place = currency_of(shop_enum::PAY_TYPE_GOLD)->plain;
    set_text_rect(place.text.x, place.text.y, place.text.width, place.text.height, place.size);
}

void buy_btn::set_text_rect(double in_x, double in_y, double in_width, double in_height, double in_size) {
    txt_cost_->set_position(in_x, in_y);
    txt_cost_->set_width(in_width);
    txt_cost_->set_height(in_height);
    txt_cost_->set_font_size(in_size);
}

void buy_btn::set_cost_img_pos_ruby() {
    const engine::rect& box = currency_of(shop_enum::PAY_TYPE_RUBY)->plain.icon;
    set_cost_img_rect(box.x, box.y, box.width, box.height);
}

void buy_btn::set_cost_img_pos_gold() {
    const engine::rect& box = currency_of(shop_enum::PAY_TYPE_GOLD)->plain.icon;
    set_cost_img_rect(box.x, box.y, box.width, box.height);
}

void buy_btn::set_cost_img_pos_key() {
    const engine::rect& box = currency_of(shop_enum::PAY_TYPE_KEY)->plain.icon;
    set_cost_img_rect(box.x, box.y, box.width, box.height);
}

bool buy_btn::set_cost_img_rect(double in_x, double in_y, double in_width, double in_height) {
    if (!img_cost_type_) return false;
    // The icon takes the whole box; its pictures are drawn to the sizes it is shown at.
    img_cost_type_->set_position(in_x, in_y);
    img_cost_type_->set_width(in_width);
    img_cost_type_->set_height(in_height);
    img_cost_type_->set_visible(true);
    return true;
}

void buy_btn::init_img_cost_type(engine::texture* in_texture) {
    if (img_cost_type_) {
        // The existing image takes the new picture, so changing the currency adds no second icon.
        img_cost_type_->set_texture(in_texture);
        return;
    }
    // Over the cost and any line.
    img_cost_type_ = kit::add_icon(this, {}, in_texture);
}

buy_cooltime_btn::buy_cooltime_btn(engine::texture* in_texture, engine::callback<> in_callback)
    : buy_btn(in_texture, std::move(in_callback)) {}

engine::text_field* add_price_line(engine::container* in_button, theme::color in_color, bool in_is_title_font) {
    if (in_is_title_font) return add_title_text(in_button, LINE_BOX, "", LINE_STYLE.colored(in_color));
    return kit::add_text(in_button, LINE_BOX, "", LINE_STYLE.colored(in_color));
}

// Gives a copy of the second layout, or nothing for a pay type without a row, so other buttons can
// place an icon and a cost under their own line.
std::optional<price_place> place_under_line(int in_pay_type) {
    const currency* const money = currency_of(in_pay_type);
    if (!money) return std::nullopt;
    return money->under_line;
}

void buy_cooltime_btn::init_text() {
    buy_btn::init_text();
    txt_time_ = add_price_line(this, AQUA_COLOR);
}

bool buy_cooltime_btn::set_info2(int in_pay_type, double in_cost, std::string_view in_time) {
    // This also puts the icon and the cost back in their plain places, so a button that had a time
    // and now gets an empty one needs no further layout.
    if (!set_info(in_pay_type, in_cost)) return false;
    txt_time_->set_text(in_time);
    txt_time_->set_visible(!in_time.empty());
    if (in_time.empty()) return true;
    // The pay type has already passed `set_info`, so a place is found here. For gold the icon
    // moves from {55, 26} to {10, 66} and the cost goes beside it, from x 58, at size 30 instead
    // of 32.
    if (const auto place = place_under_line(in_pay_type)) {
        set_cost_img_rect(place->icon.x, place->icon.y, place->icon.width, place->icon.height);
        set_text_rect(place->text.x, place->text.y, place->text.width, place->text.height, place->size);
    }
    return true;
}

free_btn::free_btn(engine::texture* in_texture, engine::callback<> in_callback)
    : btn_(add_face_button(this, in_texture, std::move(in_callback))) {
    // Each line is centred in its tall box, so the pair stands low on the face.
    txt_count_ = add_title_text(this, FREE_COUNT_BOX, "", LINE_STYLE);
    txt_count_->set_word_wrap(false);
    txt_free_ = add_title_text(this, FREE_LINE_BOX, lang_text(lang_enum::TXT_PICK_FREE), LINE_STYLE);
    txt_free_->set_word_wrap(false);
}

void free_btn::on_dispose() {
    btn_ = kit::clear(btn_);
    txt_count_ = kit::clear(txt_count_);
    txt_free_ = kit::clear(txt_free_);
    offer_btn::on_dispose();
}

// The text is set in either case; the result tells whether at least one pick is left. A count of 1
// has its own wording, and a negative one is shown as 0: -2 reads as 0 and returns false.
bool free_btn::set_info(int in_count) {
    txt_count_->set_text(
        lang_text(in_count == 1 ? lang_enum::PICK_COUNT2 : lang_enum::TXT_PICK_COUNT, std::max(in_count, 0)));
    return in_count >= 1;
}

take_btn::take_btn(engine::texture* in_texture, engine::callback<> in_callback) {
    // Locked, it keeps its full colour and only stops answering touches, as a text button does.
    if (in_texture && in_callback)
        btn_take_ = kit::init_text_btn(this, in_texture, std::move(in_callback), "", 0, 0,
                                       {TAKE_CAPTION_BOX, TAKE_STYLE.size, TAKE_STYLE.fill});
    // Over the button and its caption: a locked take is out of play.
    engine::texture* const lock = common_texture(embed_image_common_name::lock);
    // The lock is made even when there is no button, and has size 0 when its texture is missing.
    img_lock_ = kit::add_icon(this, {LOCK_AT.x, LOCK_AT.y, lock ? lock->width() : 0, lock ? lock->height() : 0}, lock);
    img_lock_->set_dimming(true);
}

bool take_btn::set_info(bool in_is_locked) {
    // Without a button the lock and the caption stay as they are, and the answer is still true.
    if (!btn_take_) return true;
    btn_take_->enabled(!in_is_locked);
    // The caption changes along with the lock: a locked button reads `FREE`, an open one `TAKE`.
    btn_take_->text(lang_text(in_is_locked ? lang_enum::FREE : lang_enum::TAKE));
    img_lock_->set_visible(in_is_locked);
    return true;
}

} // namespace packbound::ui::common::buy_btn

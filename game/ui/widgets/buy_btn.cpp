/*
 * Builds the price, free-pick and take buttons on one base, which places itself and makes the
 * inner button from a box and a face. The short constructors derive both from the shared price
 * picture and delegate to the long ones. The price button empties and redraws its content at each
 * successful set call, from the table entry for the pay type. The other two make their parts once,
 * and their set_info then changes only texts, the lock's visibility or the enabled state.
 */
#include "game/ui/widgets/buy_btn.h"

#include <algorithm>

#include "game/logic/shop/shop_enum.h"
#include "game/ui/screen.h"

namespace packbound {
namespace {

namespace shop_enum = logic::shop::shop_enum;

constexpr theme::color GOLD_COLOR = 0xFFCC00;
constexpr theme::color AQUA_COLOR = 0x00CCCC;
constexpr theme::text_style LINE_STYLE{24, AQUA_COLOR};
constexpr theme::text_style TAKE_STYLE{26, theme::LIGHT};
constexpr double ALPHA_WHEN_DISABLED = 0.3;
/// The shared price picture, for the screens whose atlas has none.
constexpr const char* SHARED_FACE = "btn/btn_price";

// Where things stand on the button, from its top left.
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
    // Icon above the cost, for an empty line: gold's icon reaches down to 26 + 49 = 75 and its
    // text box begins at 78.
    layout plain;
    /// Icon and cost side by side under a line such as a remaining time.
    layout under_line;
};

// A pay type without an entry here cannot be drawn, and the set calls answer false for it. The
// format serves set_info2 only.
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
// Ends at 27 + 32 = 59, clear of the under_line icons, which begin at 65 or 66.
constexpr engine::rect LINE_BOX{16, 27, 114, 32};
// The two free boxes overlap, 40 to 120 and 71 to 151, but their texts are aligned to the top and
// so start 31 apart.
constexpr engine::rect FREE_COUNT_BOX{18, 40, 110, 80};
constexpr engine::rect FREE_LINE_BOX{18, 71, 110, 80};
constexpr engine::rect TAKE_CAPTION_BOX{16, 52, 118, 34};
constexpr engine::point LOCK_AT{45, 30};

} // namespace

engine::rect offer_btn::box_at(engine::point in_at, const engine::texture* in_face) {
    return {in_at.x, in_at.y, in_face ? in_face->width() : WIDTH, in_face ? in_face->height() : HEIGHT};
}

// A null face falls back to the shared picture, and to a plain slate face when that is missing
// too.
kit::face offer_btn::face_of(engine::texture* in_face) {
    if (!in_face) in_face = common_texture(SHARED_FACE);
    if (!in_face) return kit::button_face(kit::hue::slate);
    // Shown at its own size, so nothing of it stretches.
    const double width = in_face->width();
    const double height = in_face->height();
    // The inner rectangle is the middle third on both axes: a 120 by 90 picture gives {40, 30, 40,
    // 30}.
    return {in_face, {width / 3, height / 3, width / 3, height / 3}};
}

offer_btn::offer_btn(engine::point in_at, engine::callback<> in_callback)
    : offer_btn(box_at(in_at, common_texture(SHARED_FACE)), std::move(in_callback), face_of(nullptr)) {}

offer_btn::offer_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face) {
    // This object carries the position and the button sits at 0, 0 inside it, so a child added
    // here, such as the lock, counts from the button's corner.
    set_position(in_box.x, in_box.y);
    btn_ = kit::add_button(this, {0, 0, in_box.width, in_box.height}, in_face, "", std::move(in_callback), false);
}

buy_btn::buy_btn(engine::point in_at, engine::callback<> in_callback)
    : buy_btn(box_at(in_at, common_texture(SHARED_FACE)), std::move(in_callback), face_of(nullptr)) {}

// price_ is made from the button's contents, so it relies on the base constructor having set btn_.
// Since draw empties it each time, nothing lasting may be put in it.
buy_btn::buy_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face), price_(ui_util::init_sprite(btn_->contents())) {
    btn_->is_gray_when_disabled = false;
}

void buy_btn::set_enabled(bool in_enabled) {
    btn_->set_enabled(in_enabled);
    btn_->set_alpha(in_enabled ? 1 : ALPHA_WHEN_DISABLED);
}

namespace {

// Null when no entry has the pay type; otherwise a pointer into the constant table, which stays
// valid.
const currency* currency_of(int in_pay_type) {
    const auto* const money = std::ranges::find(CURRENCIES, in_pay_type, &currency::pay_type);
    return money == std::end(CURRENCIES) ? nullptr : money;
}

} // namespace

// A negative cost or an unknown pay type returns before draw, so what was shown before stays. A
// cost of 0 is still drawn.
bool buy_btn::set_info2(int in_pay_type, double in_cost, std::string_view in_time) {
    const currency* const money = currency_of(in_pay_type);
    if (in_cost < 0 || !money) return false;
    draw(in_pay_type, fill_text(money->format, UserCurrency::thousandsSeperate(in_cost)), in_time);
    return true;
}

// Draws the amount as given: a caller who wants the x before a ruby amount must pass it.
bool buy_btn::set_info_text(int in_pay_type, std::string_view in_amount, std::string_view in_line) {
    const currency* const money = currency_of(in_pay_type);
    if (!money) return false;
    draw(in_pay_type, in_amount, in_line);
    return true;
}

// The pay type must have a table entry, because the lookup is dereferenced unchecked; set_info2
// and set_info_text test it first.
void buy_btn::draw(int in_pay_type, std::string_view in_amount, std::string_view in_line) {
    price_->remove_children(true);
    const currency& money = *currency_of(in_pay_type);
    const layout& place = in_line.empty() ? money.plain : money.under_line;
    // The cost, then the line, then the icon over both.
    kit::add_text(price_, place.text, in_amount, {place.size, money.color, true})->set_word_wrap(false);
    if (!in_line.empty())
        kit::add_text(price_, LINE_BOX, in_line, LINE_STYLE.colored(desc_color_.value_or(LINE_STYLE.fill)));
    kit::add_icon(price_, place.icon, common_texture(money.frame));
}

free_btn::free_btn(engine::point in_at, engine::callback<> in_callback)
    : free_btn(box_at(in_at, common_texture(SHARED_FACE)), std::move(in_callback), face_of(nullptr)) {}

free_btn::free_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face) {
    // Each line hangs from the top of its tall box.
    txt_count_ = kit::add_text(btn_->contents(), FREE_COUNT_BOX, "", LINE_STYLE, text_align::center, text_align::top);
    txt_count_->set_word_wrap(false);
    kit::add_text(btn_->contents(), FREE_LINE_BOX, lang_text(lang_enum::TXT_PICK_FREE), LINE_STYLE, text_align::center,
                  text_align::top)
        ->set_word_wrap(false);
}

// Tells whether a pick is left and leaves the button's enabled state alone. A count of 1 has its
// own text; -2 is shown as 0 and answers false.
bool free_btn::set_info(int in_count) {
    txt_count_->set_text(
        lang_text(in_count == 1 ? lang_enum::PICK_COUNT2 : lang_enum::TXT_PICK_COUNT, std::max(in_count, 0)));
    return in_count >= 1;
}

take_btn::take_btn(engine::point in_at, engine::callback<> in_callback)
    : take_btn(box_at(in_at, common_texture(SHARED_FACE)), std::move(in_callback), face_of(nullptr)) {}

take_btn::take_btn(const engine::rect& in_box, engine::callback<> in_callback, const kit::face& in_face)
    : offer_btn(in_box, std::move(in_callback), in_face) {
    // Locked, it only stops answering touches.
    btn_->is_gray_when_disabled = false;
    // The base constructor made the button with an empty text; only the caption's place, size and
    // font size are set here.
    engine::text_field* const caption = btn_->text_field();
    caption->set_position(TAKE_CAPTION_BOX.x, TAKE_CAPTION_BOX.y);
    caption->set_width(TAKE_CAPTION_BOX.width);
    caption->set_height(TAKE_CAPTION_BOX.height);
    caption->set_font_size(TAKE_STYLE.size);
    // Over the button and its caption: a locked take is out of play.
    engine::texture* const lock = common_texture("lock");
    img_lock_ = kit::add_icon(this, {LOCK_AT.x, LOCK_AT.y, lock ? lock->width() : 0, lock ? lock->height() : 0}, lock);
    img_lock_->set_dimming(true);
}

// Needed once after construction, as the caption has no words until then. Each call sets the
// enabled state, the caption and the lock together, so it can switch either way.
bool take_btn::set_info(bool in_is_locked) {
    btn_->set_enabled(!in_is_locked);
    btn_->set_text(lang_text(in_is_locked ? lang_enum::FREE : lang_enum::TAKE));
    img_lock_->set_visible(in_is_locked);
    return true;
}

} // namespace packbound

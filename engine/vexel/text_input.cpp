/*
 * Keeps the typed text as UTF-8 and mirrors it into a child text field, with a caret at its end.
 * Changing the text or the password mode, and typing or erasing, ends in refresh(), which rebuilds
 * the visible line. The children are made in init(), so it has to run before those calls.
 */
#include "engine/vexel/text_input.h"

#include "engine/vexel/image.h"
#include "engine/vexel/text/utf8.h"
#include "engine/vexel/text_field.h"

namespace engine {
namespace {

constexpr double CARET_WIDTH = 2;

} // namespace

text_input::text_input(double in_width, double in_height, text_format in_format)
    : box_{in_width, in_height}, format_(std::move(in_format)) {
    format_.valign = text_align::center;
}

text_input::~text_input() = default;

void text_input::init() {
    set_touch_group(true);
    line_ = add_child(make<text_field>(box_.x, box_.y, "", format_));
    line_->set_word_wrap(false);
    caret_ = add_child(make<quad>(CARET_WIDTH, format_.size, format_.color));
    caret_->set_visible(false);
    refresh();
}

void text_input::set_text(std::string_view in_text) {
    text_ = in_text;
    refresh();
}

void text_input::set_password(bool in_password) {
    password_ = in_password;
    refresh();
}

void text_input::set_focused(bool in_focused) { caret_->set_visible(in_focused && editable_); }

void text_input::type(std::string_view in_characters) {
    while (editable_ && !in_characters.empty() && (max_chars_ == 0 || count_characters(text_) < max_chars_)) {
        const std::string_view before = in_characters;
        // Control characters such as a newline are consumed but not stored, so the text stays on
        // one line.
        if (take_character(in_characters) >= ' ') {
            text_ += before.substr(0, before.size() - in_characters.size());
        }
    }
    refresh();
}

void text_input::erase_last() {
    // Pops bytes up to and including a lead byte: for C3 A9, the continuation byte A9 keeps the
    // loop going and C3 ends it.
    for (bool inside = editable_; inside && !text_.empty(); text_.pop_back()) {
        inside = (text_.back() & 0xC0) == 0x80;
    }
    refresh();
}

void text_input::refresh() {
    line_->set_text(password_ ? std::string(count_characters(text_), '*') : text_);
    caret_->set_position(line_->text_bounds().right(), (box_.y - format_.size) / 2);
}

} // namespace engine

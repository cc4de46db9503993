#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/vexel/display_object.h"
#include "engine/vexel/text_format.h"

namespace engine {

// A box of UTF-8 text that wraps, aligns and shrinks to fit. Its bounds are the box, whatever the text.
class text_field : public display_object {
public:
    text_field(double in_width, double in_height, std::string in_text = {}, text_format in_format = {});
    ~text_field() override;

    // The text; "\n" breaks a line. Setting the same text again costs nothing.
    const std::string& text() const { return text_; }
    void set_text(std::string_view in_text);

    // The whole format, and its members one by one.
    const text_format& format() const { return format_; }
    void set_format(const text_format& in_format);
    void set_font(std::string_view in_font);
    void set_font_size(double in_size);
    void set_color(std::uint32_t in_color);
    void set_halign(text_align in_align);
    void set_valign(text_align in_align);
    void set_leading(double in_leading);

    // On (the default), a text too large for the box is set smaller; off, the lines that do not fit are dropped.
    void set_auto_scale(bool in_auto_scale);
    // Off, lines break only at "\n".
    void set_word_wrap(bool in_word_wrap);
    // On, the text may hold <font color="#RRGGBB">...</font>, <br>, &lt;, &gt; and &amp;.
    void set_html(bool in_html);
    // Draws a rounded outline around vector glyphs; std::nullopt takes it off. The thickness is a share of the size.
    void set_outline(std::optional<std::uint32_t> in_color, double in_thickness = 0.11);
    const std::optional<std::uint32_t>& outline() const { return outline_; }

    // Writing the size resizes the box instead of scaling it.
    void set_width(double in_width) override;
    void set_height(double in_height) override;

    // The box around the laid-out lines, in the field's own units.
    rect text_bounds() const;
    // The size at which the text is really set, after shrinking.
    double fitted_size() const;
    int num_lines() const;

    node_description describe() const override;

protected:
    void on_dispose() override;
    std::optional<rect> content_bounds(const matrix& in_map) const override;
    void draw(batcher& in_batcher, const draw_state& in_state) override;
    void audit() override;

private:
    struct cache;

    template <class Field, class Value> void change(Field& io_field, const Value& in_value);
    cache& laid_out() const;
    void draw_vector_glyphs(batcher& in_batcher, const draw_state& in_state);

    std::string text_;
    text_format format_;
    point box_;
    std::optional<std::uint32_t> outline_;
    double outline_thickness_ = 0;
    bool auto_scale_ = true;
    bool word_wrap_ = true;
    bool html_ = false;
    bool audited_ = false;
    mutable std::unique_ptr<cache> cache_;
};

} // namespace engine

#pragma once

#include "engine/vexel/movie_clip.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_number.h"

namespace packbound {

template <class Base> class gold_line_of;

/// Builds a spinning coin and an amount that counts up, as "x120", over `in_seconds`. The coin is the battle's own
/// ("coin00"... of the "effect" atlas), so the line has none where no battle has loaded it.
template <class Base> void build_gold_line(gold_line_of<Base>& io_line, double in_seconds);
/// Counts from where the number stands; a result's line is emptied first, the battle's counter counts on.
template <class Base> void count_gold_line(gold_line_of<Base>& io_line, int in_gold, bool in_is_emptied = true);
/// Writes an amount at once, leaving the count where it stands.
template <class Base> void write_gold_line(gold_line_of<Base>& io_line, double in_gold);
/// Stops the count and shows 0 at once.
template <class Base> void reset_gold_line(gold_line_of<Base>& io_line);
template <class Base> void spin_gold_line(gold_line_of<Base>& io_line, bool in_is_spinning);
/// False before the line is built.
template <class Base> bool gold_line_counts(const gold_line_of<Base>& in_line);
/// Frees the text, then the coin, then the count, leaving the sprite itself to its own dispose.
template <class Base> void free_gold_line(gold_line_of<Base>& io_line);

/// The parts of a gold line, in the order its owners list them; the steps above build and run them. The battle's
/// counter is one too, over the HUD's fading sprite.
template <class Base> class gold_line_of : public Base {
protected:
    /// Null without the effects' coin.
    engine::ref<engine::movie_clip> coin_;
    engine::ref<engine::text_field> txt_gold_;
    engine::ref<tween_number> count_;

private:
    template <class B> friend void build_gold_line(gold_line_of<B>&, double);
    template <class B> friend void count_gold_line(gold_line_of<B>&, int, bool);
    template <class B> friend void write_gold_line(gold_line_of<B>&, double);
    template <class B> friend void reset_gold_line(gold_line_of<B>&);
    template <class B> friend void spin_gold_line(gold_line_of<B>&, bool);
    template <class B> friend bool gold_line_counts(const gold_line_of<B>&);
    template <class B> friend void free_gold_line(gold_line_of<B>&);
};

/// A finished run's gold.
using result_gold_line = gold_line_of<engine::sprite>;

} // namespace packbound

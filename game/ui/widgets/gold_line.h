#pragma once

#include "engine/vexel/movie_clip.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_number.h"

namespace packbound {

/// A spinning coin and an amount that counts up, as "x120", over `CountMilliseconds`. The coin is the battle's own
/// ("coin00"... of the "effect" atlas), so the line has none where no battle has loaded it. The battle's counter is
/// one too, over the HUD's fading sprite.
template <class Base, int CountMilliseconds> class gold_line_of : public Base {
public:
    /// Counts from where the number stands; a result's line is emptied first, the battle's counter counts on.
    void count_to(int in_gold, bool in_is_emptied = true);
    /// Shows 0 at once.
    void reset();
    void set_spinning(bool in_is_spinning);

protected:
    void init() override;
    void on_dispose() override;
    /// Frees the text, then the coin, then the count, leaving the sprite itself to its own dispose.
    void free_line();
    /// False before the line is built.
    bool counts() const { return count_ != nullptr; }
    /// Writes an amount at once, leaving the count where it stands.
    void write(double in_gold);

private:
    /// Null without the effects' coin.
    engine::ref<engine::movie_clip> coin_;
    engine::ref<engine::text_field> txt_gold_;
    engine::ref<tween_number> count_;
};

/// A finished run's gold, which counts for 2 s.
using result_gold_line = gold_line_of<engine::sprite, 2000>;

} // namespace packbound

#pragma once

#include <string>
#include <string_view>

#include "engine/vexel/container.h"
#include "engine/vexel/text_format.h"

namespace engine {

class quad;
class text_field;

// One line of text that the player types after touching it.
class text_input : public container {
public:
    text_input(double in_width, double in_height, text_format in_format = {});
    ~text_input() override;

    // What it holds.
    const std::string& text() const { return text_; }
    void set_text(std::string_view in_text);
    // The most characters that can be typed; 0 is no limit.
    void set_max_chars(int in_max_chars) { max_chars_ = in_max_chars; }
    // Shows a star for each character.
    void set_password(bool in_password);
    // Off, it takes no typing.
    void set_editable(bool in_editable) { editable_ = in_editable; }

    // The keyboard's side: appends characters, and takes the last one away.
    void type(std::string_view in_characters);
    void erase_last();
    // Shows or hides the caret; the stage calls it as the focus comes and goes.
    void set_focused(bool in_focused);

protected:
    void init() override;

private:
    void refresh();

    point box_;
    text_format format_;
    std::string text_;
    int max_chars_ = 0;
    bool password_ = false;
    bool editable_ = true;
    ref<text_field> line_;
    ref<quad> caret_;
};

} // namespace engine

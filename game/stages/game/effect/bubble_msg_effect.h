#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// The speech bubble in which the hero and the pets wonder or start. A touch on it takes the button's press.
class bubble_msg_effect : public engine::sprite {
public:
    /// A question mark, then an exclamation mark.
    static constexpr int TYPE_ALL = 0;
    /// A question mark, until another type is shown.
    static constexpr int TYPE_QUESTION = 1;
    static constexpr int TYPE_SURPRISE = 2;
    static constexpr const char* BONE_ICON = "icon";
    static constexpr const char* TEX_QUESTION = "icon_question";
    static constexpr const char* TEX_POINT = "icon_point";
    static constexpr const char* ANI_MSG_SURPRISE = "surprise";

    /// False without its skeleton. One shown before the skeleton has loaded is lost.
    bool show(int in_type);
    bool hide();

protected:
    void init() override;
    void on_dispose() override;

private:
    void on_loaded(decoration* in_deco);
    void on_complete(decoration* in_deco, const std::string& in_name);

    engine::ref<decoration> deco_;
    int type_ = TYPE_ALL;
    int step_ = 0;
    bool is_loop_ = false;
};

} // namespace packbound::obj

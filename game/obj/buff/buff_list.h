#pragma once

#include "game/obj/buff/buff_enum.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

struct buff_data;

/// The icon of one status. It appears, idles, and disposes itself when it has faded out.
class buff_abstract : public decoration {
public:
    explicit buff_abstract(const buff_data& in_data);

    int type() const { return type_; }
    /// Appears again, also out of its fade.
    void appear() { show(buff_enum::ANI_NAME_APPEAR); }
    /// False when it cannot fade and so went at once.
    bool hide_ani();
    /// A shield at rest shudders.
    bool hurt_ani();

protected:
    void init() override;
    void onCompleteAni(const std::string& in_name) override;

private:
    int type_;
};

/// The icons over one fighter, at most one for each status. It belongs in the fighter's upper overlay.
class buff_list : public engine::sprite {
public:
    /// False for a status that has no icon.
    bool show_buff(int in_type);
    bool hide_buff(int in_type);
    /// The icon, even while it fades, or null.
    buff_abstract* get_buff(int in_type) const;
    /// Removes every icon without a fade.
    bool reset() {
        remove_children(true);
        return true;
    }
};

} // namespace packbound::obj

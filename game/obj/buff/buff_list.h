#pragma once

#include <memory>
#include <vector>

#include "game/obj/buff/buff_enum.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// The icon of one status. It appears, idles, and tells its list when it has faded out.
class buff_abstract : public decoration {
public:
    /// The icon is done: faded out, or unable to fade.
    static constexpr engine::event<buff_abstract*> EVENT_DISPOSE{"event_dispose"};

    /// `in_path` is such as "kinemo/buff/buff_poison". It starts loading at once and plays nothing by itself.
    buff_abstract(int in_type, std::string in_path, std::string in_armature_name);

protected:
    void made() override;
    /// Appears as soon as it has loaded.
    void onLoadedAramture(engine::kinemo::armature* in_clip) override;

public:
    /// Appears again, also out of its fade, whatever name is asked for.
    void show(std::string_view in_name = {}, bool in_force = false) override;
    /// False when it cannot fade and so is done at once.
    bool hide_ani();

protected:
    void onCompleteAni(const std::string& in_name) override;

public:
    bool clear(bool in_remove_from_cache = true) override;
    int type() const { return type_; }

private:
    int type_;
};

/// The shield's bubble, which shudders when it takes a hit.
class buff_shield : public buff_abstract {
public:
    static constexpr const char* ANI_NAME_DAMAGED = "damaged";

    using buff_abstract::buff_abstract;

    /// Only a bubble at rest shudders.
    bool hurt_ani();
};

/// Time slowed: the icon carries its "-50%".
class buff_time_slow : public buff_abstract {
public:
    using buff_abstract::buff_abstract;

protected:
    /// Its words show from the start, before the picture has loaded.
    void init() override;

public:
    bool clear(bool in_remove_from_cache = true) override;

private:
    engine::ref<engine::display_object> txt_;
};

/// Makes the icon of a status.
class buff_factory {
public:
    engine::ref<buff_abstract> make(int in_type, const std::string& in_path, const std::string& in_armature_name) const;
};

/// The icons over one fighter, at most one for each status. It belongs in the fighter's upper overlay.
class buff_list : public engine::sprite {
public:
    buff_list();
    ~buff_list() override;

    /// False for a status that has no icon.
    bool show_buff(int in_type);
    bool hide_buff(int in_type);
    /// The icon, even while it fades, or null.
    buff_abstract* get_buff(int in_type) const;
    /// Removes every icon without a fade.
    bool reset();
    /// Removes every icon and the factory; the list is not used again.
    bool clear();

private:
    /// The live icons in the order they were made.
    std::vector<buff_abstract*> buffs_;
    std::unique_ptr<buff_factory> factory_;
};

} // namespace packbound::obj

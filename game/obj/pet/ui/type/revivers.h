#pragma once

#include "game/obj/pet/ui/pet.h"

// The pets that bring back the fallen. They only ask for it: the battle carries the revival out.
namespace packbound::obj {

class obj_coffin;

/// It keeps its skill ready until somebody needs it.
class pet_reviver : public pet {
public:
    using pet::pet;

    bool set_skill_state() override;

protected:
    virtual bool is_revival_wanted() const = 0;
};

/// It gives its own life for the hero's.
class pet_momo : public pet_reviver {
public:
    explicit pet_momo(int in_id) : pet_reviver(in_id, pet_enum::INDEX_MOMO) {}

protected:
    bool is_revival_wanted() const override;
    bool use_skill() override;
};

/// It revives the hero or a pet out of its coffin, which shows while the skill is ready.
class pet_undertaker : public pet_reviver {
public:
    explicit pet_undertaker(int in_id);
    ~pet_undertaker() override;

    bool reset() override;
    bool check_use_skill() override;
    void show() override;
    void hide() override;

protected:
    void init() override;
    bool is_revival_wanted() const override;
    bool use_skill() override;

private:
    engine::ref<obj_coffin> coffin_;
};

} // namespace packbound::obj

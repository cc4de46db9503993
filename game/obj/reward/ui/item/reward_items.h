#pragma once

#include <string>

#include "engine/vexel/text_field.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"

// The kinds of drop, one for each way a reward lies on the field (reward_factory chooses among them).
namespace packbound::obj {

/// Spins where it lands, and flies to the gold counter when taken.
class reward_coin : public reward_abstract {
public:
    using reward_abstract::reward_abstract;

private:
    void init() override;
    void hide_effect(double in_delay) override;
    void onCompleteHideEffect() override;

    engine::ref<engine::image> shadow_;
};

/// A gold box or some ruby; it shows its amount as it rises.
class reward_goods : public reward_abstract {
public:
    using reward_abstract::reward_abstract;

private:
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void hide_effect(double in_delay) override;
    void onCompleteHideEffect() override;
    void show_notice() const override;

    engine::ref<engine::text_field> amount_;
};

/// Whatever a plain icon shows: cards, decks, skills, items, notes and keys.
class reward_img : public reward_abstract {
public:
    using reward_abstract::reward_abstract;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    bool clear() override;

private:
    template <class Table> void notify_name(int in_text_id) const;
    void init() override;
    /// The item's icon at its own size, once it has come.
    void on_icon_loaded(const std::string& in_url, engine::texture* in_texture);
    void show_notice() const override;
};

class reward_equipment_card : public reward_abstract {
public:
    using reward_abstract::reward_abstract;

private:
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

class reward_equipment : public reward_abstract {
public:
    /// The piece that the reward stands for comes with it.
    reward_equipment(reward_list* in_owner, int in_type, int in_index, double in_value,
                     engine::ref<engine::object> in_record)
        : reward_abstract(in_owner, in_type, in_index, in_value) {
        reward_.additional_data(std::move(in_record));
    }

private:
    logic::equipment::info::equipment_info* piece() const;
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

class reward_item_card : public reward_abstract {
public:
    using reward_abstract::reward_abstract;

private:
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

class reward_rebirth_piece : public reward_abstract {
public:
    /// The rebirth piece that the reward stands for comes with it.
    reward_rebirth_piece(reward_list* in_owner, int in_type, int in_index, double in_value,
                         engine::ref<engine::object> in_record)
        : reward_abstract(in_owner, in_type, in_index, in_value) {
        reward_.additional_data(std::move(in_record));
    }

private:
    logic::rebirth_piece::rebirth_piece_info* piece() const;
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

/// Its detail lets the battle go on.
class reward_ingredient : public reward_abstract {
public:
    using reward_abstract::reward_abstract;

private:
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

/// Outside the ordinary mode it opens the cube's own detail, as every other prize does.
class reward_cube : public reward_abstract {
public:
    /// The cube that the reward stands for comes with it.
    reward_cube(reward_list* in_owner, int in_type, int in_index, double in_value,
                engine::ref<engine::object> in_record)
        : reward_abstract(in_owner, in_type, in_index, in_value) {
        reward_.additional_data(std::move(in_record));
    }

private:
    logic::cube::info::cube_info* cube() const;
    void init() override;
    bool touch_reward(double in_delay, int in_take_reward_mode) override;
    void show_detail_popup() const override;
};

} // namespace packbound::obj

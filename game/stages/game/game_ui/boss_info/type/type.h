#pragma once

#include <string>
#include <vector>

#include "engine/vexel/container.h"
#include "engine/vexel/text_field.h"

namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::stages::game_ui {

class boss_gauge;
class boss_title;

/// One way of showing the bosses' lives.
class type_abstract : public engine::sprite {
public:
    virtual bool set_gauge_ratio(int /*in_id*/, double /*in_ratio*/) { return false; }
};

/// One boss: its name on a plate, over a large bar.
class type_normal : public type_abstract {
public:
    type_normal();

    bool refresh(const obj::unit::unit* in_boss);
    /// False without a bar, which is all the view has when its pictures are missing.
    bool set_gauge_ratio(int in_id, double in_ratio) override;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<boss_title> title_;
    engine::ref<boss_gauge> gauge_;
};

/// One row of the several-boss view: the boss's name over its own bar.
class multi_item : public engine::sprite {
public:
    explicit multi_item(int in_id);
    bool set_name(const std::string& in_name);
    /// False without a bar.
    bool set_gauge_ratio(double in_ratio);
    int id() const { return id_; }

protected:
    void on_dispose() override;

private:
    int id_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<boss_gauge> gauge_;
};

/// Several bosses, a row each.
class type_multi : public type_abstract {
public:
    type_multi();

    bool push(const obj::unit::unit* in_boss);
    bool remove_item(int in_id);
    bool set_gauge_ratio(int in_id, double in_ratio) override;
    bool reset();

private:
    std::vector<engine::ref<multi_item>> item_vec_;
};

} // namespace packbound::stages::game_ui

#pragma once

#include "game/ui/popups/ingredient/ingredient.h"

namespace packbound::ui::popups {

namespace croong_hammer {
namespace type {

/// One ingredient a hammer may give: its picture, a button that explains it, its name and how many.
class item_ingredient : public engine::sprite {
public:
    item_ingredient(int in_type, int in_count_min, int in_count_max)
        : type_(in_type), count_min_(in_count_min), count_max_(in_count_max) {}

private:
    void init() override;

    int type_;
    int count_min_;
    int count_max_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_count_;
};

/// A hammer's yield: its entries across the panel, in the order made.
class type_abstract : public engine::sprite {
protected:
    void init() override { init_item_vec(); }
    virtual void init_item_vec() {}
    /// Makes an entry, stands it at its place and adds it.
    void init_item_vec_internal(int in_type, int in_count_min, int in_count_max, double in_x, double in_y);

private:
    std::vector<engine::ref<item_ingredient>> item_vec_;
};

class type_a final : public type_abstract {
    void init_item_vec() override;
};
class type_b final : public type_abstract {
    void init_item_vec() override;
};
class type_c final : public type_abstract {
    void init_item_vec() override;
};

} // namespace type
} // namespace croong_hammer

} // namespace packbound::ui::popups

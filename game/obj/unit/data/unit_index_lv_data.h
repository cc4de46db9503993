#pragma once

namespace packbound::obj {

/// A row of a unit table at a level, such as one enemy of a stage. It never changes.
class unit_index_lv_data {
public:
    unit_index_lv_data(int in_index, int in_lv) : index_(in_index), lv_(in_lv) {}

    int index() const { return index_; }
    int lv() const { return lv_; }

private:
    int index_;
    int lv_;
};

} // namespace packbound::obj

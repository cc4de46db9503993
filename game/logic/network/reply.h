#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packbound::logic::network {

/// An answer of the server or of a native service: texts read by position. A field that is not there is empty.
class reply {
public:
    reply() = default;
    /// Splits on every separator, so there is always at least one field.
    explicit reply(std::string_view in_text, char in_separator = '|');

    std::size_t size() const { return fields_.size(); }
    std::string text(std::size_t in_index) const { return in_index < size() ? fields_[in_index] : std::string(); }
    /// Nothing when the field is not a finite number.
    std::optional<double> number(std::size_t in_index) const;
    /// 0 when the field is not a number that an int can hold.
    int integer(std::size_t in_index) const;

private:
    std::vector<std::string> fields_;
};

/// 0 when the field is not a whole number that an int can hold: "2.5" reads 0, where `integer` cuts it to 2.
int whole_number(const reply& in_reply, std::size_t in_index);

} // namespace packbound::logic::network

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace packbound::logic::network {

/// An outgoing packet of the socket session: a head of four little-endian words, then one chunk for each text.
class Packet {
public:
    explicit Packet(std::string_view in_name, const std::vector<std::string>& in_arguments = {});

    void add(std::string_view in_text);
    void addMulti(const std::vector<std::string>& in_texts);
    const std::string& getData() const { return data_; }

private:
    std::string data_;
};

/// The layout that packets of both directions share.
namespace packet_layout {

inline constexpr std::size_t WORD_SIZE = 4;
inline constexpr std::size_t HEAD_SIZE = 4 * WORD_SIZE;

/// The word at the front of the bytes, which must hold one.
std::uint32_t read_word(std::string_view in_bytes);
/// The chunks of a sent packet as the debug output shows them.
std::string dump(const Packet& in_packet);

} // namespace packet_layout

} // namespace packbound::logic::network

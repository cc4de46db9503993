/*
 * Builds outgoing packets and reads the words of both directions. The constructor lays down the
 * 16-byte head and adds the name as the first chunk; add() appends a text and rewrites the size at
 * the front, so getData() gives a whole packet after every call. dump() walks the same layout back
 * into text.
 */
#include "game/logic/network/Packet.h"

namespace packbound::logic::network {
namespace {

using packet_layout::HEAD_SIZE;
using packet_layout::WORD_SIZE;

/// The word and the zero word that follows it everywhere in a packet.
std::string word_pair(std::size_t in_value) {
    std::string bytes(2 * WORD_SIZE, '\0');
    for (std::size_t i = 0; i < WORD_SIZE; ++i) {
        // Low byte first: 300, which is 0x12C, becomes 2C 01 00 00, and four zero bytes follow.
        bytes[i] = static_cast<char>(in_value >> (8 * i) & 0xFF);
    }
    return bytes;
}

} // namespace

Packet::Packet(std::string_view in_name, const std::vector<std::string>& in_arguments)
    : data_(word_pair(0) + word_pair(2)) {
    add(in_name);
    addMulti(in_arguments);
}

void Packet::add(std::string_view in_text) {
    const std::size_t chunk_start = data_.size();
    data_.append(word_pair(0)).append(in_text).push_back('\0');
    // The length counts the closing zero byte but not the word pair itself. A packet with only the
    // name "hi" takes 16 + 8 + 3 = 27 bytes.
    data_.replace(chunk_start, 2 * WORD_SIZE, word_pair(in_text.size() + 1));
    data_.replace(0, 2 * WORD_SIZE, word_pair(data_.size()));
}

void Packet::addMulti(const std::vector<std::string>& in_texts) {
    for (const std::string& text : in_texts) {
        add(text);
    }
}

std::string packet_layout::dump(const Packet& in_packet) {
    std::string text;
    for (std::string_view rest = std::string_view(in_packet.getData()).substr(HEAD_SIZE); !rest.empty();) {
        const std::size_t length = read_word(rest);
        // add() counts the closing zero, so length is at least 1 and the subtraction cannot wrap.
        text.append(rest.substr(2 * WORD_SIZE, length - 1)).append(", ");
        rest.remove_prefix(2 * WORD_SIZE + length);
    }
    return text;
}

std::uint32_t packet_layout::read_word(std::string_view in_bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < WORD_SIZE; ++i) {
        // Without the unsigned char, a byte such as 0x80 could turn negative and spill into the
        // higher bits.
        value |= std::uint32_t{static_cast<unsigned char>(in_bytes[i])} << (8 * i);
    }
    return value;
}

} // namespace packbound::logic::network

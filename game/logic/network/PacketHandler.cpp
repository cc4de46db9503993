/*
 * Cuts the received byte stream into packets and passes each on by its name. Handle() checks the
 * head of the waiting bytes, has read_chunks() copy the texts out, and only then consumes the
 * packet; dispatchArtificialPacket() looks up the dispatcher for the first chunk. The bytes of an
 * unfinished packet stay in the socket until more arrive.
 */
#include "game/logic/network/PacketHandler.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/log.h"
#include "engine/runtime/tcp_socket.h"
#include "game/conf.h"
#include "game/logic/network/Packet.h"

#include <optional>

namespace packbound::logic::network {
namespace {

constexpr engine::event<const PacketHandlerEvent&> PACKET{"packet"};
/// Every number is followed by a word that is ignored.
constexpr std::size_t FIELD_SIZE = 2 * packet_layout::WORD_SIZE;

/// Nothing when the chunks do not fit the packet.
std::optional<std::vector<std::string>> read_chunks(std::string_view in_packet) {
    std::vector<std::string> chunks;
    // Handle() passes only packets that hold a whole head, so this cut and the count read at byte
    // 8 stay inside the bytes.
    std::string_view rest = in_packet.substr(packet_layout::HEAD_SIZE);
    for (std::size_t left = packet_layout::read_word(in_packet.substr(FIELD_SIZE)); left > 0; --left) {
        // The size test comes first, so that the subtraction cannot wrap. Each chunk uses up at
        // least 8 bytes, so a count that is too large ends here when the packet runs out.
        if (rest.size() < FIELD_SIZE || packet_layout::read_word(rest) > rest.size() - FIELD_SIZE) return std::nullopt;
        const std::string_view bytes = rest.substr(FIELD_SIZE, packet_layout::read_word(rest));
        // The text stops at its first zero byte, or at the chunk's end if there is none. A chunk
        // of 5 bytes holding "hi", a zero and "xx" gives "hi", but all 5 bytes are skipped below.
        chunks.emplace_back(bytes.substr(0, bytes.find('\0')));
        rest.remove_prefix(FIELD_SIZE + bytes.size());
    }
    return chunks;
}

std::string join(const std::vector<std::string>& in_chunks) {
    std::string text;
    for (const std::string& chunk : in_chunks) text += (text.empty() ? "" : ", ") + chunk;
    return text;
}

// How an event of the display tree would describe itself: a packet neither bubbles nor can be cancelled, and is
// received at its target.
std::string describe(std::string_view in_class, const std::string& in_type) {
    return "[" + std::string(in_class) + " type=\"" + in_type + "\" bubbles=false cancelable=false eventPhase=2]";
}

} // namespace

std::string PacketHandlerEvent::toString() const { return describe("PacketHandlerEvent", type()); }

std::string DebugPacketHandlerEvent::toString() const { return describe("DebugPacketHandlerEvent", type()); }

void PacketHandler::add_packet_listener(const std::string& in_name,
                                        engine::callback<const PacketHandlerEvent&> in_listener) {
    auto& listeners = listeners_by_name_[in_name];
    // The first listener for a name finds an empty reference in the map and creates the dispatcher
    // that later ones share.
    if (!listeners) listeners = engine::make<engine::event_dispatcher>();
    listeners->add_event_listener(PACKET, std::move(in_listener));
}

bool PacketHandler::Handle(engine::tcp_socket& in_socket) {
    // The connection is tested again for each packet, since a listener may have closed it while
    // the last one was dispatched.
    while (in_socket.connected() && in_socket.available().size() >= FIELD_SIZE) {
        const std::size_t size = packet_layout::read_word(in_socket.available());
        if (size == 0) {
            // A size of zero has no head or chunks behind it: only its 8 bytes go, and the next
            // size follows directly.
            in_socket.consume(FIELD_SIZE);
            continue;
        }
        if (size < packet_layout::HEAD_SIZE) return false;
        size_ = size;
        // Nothing has been consumed yet, so the next call reads this same head again, with more
        // bytes behind it.
        if (in_socket.available().size() < size) break;
        const auto chunks = read_chunks(in_socket.available().substr(0, size));
        if (!chunks) return false;
        // The chunks are copies, so they outlive the consumed bytes. Consuming before the dispatch
        // means that listeners run with this packet already gone from the socket.
        in_socket.consume(size);
        if (conf::is_debug()) {
            dispatch_event(DEBUG_PACKET, {*chunks, engine::wall_clock_ms()});
            engine::log("[R] " + join(*chunks));
        }
        dispatchArtificialPacket(*chunks);
        size_ = 0;
    }
    return true;
}

void PacketHandler::dispatchArtificialPacket(const std::vector<std::string>& in_chunks) {
    // A packet without chunks has no name to look up, and one that nobody listens for is dropped
    // without a trace here. Calling this directly skips the debug event and the log line of
    // Handle().
    const auto found = in_chunks.empty() ? listeners_by_name_.end() : listeners_by_name_.find(in_chunks.front());
    if (found != listeners_by_name_.end()) found->second->dispatch_event(PACKET, {in_chunks});
}

} // namespace packbound::logic::network

/*
 * Checks the bytes that Packet writes and how GSession cuts a received stream back into packets.
 * Packet output also serves as server input: a scripted server answers with prepared bytes, turn()
 * drives the session, and two handlers collect the text and the close notice. A damaged packet
 * ends the stream, so the sound packet behind it must not reach the handler.
 */
#include "engine/runtime/crypto.h"
#include "game/logic/network/GSession.h"
#include "game/logic/network/Packet.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_server.h"

#include <chrono>

namespace {

using namespace packbound::logic::network;

std::string with_byte(std::string in_bytes, std::size_t in_at, char in_value) {
    in_bytes[in_at] = in_value;
    return in_bytes;
}

// The head takes 16 bytes, with the total length at offset 0 and the number of chunks at offset 8,
// low byte first. Each chunk has 8 bytes that start with its length, which counts the closing zero
// byte. Here 16 + (8 + 4) + (8 + 3) = 39, or 0x27.
TEST(packet, has_a_head_and_a_chunk_for_each_text) {
    EXPECT_EQ(engine::hex_encode(Packet("abc", {"de"}).getData()), "27000000000000000200000000000000"
                                                                   "040000000000000061626300"
                                                                   "0300000000000000646500");
}

using socket_session = engine_test;

TEST_F(socket_session, delivers_whole_packets_and_closes_at_one_that_makes_no_sense) {
    // With one argument, an outgoing packet is also a sound incoming one.
    const std::string hello = Packet("hello", {"a"}).getData();
    const std::string large = Packet("hello", {std::string(100000, 'b')}).getData();
    // Offsets 3, 11 and 19 hold the top bytes of the total length, the chunk count and the first
    // chunk's length, so 0x7F there makes each of them huge.
    const std::pair<std::string, std::string> cases[] = {
        {hello + std::string(8, '\0') + large + hello, "aba"},
        {hello + with_byte(hello, 0, 5) + hello, "a"},     // shorter than a head
        {hello + with_byte(hello, 3, 0x7F) + hello, "a"},  // gigabytes long: waits for the rest
        {hello + with_byte(hello, 11, 0x7F) + hello, "a"}, // more chunks than it holds
        {hello + with_byte(hello, 19, 0x7F) + hello, "a"}, // a chunk past its end
    };
    for (const auto& [stream, expected] : cases) {
        restart_engine();
        const scripted_server server([bytes = stream](const std::string&) { return bytes; });
        GSession& session = GSession::getInstance();
        std::string received;
        std::string close_notice;
        session.addPacketHandler("hello", {owner(), [&](const PacketHandlerEvent& in_packet) {
                                               received += in_packet.chunks_.at(1).at(0);
                                           }});
        session.addCloseHandler({owner(), [&](const std::string& in_notice) { close_notice = in_notice; }});
        session.connect("127.0.0.1", server.port());
        // The limit turns a session that never closes into a failed check instead of an endless
        // loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (close_notice.empty() && std::chrono::steady_clock::now() < deadline) turn();
        EXPECT_EQ(received, expected);
        EXPECT_FALSE(session.isConnected);
        EXPECT_EQ(close_notice, "close");
        EXPECT_EQ(server.requests().at(0), "<security-check-pass/>0");
    }
}

} // namespace

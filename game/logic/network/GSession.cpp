/*
 * Runs the packet session over one TCP socket at a time. init() and connect() subscribe the
 * session to the socket's five notices; those other than data update isConnected and then reach
 * the game's handler through report(). Arriving bytes go to packet_handler_, which connect()
 * leaves in place, so packet listeners stay registered across a reconnect. Outgoing packets pass
 * through Socket::send, which drops them while there is no connection.
 */
#include "game/logic/network/GSession.h"

#include "engine/runtime/log.h"
#include "game/conf.h"
#include "game/logic/network/Packet.h"

#include <cerrno>
#include <cstring>

namespace packbound::logic::network {
namespace {

// The notices that carry no text of their own are named by their kind.
constexpr const char* CONNECT_NOTICE = "connect";
constexpr const char* CLOSE_NOTICE = "close";

void report(const char* in_line, const GSession::notice_handler& in_handler, const std::string& in_notice) {
    // Only the log line depends on the debug setting; the handler is called in every build.
    if (conf::is_debug()) engine::log(in_line);
    in_handler(in_notice);
}

} // namespace

void Socket::init() {
    add_event_listener(CONNECT, this, [this] {
        // The greeting waits for the connect notice, since nothing can be written before the
        // connection is open.
        write("<security-check-pass/>0");
        flush();
        if (conf::is_debug()) engine::log(std::string("connectHandler: ") + CONNECT_NOTICE);
    });
    // Its own notices only say so while it is connected.
    const auto trace = [this](const std::string& in_line) {
        if (connected() && conf::is_debug()) engine::log(in_line);
    };
    add_event_listener(CLOSE, this, [trace] { trace(std::string("closeHandler: ") + CLOSE_NOTICE); });
    add_event_listener(IO_ERROR, this,
                       [trace](const std::string& in_notice) { trace("ioErrorHandler: " + in_notice); });
    add_event_listener(SECURITY_ERROR, this,
                       [trace](const std::string& in_notice) { trace("securityErrorHandler: " + in_notice); });
}

void Socket::send(const Packet& in_packet) {
    if (!connected()) return;
    write(in_packet.getData());
    // A refused write is only traced here; the connection reports its own error.
    if (!flush() && conf::is_debug()) engine::log(std::string("ioError: ") + std::strerror(errno));
}

void GSession::init() {
    socket_ = engine::make<Socket>();
    socket_->add_event_listener(Socket::SOCKET_DATA, this, &GSession::on_socket_data);
    socket_->add_event_listener(Socket::CONNECT, this, &GSession::on_connect);
    socket_->add_event_listener(Socket::CLOSE, this, &GSession::on_close);
    socket_->add_event_listener(Socket::IO_ERROR, this, &GSession::on_io_error);
    socket_->add_event_listener(Socket::SECURITY_ERROR, this, &GSession::on_security_error);
    packet_handler_ = engine::make<PacketHandler>();
}

void GSession::connect(const std::string& in_host, unsigned in_port) {
    // The old socket is only let go of, as it stands.
    socket_->remove_event_listeners(this);
    socket_ = engine::make<Socket>();
    // A fresh socket knows none of the session's listeners, so the subscriptions of init() are
    // repeated, and before connect(), so that no notice of the attempt is missed. A notice added
    // in init() has to be added here too.
    socket_->add_event_listener(Socket::SOCKET_DATA, this, &GSession::on_socket_data);
    socket_->add_event_listener(Socket::CONNECT, this, &GSession::on_connect);
    socket_->add_event_listener(Socket::CLOSE, this, &GSession::on_close);
    socket_->add_event_listener(Socket::IO_ERROR, this, &GSession::on_io_error);
    socket_->add_event_listener(Socket::SECURITY_ERROR, this, &GSession::on_security_error);
    socket_->connect(in_host, static_cast<int>(in_port));
}

void GSession::sendPacket(const Packet& in_packet) {
    // This line is logged before the socket checks its connection, so an "[S]" entry does not
    // prove that the packet went out.
    if (conf::is_debug()) engine::log("[S] " + packet_layout::dump(in_packet));
    socket_->send(in_packet);
}

void GSession::addPacketHandler(const std::string& in_packet_name,
                                engine::callback<const PacketHandlerEvent&> in_handler) {
    packet_handler_->add_packet_listener(in_packet_name, std::move(in_handler));
}

void GSession::addDebugPacketHandler(engine::callback<const DebugPacketHandlerEvent&> in_handler) {
    packet_handler_->add_event_listener(PacketHandler::DEBUG_PACKET, std::move(in_handler));
}

void GSession::on_socket_data() {
    if (packet_handler_->Handle(*socket_)) return;
    // Once a packet makes no sense, the start of the next one cannot be found, so the session
    // ends. on_close() is called directly, so that the close handler runs without relying on the
    // socket to announce a close made from this side.
    close();
    on_close();
}

void GSession::on_connect() {
    // Set before the handler runs, so that a handler reading isConnected sees the new state. The
    // close and error notices keep the same order.
    isConnected = true;
    report("*connected to Game Server", funcConnectHandler, CONNECT_NOTICE);
}

void GSession::on_close() {
    isConnected = false;
    report("*disconnected from Game Server", funcCloseHandler, CLOSE_NOTICE);
}

void GSession::on_io_error(const std::string& in_notice) {
    // An error ends the connected state as a close does, but it runs its own handler, with the
    // text of the error; the close handler is not called from here.
    isConnected = false;
    report("*fail to connect to Game Server(io)", funcIOErrorHandler, in_notice);
}

void GSession::on_security_error(const std::string& in_notice) {
    isConnected = false;
    report("*fail to connect to Game Server(security)", funcSecurityErrorHandler, in_notice);
}

} // namespace packbound::logic::network

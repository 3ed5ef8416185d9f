#pragma once

#include "engine/net/UdpTransport.h"

#include <deque>
#include <memory>
#include <vector>

namespace ironhold {

/// One machine that tries to shut a server's doors on everybody else, over real sockets. It holds as many connections
/// as it can that never say a word but answer as a live peer does, takes each again as soon as it is dropped, and
/// begins handshakes that it never finishes. It needs no app: call `Act` often, between the apps' frames.
class Intruder {
public:
    /// `silent` connections and, on each act, `handshakesPerAct` handshakes that go no further than their first packet.
    Intruder(std::string address, std::uint16_t port, int silent, int handshakesPerAct)
        : transport(std::move(address)), port(port), handshakesPerAct(handshakesPerAct), held(silent) {}

    void Act() {
        for (Held& connection : held) {
            if (!connection.link) {
                connection = {std::move(*transport.Connect("127.0.0.1", port))};
                continue;
            }
            connection.actsConnected += connection.actsConnected > 0;
            while (const std::optional<LinkEvent> event = connection.link->Poll()) {
                if (event->kind == LinkEvent::Kind::Connected) {
                    connection.actsConnected = 1;
                } else if (event->kind == LinkEvent::Kind::Disconnected) {
                    refusals += event->refusal != Refusal::None;
                    drops += event->refusal == Refusal::None && connection.IsAccepted();
                    connection = {};
                    break;
                }
            }
        }
        for (int i = 0; i < handshakesPerAct; ++i) {
            abandoned.push_back(std::move(*transport.Connect("127.0.0.1", port)));
            abandoned.back()->Flush();
        }
        // Open but never polled, they never answer the server.
        while (abandoned.size() > maxAbandoned)
            abandoned.pop_front();
    }

    /// Those of its connections that the server has taken and not yet dropped.
    int Accepted() const { return static_cast<int>(std::ranges::count_if(held, &Held::IsAccepted)); }
    /// How often the server turned it away with a reason, and dropped one that it had taken.
    int Refusals() const { return refusals; }
    int Drops() const { return drops; }

private:
    static constexpr std::size_t maxAbandoned = 256;

    struct Held {
        std::unique_ptr<Link> link;
        /// Acts since the handshake finished, or 0. One that the server turns away hears so in the act after that.
        int actsConnected = 0;

        bool IsAccepted() const { return actsConnected > 1; }
    };

    UdpTransport transport;
    std::uint16_t port;
    int handshakesPerAct;
    std::vector<Held> held;
    std::deque<std::unique_ptr<Link>> abandoned;
    int refusals = 0;
    int drops = 0;
};

} // namespace ironhold

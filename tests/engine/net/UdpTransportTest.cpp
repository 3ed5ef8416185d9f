/*
 * Runs the UDP transport over real sockets and real time to check its time limits and its limits
 * on peers. Loopback holds the server's link, hands out client links and records each event it
 * polls along with the link it came from. A link advances only while it is in the list given to
 * PollUntil or PollFor, so a test makes a peer fall silent by leaving it out. The record is never
 * emptied, so counts cover the whole test.
 */
#include "engine/net/UdpTransport.h"
#include "support/TestApp.h"

#include <functional>
#include <thread>

namespace ironhold {
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// A server's link on loopback and its clients' links, each polled only when a test says so, in real time.
class Loopback {
public:
    // The pointer tells whose event it was and is only compared.
    struct Heard {
        const Link* link;
        LinkEvent::Kind kind;
        Refusal refusal;
    };

    // The transport is a temporary, and its link goes on working without it. Port 0 picks a free
    // port, which Connect then asks the link for.
    explicit Loopback(int maxPeers = 4, int maxPeersPerAddress = 4)
        : server(std::move(*UdpTransport{}.Listen("127.0.0.1", 0, maxPeers, maxPeersPerAddress))) {}

    // The address given is the client's own, so one machine can pose as several and test the limit
    // for each address.
    std::unique_ptr<Link> Connect(const std::string& from = "127.0.0.1") const {
        return std::move(*UdpTransport{from}.Connect("127.0.0.1", server->Port()));
    }

    /// Polls these links until `done` holds, or for `seconds`; false in that case.
    bool PollUntil(std::initializer_list<Link*> links, float seconds, const std::function<bool()>& done) {
        // The condition is looked at before the clock and before any polling, so one that already
        // holds returns true at once.
        for (const auto end = Clock::now() + std::chrono::duration<float>{seconds}; !done();) {
            if (Clock::now() > end)
                return false;
            for (Link* link : links) {
                // Takes all waiting events before flushing, so that whatever the link has to send
                // in answer leaves in the same round.
                while (const std::optional<LinkEvent> event = link->Poll())
                    heard.push_back({link, event->kind, event->refusal});
                link->Flush();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        return true;
    }

    void PollFor(std::initializer_list<Link*> links, float seconds) {
        // The condition is never met, so the polling goes on for the whole time.
        [[maybe_unused]] const bool never = PollUntil(links, seconds, [] { return false; });
    }

    int Count(const Link& link, LinkEvent::Kind kind) const {
        return static_cast<int>(
            std::ranges::count_if(heard, [&](const Heard& each) { return each.link == &link && each.kind == kind; }));
    }
    /// The last of that kind, if any.
    std::optional<Heard> Last(const Link& link, LinkEvent::Kind kind) const {
        // Searches from the back, since a link may have several events of one kind.
        for (auto each = heard.rbegin(); each != heard.rend(); ++each)
            if (each->link == &link && each->kind == kind)
                return *each;
        return std::nullopt;
    }

    // Declared first, so it exists before the server's link and is destroyed after it.
    TestApp app; // For the log.
    std::unique_ptr<Link> server;
    std::vector<Heard> heard;
};

TEST(UdpTransport, APeerThatFallsSilentIsDroppedAfterTenSeconds) {
    for (const bool serverFallsSilent : {false, true}) {
        SCOPED_TRACE(serverFallsSilent ? "the server falls silent" : "the client falls silent");
        Loopback loopback;
        const std::unique_ptr<Link> client = loopback.Connect();
        Link& server = *loopback.server;
        // Both ends must have reported the connection, which makes 2, before the silence is timed.
        ASSERT_TRUE(loopback.PollUntil({&server, client.get()}, 2, [&] {
            return loopback.Count(server, LinkEvent::Kind::Connected) +
                       loopback.Count(*client, LinkEvent::Kind::Connected) ==
                   2;
        }));

        // The listener is the end that is still polled. The other keeps its socket open but
        // neither answers nor says goodbye, so time alone can end the connection.
        Link& listener = serverFallsSilent ? *client : server;
        const Clock::time_point silentFrom = Clock::now();
        ASSERT_TRUE(loopback.PollUntil({&listener}, Link::silenceSeconds + 5,
                                       [&] { return loopback.Count(listener, LinkEvent::Kind::Disconnected) > 0; }));
        const float waited = std::chrono::duration<float>{Clock::now() - silentFrom}.count();
        // The last answer may come up to a ping before the silence, and the silence is looked for ten times a second.
        EXPECT_NEAR(waited, Link::silenceSeconds, 0.7f);
    }
}

TEST(UdpTransport, AServerRefusesBeyondItsLimitsAndSaysWhyOnceInAWhile) {
    Loopback loopback{3, 2};
    Link& server = *loopback.server;
    std::vector<std::unique_ptr<Link>> clients;
    // Each in turn, so that the order of arrival is known.
    const auto connect = [&](const std::string& from) -> Loopback::Heard {
        // The links are kept in the vector so that earlier clients go on holding their places.
        clients.push_back(loopback.Connect(from));
        Link& client = *clients.back();
        const bool answered = loopback.PollUntil({&server, &client}, 2, [&] {
            const int refused =
                static_cast<int>(std::ranges::count_if(loopback.heard, [&](const Loopback::Heard& each) {
                    return each.link != &server && each.kind == LinkEvent::Kind::Disconnected;
                }));
            // An arrival ends either as a connection at the server or as a disconnection at its
            // client, so the sum reaches the number of clients once the newest is settled. After
            // the third arrival below that is 2 + 1 = 3.
            return loopback.Count(server, LinkEvent::Kind::Connected) + refused == std::ssize(clients);
        });
        EXPECT_TRUE(answered) << from;
        // A client without a disconnection was let in, so it is reported as connected with no
        // refusal.
        return loopback.Last(client, LinkEvent::Kind::Disconnected)
            .value_or(Loopback::Heard{&client, LinkEvent::Kind::Connected, {}});
    };
    const std::vector<std::pair<std::string, LinkEvent::Kind>> arrivals{
        {"127.0.0.1", LinkEvent::Kind::Connected},
        {"127.0.0.1", LinkEvent::Kind::Connected},
        {"127.0.0.1", LinkEvent::Kind::Disconnected}, // The third from one address.
        {"127.0.0.2", LinkEvent::Kind::Connected},
        {"127.0.0.3", LinkEvent::Kind::Disconnected}, // The fourth in all.
    };
    for (const auto& [from, outcome] : arrivals) {
        SCOPED_TRACE(from);
        const Loopback::Heard heard = connect(from);
        EXPECT_EQ(heard.kind, outcome);
        EXPECT_EQ(heard.refusal, outcome == LinkEvent::Kind::Connected ? Refusal::None : Refusal::Full);
    }
    // The report is written at the first refusal, when one address already had its two. The later
    // refusal, with the server full, falls too soon after it to be reported, so the first number
    // stays 0 and the next count stays 1.
    EXPECT_EQ(Log::Count("Turned away: 0 with the server full, 1 from an address that had 2 already (the last from "
                         "127.0.0.1), 0 that did not finish the handshake"),
              1);
    EXPECT_EQ(Log::Count("Turned away"), 1);

    // One that leaves makes room.
    server.Close(PeerId{1});
    // The client just closed is not polled, so its own disconnection does not disturb the sum in
    // connect, which is 4 connections + 2 refusals = 6 clients.
    EXPECT_EQ(connect("127.0.0.3").kind, LinkEvent::Kind::Connected);
    // Counts connections made, not those still open: three from the table and this one.
    EXPECT_EQ(loopback.Count(server, LinkEvent::Kind::Connected), 4);
}

TEST(UdpTransport, AHandshakeThatIsNeverFinishedHoldsItsPlaceOnlyBriefly) {
    Loopback loopback{4, 2};
    Link& server = *loopback.server;
    // Each goes as far as its first packet, and then answers nothing; ENet lets one more through to be refused.
    std::vector<std::unique_ptr<Link>> abandoned;
    for (int i = 0; i < 3; ++i) {
        abandoned.push_back(loopback.Connect());
        // Sends the opening packet. These links are not polled again, so the server's answers get
        // no reply.
        abandoned.back()->Flush();
    }
    // Gives the server time to take in the three attempts, which use up the two places of their
    // address.
    loopback.PollFor({&server}, 0.2f);

    const Clock::time_point start = Clock::now();
    const std::unique_ptr<Link> elsewhere = loopback.Connect("127.0.0.2");
    const std::unique_ptr<Link> alongside = loopback.Connect("127.0.0.1");
    // The unfinished handshakes weigh on their own address alone, so a client from another one
    // gets in within a second.
    EXPECT_TRUE(loopback.PollUntil({&server, elsewhere.get()}, 1,
                                   [&] { return loopback.Count(server, LinkEvent::Kind::Connected) == 1; }));
    const float elsewhereWaited = std::chrono::duration<float>{Clock::now() - start}.count();
    EXPECT_LT(elsewhereWaited, 1);

    // This client shares the address of the abandoned ones and has to wait until their handshakes
    // expire.
    ASSERT_TRUE(loopback.PollUntil({&server, elsewhere.get(), alongside.get()}, Link::handshakeSeconds + 3,
                                   [&] { return loopback.Count(server, LinkEvent::Kind::Connected) == 2; }));
    const float waited = std::chrono::duration<float>{Clock::now() - start}.count();
    // The clock started some 0.2 seconds after the handshakes did, so the wait may fall a little
    // short of the full limit.
    EXPECT_GT(waited, Link::handshakeSeconds - 0.5f);
    // While the places were taken the client was kept waiting and not turned away for good.
    EXPECT_EQ(loopback.Count(*alongside, LinkEvent::Kind::Disconnected), 0);
    EXPECT_EQ(Log::Count("3 that did not finish the handshake"), 1);
}

} // namespace
} // namespace ironhold

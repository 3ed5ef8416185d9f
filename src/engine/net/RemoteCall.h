#pragma once

#include "engine/net/NetworkComponent.h"

#include <tuple>

// A `NetworkComponent` declares each of its calls in one line:
//
//     COMMAND(CmdDowned, Sender::Owner, bool downed);
//     COMMAND(CmdTakeDamage, Sender::Any, int damage, Ref<NetworkIdentity> attacker);
//     CLIENT_CALL(RpcTakeDamage, Audience::AllButOwner, int damage);
//     TARGET_CALL(TargetGaveDamage, int damage);
//
// `CmdDowned(true)` then sends the call, and the class defines what the receiver does as `OnCmdDowned(bool downed)`.
// Calls are reliable and keep their order, also with changes of fields. The body never runs inside the sending, even on
// a host, and its arguments are always copies. A parameter is a value or a const reference, of any type with a wire
// form; a networked object is passed as a `Ref`.

/// From a client, or the server's own, to the server's copy. `NetworkServer::CurrentSender` tells who sent it.
#define COMMAND(name, sender, ...) IRONHOLD_REMOTE_CALL(name, ::ironhold::RouteOf(sender), __VA_ARGS__)
/// From the server to the copies of those who observe the object, itself among them.
#define CLIENT_CALL(name, audience, ...) IRONHOLD_REMOTE_CALL(name, ::ironhold::RouteOf(audience), __VA_ARGS__)
/// From the server to the copy of the connection that owns the object.
#define TARGET_CALL(name, ...) IRONHOLD_REMOTE_CALL(name, ::ironhold::Route::ToOwner, __VA_ARGS__)

#define IRONHOLD_REMOTE_CALL(name, route, ...)                                                                         \
    void On##name(__VA_ARGS__);                                                                                        \
    ::ironhold::RemoteCall<void(__VA_ARGS__)> name {                                                                   \
        this, #name, route, &std::remove_pointer_t<decltype(this)>::On##name                                           \
    }

namespace ironhold {

enum class Sender {
    Owner, // Anybody else's attempt is dropped with a warning.
    Any    // Any connection that observes the object.
};
enum class Audience { All, AllButOwner };

enum class Route : std::uint8_t { FromOwner, FromAny, ToAll, ToAllButOwner, ToOwner };

constexpr Route RouteOf(Sender sender) {
    return sender == Sender::Owner ? Route::FromOwner : Route::FromAny;
}

constexpr Route RouteOf(Audience audience) {
    return audience == Audience::All ? Route::ToAll : Route::ToAllButOwner;
}

class RemoteCallBase {
public:
    RemoteCallBase(const RemoteCallBase&) = delete;

protected:
    RemoteCallBase(NetworkComponent& component, const char* name, Route route);
    virtual ~RemoteCallBase() = default;

    /// A body that lacks only the arguments.
    WireWriter& Begin() const;
    void Send(const WireWriter& body) const { component.SendCall(*this, body); }

    NetworkComponent& component;

private:
    friend class NetworkComponent;

    virtual void Run(WireReader& arguments) const = 0;
    bool IsCommand() const { return route == Route::FromOwner || route == Route::FromAny; }

    const char* name;
    Route route;
    std::uint8_t number; // Among its component's calls.
};

template <class Signature>
class RemoteCall;

template <class... Parameters>
class RemoteCall<void(Parameters...)> final : public RemoteCallBase {
public:
    template <class Self>
    RemoteCall(Self* component, const char* name, Route route, void (Self::*receiver)(Parameters...))
        : RemoteCallBase(*component, name, route), receiver(static_cast<Receiver>(receiver)) {}

    void operator()(const std::remove_cvref_t<Parameters>&... arguments) const {
        WireWriter& body = Begin();
        body.Write(arguments...);
        Send(body);
    }

private:
    using Receiver = void (NetworkComponent::*)(Parameters...);

    void Run(WireReader& reader) const override {
        std::tuple<std::remove_cvref_t<Parameters>...> arguments;
        std::apply([&](auto&... each) { reader.Read(each...); }, arguments);
        if (reader.Finish())
            std::apply([this](auto&... each) { (component.*receiver)(std::move(each)...); }, arguments);
    }

    Receiver receiver;
};

} // namespace ironhold

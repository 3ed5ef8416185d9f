/*
 * Runs the client's side of a connection, either over a link or, when the server is in the same
 * process, on messages taken straight from it. `ReceiveAll` drives it: packets are appended to
 * `inbox`, and `HandleInbox` takes messages from there in order. While a scene load is awaited
 * both stop, and the rest stays where it is. A remote client goes from Connecting through
 * LoadingScene to Connected. Spawned and newly owned objects gather in `arrivals`, and their start
 * hooks run before the next message of another kind or once the inbox has been worked through.
 */
#include "engine/net/NetworkClient.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/Assets.h"

namespace ironhold {

Traffic NetworkClient::GetTraffic() {
    return Get().link ? Get().link->GetTraffic() : Traffic{};
}

// The connection

void NetworkClient::Start(NetworkManager& newManager) {
    manager = newManager;
    local = manager->Role() != NetworkRole::ClientOnly;
    state = manager->Role() == NetworkRole::ServerOnly ? State::ServingOnly : State::Connecting;
    // A host has no link whose `Connected` event would prompt the greeting.
    if (manager->Role() == NetworkRole::Host)
        SayHello();
    if (local)
        return;

    // If no link can be opened the deadline stays at this moment, so a later `ReceiveAll` reports
    // the loss just as for a server that is silent.
    connectDeadline = Time::Now();
    if (auto opened = Transport::Current().Connect(manager->serverAddress, manager->port)) {
        link = std::move(*opened);
        connectDeadline += connectSeconds;
    } else {
        Log::Warning("{}", opened.Error());
    }
}

void NetworkClient::Stop() {
    // What was sent just before leaving still goes out.
    SendAll();
    state = State::Stopped;
    local = hadPlayer = false;
    link.reset();
    server = PeerId::None;
    outbox = {};
    inbox.clear();
    inboxRead = 0;
    if (const std::shared_ptr<SceneLoad> load = std::exchange(awaitedLoad, {}))
        load->held = true;
    handlers.Clear();
    arrivals.clear();
    localPlayer = nullptr;
}

void NetworkClient::SayHello() {
    outbox.Add(MessageKind::Hello, ToWire(protocolVersion));
}

void NetworkClient::FinishConnecting() {
    // The state changes before the hook runs, because `Post` turns a remote client's messages away
    // until then. Ready is queued ahead of whatever the hook sends.
    state = State::Connected;
    outbox.Add(MessageKind::Ready);
    manager->OnClientConnect();
}

void NetworkClient::Lose(std::string_view reason) {
    if (local) {
        Log::Error("The server {}", reason);
    } else if (state != State::Stopped) {
        Log::Warning("Left the server: it {}", reason);
        manager->LoseClient(state == State::Connected);
    }
}

// Traffic

void NetworkClient::Post(MessageKind kind, ByteView body, Channel channel) {
    NetworkClient& client = Get();
    if (client.state == State::Connected || client.local)
        client.outbox.Add(kind, body, channel);
    else
        Log::Warning("A message was sent while the client was not connected");
}

void NetworkClient::SendAll() {
    if (!link)
        return;
    // The server's id is known only after the `Connected` event; until then the outbox keeps its
    // messages.
    if (server != PeerId::None)
        outbox.SendTo(*link, server);
    link->Flush();
}

bool NetworkClient::IsWaiting() {
    // Asking also lets go of a finished load, which is what sets reading going again.
    if (awaitedLoad && awaitedLoad->IsDone())
        awaitedLoad.reset();
    return awaitedLoad != nullptr;
}

void NetworkClient::ReceiveAll() {
    if (local)
        NetworkServer::Get().MoveLocalMessagesTo(inbox);
    // This must come before the inbox is read: messages that waited behind the Welcome fail in any
    // state but Connected.
    if (state == State::LoadingScene && !IsWaiting())
        FinishConnecting();
    HandleInbox();

    // The conditions are tested anew for each event, as handling one may stop the client and reset
    // the link, or begin a load that later packets have to wait for.
    for (int count = 0; link && !IsWaiting() && count < Link::maxEventsPerFrame; ++count) {
        const std::optional<LinkEvent> event = link->Poll();
        if (!event)
            break;
        HandleEvent(*event);
    }
    if (state == State::Connecting && !local && Time::Now() > connectDeadline)
        Lose("did not answer");
}

void NetworkClient::HandleEvent(const LinkEvent& event) {
    switch (event.kind) {
    case LinkEvent::Kind::Connected: server = event.peer; return SayHello();
    case LinkEvent::Kind::Received: return Receive(event.packet);
    case LinkEvent::Kind::Disconnected:
        manager->refusal = event.refusal;
        switch (event.refusal) {
        case Refusal::Full: return Lose("is full");
        case Refusal::Closing: return Lose("is closing");
        case Refusal::None: return Lose("closed the connection or fell silent");
        }
    }
}

void NetworkClient::Receive(ByteView packet) {
    if (!IsActive())
        return;
    NetworkClient& client = Get();
    client.inbox.insert(client.inbox.end(), packet.begin(), packet.end());
    client.HandleInbox();
}

void NetworkClient::HandleInbox() {
    while (inboxRead < inbox.size() && !IsWaiting()) {
        ByteView rest = ByteView{inbox}.subspan(inboxRead);
        Message message = TakeMessage(rest);
        // `TakeMessage` leaves in `rest` what follows the message: with 100 bytes, 40 of them read
        // and a message of 10, `rest` has 50 and the new offset is 50. It is stored before
        // handling, since a handler may stop the client, which sets it to 0.
        inboxRead = inbox.size() - rest.size();
        if (message.body)
            HandleMessage(message);
        // Tested again to catch what the handler rejected as well as what could not be taken
        // apart.
        if (!message.body)
            Lose("sent a malformed or unknown message");
    }
    if (inboxRead == inbox.size()) {
        inbox.clear();
        inboxRead = 0;
    }
    StartArrivals();
}

// Messages

void NetworkClient::HandleMessage(Message& message) {
    if (message.kind == MessageKind::Welcome)
        return HandleWelcome(message.body);
    // A local client is let through in any state, as that of a server without a player never
    // becomes Connected.
    if (state != State::Connected && !local)
        return message.body.Fail();
    if (message.kind == MessageKind::Spawn)
        return HandleSpawn(message.body);
    if (message.kind == MessageKind::Ownership)
        return HandleOwnership(message.body);

    // Spawns and ownership changes returned above, so a run of them is complete before the first
    // hook, and the hooks have run before a message acts on those objects.
    StartArrivals();
    if (state == State::Stopped)
        return;
    switch (message.kind) {
    case MessageKind::Game: return handlers.Dispatch(message.body);
    case MessageKind::Scene: return HandleScene(message.body);
    case MessageKind::Despawn:
    case MessageKind::Changes:
    case MessageKind::Call:
    case MessageKind::Motion:
    case MessageKind::Animation:
    case MessageKind::Trigger: return HandleObjectMessage(message);
    default: return message.body.Fail();
    }
}

void NetworkClient::HandleWelcome(WireReader& body) {
    // A second Welcome fails here, as the state has moved on.
    if (state != State::Connecting || !body.Finish())
        return body.Fail();
    state = State::LoadingScene;
    if (!local)
        awaitedLoad = manager->LoadOnlineScene();
    if (!awaitedLoad)
        FinishConnecting();
}

void NetworkClient::HandleScene(WireReader& body) {
    const auto message = body.Read<SceneMessage>();
    if (!body.Finish() || !Catalogue::Get().HasScene(message.sceneName))
        return body.Fail();
    if (local)
        return;
    if (!manager->AcceptsScene(message))
        return body.Fail();
    // The hook below runs while the load is still under way; the messages that follow wait for its
    // end.
    if (!message.customHandling)
        awaitedLoad = SceneLoader::LoadAsync(message.sceneName, message.mode);
    manager->OnClientChangeScene(message);
}

void NetworkClient::HandleSpawn(WireReader& body) {
    const NetId id = ReadId(body);
    // The server's own object is already here, so only its hooks are left to run.
    if (local) {
        arrivals.emplace_back(NetworkIdentity::Find(id));
        return;
    }

    bool owned = false;
    bool player = false;
    std::string key;
    Vec3 position;
    Quat rotation;
    body.Read(owned, player, key, position, rotation);
    if (!body || id == NetId::None || NetworkIdentity::Find(id) || NetworkIdentity::SpawnedCount() >= maxObjects)
        return body.Fail();
    // `hadPlayer` is set by the first player of its own and cleared only by `Stop`, so a second
    // one fails even after the first is gone.
    if (!manager->AcceptsObject(key, {owned, player}) || (owned && player && std::exchange(hadPlayer, true)))
        return body.Fail();
    Object* object = Assets::CreateNow(key, {.position = position, .rotation = rotation});
    NetworkIdentity* identity = object ? object->Get<NetworkIdentity>() : nullptr;
    if (!identity) {
        if (object)
            object->DestroyNow();
        return body.Fail();
    }

    identity->owned = owned;
    identity->player = player;
    identity->Register(id);
    // The message has a flag for each component, which must be read even where the component is
    // gone, or the later flags would be taken for the wrong ones.
    for (const Ref<NetworkComponent>& component : identity->components)
        if (body.Read<bool>() && component)
            component->ReadState(body);
    if (body.Finish())
        arrivals.emplace_back(identity);
}

void NetworkClient::HandleOwnership(WireReader& body) {
    NetworkIdentity* identity = NetworkIdentity::Find(ReadId(body));
    // An unknown object is no error, since this copy may have been destroyed here already.
    if (!body.Finish() || !identity)
        return;
    // A player is its owner's from the start.
    if (!local && !identity->owned &&
        (identity->player || !manager->AcceptsObject(identity->GetObject().TemplateKey(), {.owned = true})))
        return body.Fail();
    identity->owned = true;
    // Listed again, even if it arrived before, so that its hooks are run with ownership in place.
    arrivals.emplace_back(identity);
}

void NetworkClient::HandleObjectMessage(Message& message) {
    // This copy may have destroyed itself, and a sample may overtake its object.
    NetworkIdentity* identity = NetworkIdentity::Find(ReadId(message.body));
    if (!identity)
        return;
    if (message.kind == MessageKind::Despawn) {
        // Unregistered first, so that later messages with this id no longer find the object.
        identity->Unregister();
        identity->GetObject().Destroy();
    } else if (message.kind != MessageKind::Changes) {
        identity->Receive(message, Channel::Reliable, nullptr);
    } else if (NetworkComponent* component = identity->ReadComponent(message.body)) {
        component->ReadChanges(message.body);
        message.body.Finish();
    }
}

void NetworkClient::StartArrivals() {
    // A hook may stop the client, which empties the list.
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        if (NetworkIdentity* identity = arrivals[i].Get())
            identity->RunStartHooks();
    arrivals.clear();
}

} // namespace ironhold

// The seeds of the network fuzzers: raids in which a player goes through everything that crosses the wire.

#include "ai/Raider.h"
#include "characters/explosives/Explosive.h"
#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "colony/ColonyData.h"
#include "fuzz/Conversation.h"
#include "items/inventory/InventoryManager.h"
#include "raid/loot/LootNetwork.h"

namespace ironhold::Conversation {
namespace {

/// Notes down what one side of a client's link says.
class Tap final : public Link {
public:
    // Takes over the real link but only refers to `record`, which has to outlive the tap. It
    // belongs to the TappedTransport that made the tap.
    Tap(std::unique_ptr<Link> link, Side side, Bytes& record) : link(std::move(link)), side(side), record(record) {}

    std::optional<LinkEvent> Poll() override {
        // What the client receives is what the server said, so the server's side is noted here and
        // the client's in `Send`. The event itself goes on unchanged.
        const std::optional<LinkEvent> event = link->Poll();
        if (event && side == Side::Server)
            record.insert(record.end(), event->packet.begin(), event->packet.end());
        return event;
    }
    void Send(PeerId peer, Channel channel, ByteView packet) override {
        if (side == Side::Client)
            record.insert(record.end(), packet.begin(), packet.end());
        link->Send(peer, channel, packet);
    }
    /// Once in each frame.
    void Flush() override { record.push_back(0); }
    void Close(PeerId peer) override { link->Close(peer); }
    void Refuse(PeerId peer, Refusal why) override { link->Refuse(peer, why); }
    Traffic GetTraffic() const override { return link->GetTraffic(); }
    std::uint16_t Port() const override { return link->Port(); }

private:
    std::unique_ptr<Link> link;
    Side side;
    // Packets are joined with no length, peer or channel between them. Packets {7, 8} and {9} in
    // one frame and none in the next become 7 8 9 0 0, the zeros being from `Flush`.
    Bytes& record;
};

struct TappedTransport final : Transport {
    Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                         int maxPeersPerAddress) override {
        return network->Listen(address, port, maxPeers, maxPeersPerAddress);
    }
    Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) override {
        return {std::make_unique<Tap>(std::move(*network->Connect(address, port)), side, record)};
    }

    std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    Side side{};
    Bytes record;
};

/// What the player does, one act every few frames.
using Script = std::vector<std::function<void(Player&)>>;
constexpr int framesPerAct = 3;
constexpr int fatalDamage = 1000;

const ExplosiveData grenade{1, "Grenade"};
const ExplosiveData nailBomb{2, "NailBomb"};
const ExplosiveData pipeBomb{3, "PipeBomb", ExplosiveType::Planted};
const ConsumableData medKit{4, "MedKit", ConsumableType::MedKit, 50};
const ArmorData armor{5, "HeavyArmor"};

GunData LoadedGun(const std::string& name, AmmoType ammoType) {
    constexpr int rounds = 6;
    return {GetCraftingId(), name, Magazine::Create(ammoType, rounds, rounds), 1, 1};
}

// Needs the InventoryManager of a signed-in game, and a raider loadout with at least one gun. The
// two guns set here and the spare magazine get the ammo type of that first gun, so that the spare
// fits them.
Loadout FullLoadout() {
    Loadout loadout = InventoryManager::Instance()->BuildRaiderLoadout();
    const AmmoType ammoType = loadout.Guns().front().magazine->ammoType;
    loadout.gunDataRightShoulder = LoadedGun("AK47", ammoType);
    loadout.gunDataRightHip = LoadedGun("M1911", ammoType);
    loadout.armorData = armor;
    loadout.explosives = {grenade, pipeBomb, nailBomb};
    loadout.consumables = {medKit, medKit};
    loadout.magazines = {LoadedGun("", ammoType).magazine};
    return loadout;
}

/// The server holds each hit to what the player's guns can do, so it takes a few.
void Hurt(Human& victim, Player& player, int damage, DamageType type) {
    constexpr int hits = 6;
    // Each round pairs the victim's report of the damage with the player's claim to it. With
    // `fatalDamage` that asks for 6 x 1000 = 6000 in all, of which the server may grant less.
    for (int hit = 0; hit < hits; ++hit) {
        victim.CmdTakeDamage(damage, victim.Position(), type, player.Identity());
        player.CmdGaveDamage(damage);
    }
}

void PickUpEverything(Player& player) {
    for (Item* item : World::FindAll<Item>())
        player.PickupItem(item);
}

void LootEverything(Player&) {
    // Needs at least one LootNetwork in the world. If there is just one, it is both first and last
    // and gets the whole round twice.
    for (LootNetwork* loot : {World::FindAll<LootNetwork>().front(), World::FindAll<LootNetwork>().back()}) {
        loot->ClearWeaponResources();
        loot->ClearColonyResources();
        loot->ClearMagazines();
        loot->ClearConsumable();
        loot->ClearExplosive();
        loot->StopLoot();
    }
}

void Wait(Player&) {}

// An act can be a lambda, a free function or a member of Player, as std::function calls all three
// with the player. A magazine is sent between the two calls of `UpdateFire`, so that the second
// follows a change.
const Script shooting{
    [](Player& player) {
        player.UpdateMovement({0.5f, 1});
    },
    &Player::UpdateEquipActiveItem,
    [](Player& player) { player.CmdSetTarget(World::Find<Raider>()); },
    Wait,
    &Player::UpdateFire,
    [](Player& player) { player.CmdUpdateGunMagazine(FullLoadout().magazines.front(), player.activeHolster); },
    &Player::UpdateFire,
    [](Player& player) { player.UpdateSwitchEquippedItem(3); },
    &Player::UpdateSpecial,
    [](Player& player) { player.CmdSetStealthActive(true); },
};

const Script throwing{
    [](Player& player) {
        for (std::size_t i = 0; i < player.explosives.size(); ++i)
            player.CmdThrowExplosive({});
    },
    [](Player& player) {
        // The armor has to be dropped an act before `CmdPickupArmor`, which takes the last Armor
        // in the world and needs there to be one. The frames between the acts give it time to
        // appear.
        player.CmdDropArmor(armor);
        player.CmdDropExplosive(pipeBomb);
        player.CmdDropConsumable(medKit);
        player.CmdAddExplosive(grenade);
        player.CmdAddConsumable(medKit);
        player.CmdUseConsumable();
    },
    [](Player& player) { player.CmdPickupArmor(World::FindAll<Armor>().back()->GetObject()); },
    PickUpEverything,
    LootEverything,
};

const Script killing{
    [](Player& player) {
        player.CmdSetInvincibility(true);
        for (AIHuman* victim : World::FindAll<AIHuman>())
            Hurt(*victim, player, fatalDamage, DamageType::Explosion);
    },
    // What the server must refuse: credit for the partner, and a hit in the partner's name.
    [](Player& player) {
        for (Player* partner : World::FindAll<Player>()) {
            if (partner == &player)
                continue;
            partner->CmdGaveDamage(fatalDamage);
            partner->CmdTakeDamage(fatalDamage, partner->Position(), DamageType::Bullet, partner->Identity());
        }
    },
    [](Player&) {
        // The four waits after this give 4 x 3 = 12 more frames for the deaths to run their course
        // before the pickups and the looting.
        for (AIHuman* victim : World::FindAll<AIHuman>())
            victim->Execute();
    },
    Wait,
    Wait,
    Wait,
    Wait,
    PickUpEverything,
    LootEverything,
};

// `CmdRevived` follows `CmdDeath`, and `Execute` on the player comes last, because `RecordRaid`
// demands a local player and a raider before every act.
const Script dying{
    [](Player& player) { player.CmdSetEquippedHolster(Holsters::RightHip); },
    [](Player& player) {
        player.CmdDeath({100, 100, FullLoadout().magazines, {&medKit, 1}, {&grenade, 1}});
    },
    [](Player& player) { player.CmdRevived(); },
    Wait,
    Wait,
    LootEverything,
    PickUpEverything,
    [](Player& player) { player.CmdDowned(true); },
    &Player::Execute,
};

Bytes RecordRaid(const Script& script, Side side) {
    constexpr int longestStart = 50;
    constexpr int settlingFrames = 6;
    // Declared before the games, so that it is destroyed after them and the record is there as
    // long as a tap may write to it.
    const auto transport = std::make_shared<TappedTransport>();
    transport->side = side;

    FuzzedGame server;
    Serve(server, transport->network);
    // The server fuzzer's partner joins first, so that the objects of the raid are numbered as they are there.
    Bystander bystander{transport->network, server};
    FuzzedGame client;
    client.SignIn();
    // Comes after `SignIn`, which has loaded the save by the time it returns and so can't
    // overwrite this, and before `SetOut` begins the raid.
    InventoryManager::Instance()->SetLoadout(FullLoadout());
    ColonyData::Live().companionColonist = std::make_shared<ColonistData>("Punk_Female", "Rue");
    SetOut(transport);

    const auto step = [&](int frames) {
        while (frames-- > 0) {
            transport->network->Advance(frameSeconds);
            server.Step(frameSeconds);
            bystander.Step(frameSeconds);
            client.Step(frameSeconds);
        }
    };
    // Goes frame by frame until a raider appears, for at most 50 frames. If none has come,
    // `Require` below stops the run before the first act.
    for (int frame = 0; frame < longestStart && !World::Find<Raider>(); ++frame)
        step(1);
    step(settlingFrames);
    for (const auto& act : script) {
        Require(Player::Local() && World::Find<Raider>(), "the recorded raid is under way");
        act(*Player::Local());
        step(framesPerAct);
    }
    // The copy is made before the games are torn down, so whatever they say on leaving is not in
    // it.
    return transport->record;
}

} // namespace

std::vector<Bytes> Record(Side side) {
    std::vector<Bytes> records;
    for (const Script* script : {&shooting, &throwing, &killing, &dying})
        records.push_back(RecordRaid(*script, side));
    return records;
}

} // namespace ironhold::Conversation

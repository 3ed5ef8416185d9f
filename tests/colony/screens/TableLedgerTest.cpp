// Taps at random through both table screens, and accounts for everything that the player owns after each tap.

#include "colony/ColonyManager.h"
#include "colony/screens/ColonyUI.h"
#include "engine/base/Random.h"
#include "items/progression/XPManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/tables/Table.h"
#include "support/Armory.h"
#include "support/GameApp.h"

#include <map>
#include <numeric>

namespace ironhold {
namespace {

/// What the player owns, each thing at the price that was paid for it.
struct Ledger {
    struct Entry {
        int price = 0;
        /// Of an item that lies in the armory, and so can be scrapped.
        std::optional<int> refund;
        /// Of a spare magazine in the player's pouch.
        std::optional<AmmoType> pouch;
    };

    Ledger() {
        balance = InventoryManager::WeaponResources() + InventoryManager::ColonyResources();
        AddArmory<GunData, ArmorData, ExplosiveData, ConsumableData>();
        for (const auto& kind : inventory->GetInventoryGuns())
            for (const SharedMagazine& magazine : kind->magazines)
                Add(magazine);
        Add(inventory->GetLoadout());
        // Runs after Add has entered these ids with their prices; marking them first would make
        // Enter report them as duplicates.
        for (const SharedMagazine& magazine : inventory->GetLoadout().magazines)
            things[magazine->id].pouch = magazine->ammoType;
        for (int i = 0; i < ColonyManager::GetColonistCount(); ++i) {
            const SharedColonist colonist = ColonyManager::GetColonistAtIndex(i);
            Add(colonist->loadout);
            healingDue += ColonyManager::GetColonistHealAmount(*colonist);
        }
    }

    // Counts healing still due as a debt, so that paying for it changes nothing: a balance of 1000
    // with 60 due is worth 940, and so is the 940 left after the heal.
    int Worth() const {
        int worth = balance - healingDue;
        for (const auto& [id, entry] : things)
            worth += entry.price;
        return worth;
    }

    // The reference stays valid while more entries are added, since std::map does not move its
    // elements. Add relies on this when it enters a gun's magazine before it sets the gun's
    // refund.
    Entry& Enter(int id, int price) {
        EXPECT_FALSE(things.contains(id)) << "one thing is in two places";
        return things[id] = {price};
    }

    void Add(const SharedMagazine& magazine) {
        if (!magazine->IsValid())
            return;
        const GunKind& kind = *inventory->GetInventoryGunByAmmoType(magazine->ammoType);
        // An empty magazine is priced at its capacity in rounds, and each round in it adds one
        // more. At 2 a round, 9 rounds in a magazine for 30 come to (30 + 9) * 2 = 78.
        Enter(magazine->id, (magazine->capacity + magazine->ammoCount) * kind.gunUpgrades->ammoCraftCost);
    }

    template <class T>
    void Add(const T& item, bool inArmory = false) {
        const auto* kind = inventory->FindKind<T>(item.prefabName);
        if (!kind)
            return;
        Entry& entry = Enter(item.id, kind->GetCraftCost());
        int refund = kind->GetScrapAmount();
        // Only guns have upgrade tiers, a loaded magazine and a refund worked out from the single
        // item, so this part is compiled for them alone.
        if constexpr (std::same_as<T, GunData>) {
            const InventoryGunUpgrades& prices = *kind->gunUpgrades;
            // Sums the tiers already bought: costs of {100, 200, 400} at tier 2 give 300. The tier
            // must not exceed the number of costs.
            const auto paid = [](const std::vector<int>& costs, int tier) {
                return std::accumulate(costs.begin(), costs.begin() + tier, 0);
            };
            entry.price += paid(prices.stockTierUpgradeWeaponCost, item.stockTier) +
                           paid(prices.sightTierUpgradeWeaponCost, item.sightTier);
            refund = kind->GetScrapWeaponResources(item);
            Add(item.magazine);
            loadedIn[item.magazine->id] = item.id;
        }
        if (inArmory)
            entry.refund = refund;
    }

    void Add(const Loadout& loadout) {
        const auto addAll = [this](const auto& list) {
            for (const auto& each : list)
                Add(each);
        };
        addAll(loadout.Guns());
        Add(loadout.armorData);
        addAll(loadout.explosives);
        addAll(loadout.consumables);
        addAll(loadout.magazines);
    }

    template <class... T>
    void AddArmory() {
        (std::ranges::for_each(inventory->GetArmory<T>(), [this](const T& item) { Add(item, true); }), ...);
    }

    InventoryManager* inventory = InventoryManager::Instance();
    int balance = 0;
    int healingDue = 0;
    std::map<int, Entry> things;
    /// The gun of each loaded magazine.
    std::map<int, int> loadedIn;
};

/// Worth is lost in two ways only: by scrapping, and with spare magazines that return to a full pool.
void ExpectBalanced(const Ledger& before, const Ledger& after) {
    // Buying needs no term of its own, because the balance falls by the same price at which the
    // new thing enters the ledger.
    int expected = before.Worth();
    for (const auto& [id, entry] : before.things) {
        if (after.things.contains(id))
            continue;
        // The price is lost and the refund goes to the balance: a price of 500 with a refund of
        // 200 lowers worth by 300. Without a refund the whole price is lost.
        expected += entry.refund.value_or(0) - entry.price;
        // Scrapping a gun takes the magazine loaded in it along, so such a magazine may go only if
        // its gun went too.
        const bool wentWithItsGun = before.loadedIn.contains(id) && !after.things.contains(before.loadedIn.at(id));
        // Asks the live inventory and not a snapshot, so the check has to run before anything else
        // changes the armory.
        const bool overflowed = entry.pouch && !after.inventory->HasOpenSlotForMagazineInArmory(*entry.pouch);
        EXPECT_TRUE(entry.refund || wentWithItsGun || overflowed) << "something vanished";
    }
    EXPECT_EQ(after.Worth(), expected);
}

/// A control of `screen` other than those that close it, buy with money or recruit.
Control& RandomControl(const TableUI& screen) {
    const auto* colony = dynamic_cast<const ColonyUI*>(&screen);
    std::vector<Control*> controls = screen.GetObject().GetAllInChildren<Control>();
    // Recruiting would spend resources on a colonist, for whom the ledger has no entry.
    std::erase_if(controls, [&](const Control* control) {
        return !control->IsUsable() || control == screen.finishButton.Get() ||
               control == screen.openStoreButton.Get() ||
               (colony && control == colony->recruitButton->craftButton.Get());
    });
    return *Random::Pick(controls);
}

TEST(TableLedger, RandomTapsNeitherMakeNorLoseAnything) {
    constexpr int visits = 8;
    constexpr int tapsPerVisit = 250;
    GameApp app;
    XPManager::Instance()->xpData.totalXP = XPManager::GetXPAmountForLevel(20);
    for (const int health : {10, 40})
        ColonyManager::AddColonist()->health = health;
    for (const char* gun : {"M1911", "M1911", "AK47", "Shotgun"}) {
        Stock<GunData>(gun);
        for (const int rounds : {1, 2, 3})
            StockMagazine(gun, rounds);
    }
    Stock<ArmorData>("LightArmor");
    Stock<ExplosiveData>("Grenade");
    Stock<ConsumableData>("Bandage");

    int changes = 0;
    for (int visit = 0; visit < visits; ++visit) {
        // Added between taps, outside any pair of ledgers, so it does not count as a gain.
        InventoryManager::AddWeaponResources(6000);
        InventoryManager::AddColonyResources(1500);
        TableUI& screen =
            *Assets::CreateNow(visit % 2 == 0 ? CraftingUI::templateKey : ColonyTable::screenKey)->Get<TableUI>();
        screen.Init({}, {});
        app.StepFrames(framesToLoad);
        for (int tap = 0; tap < tapsPerVisit && !HasFailure(); ++tap) {
            const Ledger before;
            const Control& control = RandomControl(screen);
            SCOPED_TRACE(fmt::format("visit {}, tap {} on {}", visit, tap, control.GetObject().name));
            // Waits a random few frames, so taps arrive at varying moments after the last one. The
            // ledgers are compared even when a tap is refused.
            if (TryTap(app, control))
                app.StepFrames(Random::Range(0, 3));
            const Ledger after;
            ExpectBalanced(before, after);
            changes += after.balance != before.balance;
        }
        screen.GetObject().DestroyNow();
    }
    // Ledgers also balance when nothing happens, so more than 30 of the 2000 taps must have moved
    // the balance.
    EXPECT_GT(changes, 30) << "the taps hardly reached anything";
}

} // namespace
} // namespace ironhold

#pragma once

#include "items/records/ItemEnums.h"

#include <memory>
#include <vector>

namespace ironhold {

/// A random identifier for a new item or magazine. 0 stands for no item.
int GetCraftingId();

class JsonReader;
struct Magazine;

/// Magazines are shared and changed in place: a shot through one holder is seen by all. Null is an absent magazine.
using SharedMagazine = std::shared_ptr<Magazine>;
using Magazines = std::vector<SharedMagazine>;

struct Magazine {
    int id = 0;
    AmmoType ammoType = AmmoType::None;
    int capacity = 0;
    int ammoCount = 0;
    FIELDS(id, ammoType, capacity, ammoCount)

    /// A new magazine with an identifier of its own, holding no more than fits.
    static SharedMagazine Create(AmmoType ammoType, int capacity, int ammoCount);
    /// The same from the contents of `other`, which it therefore does not equal.
    static SharedMagazine Create(const Magazine& other);
    /// A new invalid magazine, as a gun holds when it has none.
    static SharedMagazine CreateEmpty() { return std::make_shared<Magazine>(); }

    bool IsValid() const { return ammoType != AmmoType::None; }
    bool IsFull() const { return ammoCount == capacity; }
    bool HasAmmo() const { return ammoCount > 0; }

    /// Takes one round, if there is one.
    bool ReleaseAmmo();
    /// Takes up to `rounds` and returns how many it took.
    int ReleaseAmmo(int rounds);

    bool operator==(const Magazine&) const = default;
    /// One of an unknown ammunition reads as the empty magazine.
    void ReadJson(const JsonReader& json);

    /// Negative when `a` is the fuller.
    static int Compare(const Magazine& a, const Magazine& b);
    /// Fullest first.
    static void SortMagazines(Magazines& magazines);
};

/// Magazines compare by content, wherever they are held. Two absent ones are equal.
inline bool operator==(const SharedMagazine& a, const SharedMagazine& b) {
    return a && b ? *a == *b : !a && !b;
}

} // namespace ironhold

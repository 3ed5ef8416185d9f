#pragma once

#include "items/records/Magazine.h"

#include <vector>

namespace ironhold {

/// A character's spare magazines. Only the copy that drives the character fills it.
class MagazineStore {
public:
    void Add(SharedMagazine magazine);
    void Clear() { *this = {}; }

    /// Takes out the fullest; an empty magazine when there is none.
    SharedMagazine Take(AmmoType ammoType);
    bool HasAmmo(AmmoType ammoType) const;
    /// Of those that hold cartridges.
    int Count(AmmoType ammoType) const;

    /// By type in the order first stored, and then the spent ones.
    Magazines All() const;
    /// Takes out the loaded magazines of the type that there are most of; on a tie, the type stored first. The list is
    /// handed over whole, not copied.
    Magazines TakeLargestStack();

private:
    struct Stack {
        AmmoType ammoType;
        Magazines magazines; // Fullest first.
    };

    const Stack* Find(AmmoType ammoType) const;
    Stack& FindOrAdd(AmmoType ammoType);

    std::vector<Stack> stacks;
    Magazines emptyMags;
};

} // namespace ironhold

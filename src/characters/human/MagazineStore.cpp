/*
 * Keeps loaded magazines in one stack for each ammunition type and spent ones in a separate list.
 * Add sorts the stack after each insertion, so Take and HasAmmo need only its front. A stack stays
 * in place when it runs out, which is why readers go by Count and not by whether a stack exists.
 */
#include "characters/human/MagazineStore.h"

#include "core/util/Extensions.h"

#include <utility>

namespace ironhold {

void MagazineStore::Add(SharedMagazine magazine) {
    if (!magazine || !magazine->IsValid())
        return;
    if (!magazine->HasAmmo()) {
        emptyMags.push_back(std::move(magazine));
        return;
    }
    // The type is read here, before the move below leaves the pointer null.
    Magazines& magazines = FindOrAdd(magazine->ammoType).magazines;
    magazines.push_back(std::move(magazine));
    Magazine::SortMagazines(magazines);
}

SharedMagazine MagazineStore::Take(AmmoType ammoType) {
    // Counting first keeps a request for an unknown type from adding a stack.
    return Count(ammoType) > 0 ? Extensions::Dequeue(FindOrAdd(ammoType).magazines) : Magazine::CreateEmpty();
}

bool MagazineStore::HasAmmo(AmmoType ammoType) const {
    return Count(ammoType) > 0 && Extensions::Peek(Find(ammoType)->magazines)->HasAmmo();
}

int MagazineStore::Count(AmmoType ammoType) const {
    const Stack* stack = Find(ammoType);
    return stack ? static_cast<int>(stack->magazines.size()) : 0;
}

Magazines MagazineStore::All() const {
    Magazines all;
    for (const Stack& stack : stacks)
        all.insert(all.end(), stack.magazines.begin(), stack.magazines.end());
    all.insert(all.end(), emptyMags.begin(), emptyMags.end());
    return all;
}

Magazines MagazineStore::TakeLargestStack() {
    // Also finds a stack when all have run out, and then an empty list is returned.
    const auto largest =
        std::ranges::max_element(stacks, {}, [](const Stack& stack) { return stack.magazines.size(); });
    return largest == stacks.end() ? Magazines{} : std::exchange(largest->magazines, {});
}

const MagazineStore::Stack* MagazineStore::Find(AmmoType ammoType) const {
    const auto found = std::ranges::find(stacks, ammoType, &Stack::ammoType);
    return found == stacks.end() ? nullptr : &*found;
}

MagazineStore::Stack& MagazineStore::FindOrAdd(AmmoType ammoType) {
    const auto found = std::ranges::find(stacks, ammoType, &Stack::ammoType);
    // Adding a stack can move the others, so a returned reference holds only until the next new
    // type.
    return found == stacks.end() ? stacks.emplace_back(Stack{ammoType}) : *found;
}

} // namespace ironhold

#pragma once

#include "items/records/Magazine.h"

#include <concepts>
#include <string>
#include <variant>

// The records of things that can be crafted, carried, saved and sent. They are values. `prefabName` is the item's kind:
// it finds the kind in the inventory and forms the keys of the item's templates. A record without one is empty.

namespace ironhold {

struct GunData {
    int id = 0;
    std::string prefabName;
    /// Copies of the record share it. It is absent only in a record that was never filled in.
    SharedMagazine magazine;
    int stockTier = 0;
    int sightTier = 0;
    FIELDS(id, prefabName, magazine, stockTier, sightTier)

    static GunData GetEmpty() { return {.magazine = Magazine::CreateEmpty()}; }

    bool IsValid() const { return !prefabName.empty(); }
    const std::string& GetPrefabName() const { return prefabName; }
    bool operator==(const GunData&) const = default;
};

struct ArmorData {
    int id = 0;
    std::string prefabName;
    FIELDS(id, prefabName)

    bool IsValid() const { return !prefabName.empty(); }
    const std::string& GetPrefabName() const { return prefabName; }
    bool operator==(const ArmorData&) const = default;
};

struct ConsumableData {
    int id = 0;
    std::string prefabName;
    ConsumableType consumableType = ConsumableType::Bandage;
    int healAmount = 0;
    FIELDS(id, prefabName, consumableType, healAmount)

    bool IsValid() const { return !prefabName.empty(); }
    const std::string& GetPrefabName() const { return prefabName; }
    bool operator==(const ConsumableData&) const = default;
    void ReadJson(const JsonReader& json);
};

struct ExplosiveData {
    int id = 0;
    std::string prefabName;
    ExplosiveType explosiveType = ExplosiveType::Throwable;
    FIELDS(id, prefabName, explosiveType)

    bool IsValid() const { return !prefabName.empty(); }
    const std::string& GetPrefabName() const { return prefabName; }
    bool operator==(const ExplosiveData&) const = default;
    void ReadJson(const JsonReader& json);
};

/// Any one of the four records.
struct IHasPrefabName {
    template <class Data>
        requires requires(Data data) { data.prefabName; }
    IHasPrefabName(Data data) : record(std::move(data)) {}

    const std::string& GetPrefabName() const {
        return std::visit([](const auto& data) -> const std::string& { return data.prefabName; }, record);
    }

    /// Null when the record is of another type.
    template <class Data>
    const Data* As() const {
        return std::get_if<Data>(&record);
    }

    std::variant<GunData, ArmorData, ConsumableData, ExplosiveData> record;
};

/// The catalogue keys of an item's three templates.
namespace ItemKeys {

/// As a character carries it.
inline std::string Carried(const std::string& prefabName) {
    return "Prefabs/" + prefabName;
}

constexpr const char* networkedFolder = "Prefabs/Network/";

/// Lying in the world, where every peer sees it.
inline std::string Networked(const std::string& prefabName) {
    return networkedFolder + prefabName + "_Network";
}

/// Posed for its picture.
inline std::string Picture(const std::string& prefabName) {
    return "Prefabs/UI/" + prefabName + "_UI";
}

} // namespace ItemKeys
} // namespace ironhold

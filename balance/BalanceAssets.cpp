/*
 * Reads the balance documents from JSON files and holds one process-wide object per asset type. A
 * Shared call goes through SharedAsset, which fills the type's slot with LoadShipped on first use
 * and then keeps returning the same object. The reset hook only lowers the loaded flags, so the
 * next Shared call reads the file again, while ReloadShipped assigns fresh values at once. Either
 * way, lists written into an asset since its last load are lost.
 */
#include "balance/BalanceAssets.h"

#include "balance/AiConfigSO.h"
#include "balance/ArmiesConfigSO.h"
#include "balance/AssetsFolder.h"
#include "balance/BoostConfigSO.h"
#include "balance/CardConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/files/RegularFile.h"
#include "engine/json/Serializer.h"

namespace {

// Each failure handled here ends in a default T, so the caller gets a usable object and learns of
// the trouble only from the log.
template <class T>
T LoadShipped() {
    const std::filesystem::path file = BalanceAssets::ShippedFile(T::assetName);
    const engine::files::FileRead read = engine::files::ReadRegularFile(file.string());
    if (read.outcome != engine::files::FileRead::Outcome::Read) {
        engine::Debug::LogError("[BalanceAssets] " + (read.error.empty() ? file.string() + " not found" : read.error) + "; " +
                                T::assetName + " is empty");
        return T{};
    }
    try {
        return engine::json::FromJson<T>(read.bytes);
    } catch (const engine::json::JsonError& e) {
        engine::Debug::LogError("[BalanceAssets] " + file.string() + " skipped: " + e.what());
        return T{};
    }
}

// Each asset reads its file on first use, and again on first use after a reset, as a new
// program would; the object itself stays, so references taken before a reset stay valid.
template <class T>
struct Shipped {
    T asset;
    // Also true after a failed read, so a missing file is tried and logged once, not at every
    // Shared call.
    bool loaded = false;
};

// One slot per T, built at the first call, so static initialisers elsewhere can use it whatever
// their order.
template <class T>
Shipped<T>& SlotOf() {
    static Shipped<T> slot;
    return slot;
}

template <class T>
T& SharedAsset() {
    Shipped<T>& slot = SlotOf<T>();
    if (!slot.loaded) {
        // The assignment keeps the asset's address but replaces its lists, so pointers to single
        // records do not outlive it.
        slot.asset = LoadShipped<T>();
        slot.loaded = true;
    }
    return slot.asset;
}

template <class... T>
void Unload() {
    ((SlotOf<T>().loaded = false), ...);
}

const engine::StaticReset resetBalance("BalanceAssets", [] {
    // A new asset type has to be added here and in ReloadShipped, or it keeps its old values
    // through both.
    Unload<MissionListSO, AiConfigSO, MapConfigSO, EventsConfigSO, UpgradeConfigSO, BoostConfigSO, ArmiesConfigSO,
           CardConfigSO, ChestConfigSO>();
});

}  // namespace

// "AiConfigSO" becomes balance/AiConfigSO.json under the assets folder.
std::filesystem::path BalanceAssets::ShippedFile(const std::string& assetName) {
    return AssetsFolder() / "balance" / (assetName + ".json");
}

// Calling Shared on the left also marks the slot as loaded, so a later first use does not read the
// file again.
void BalanceAssets::ReloadShipped() {
    MissionListSO::Shared() = LoadShipped<MissionListSO>();
    AiConfigSO::Shared() = LoadShipped<AiConfigSO>();
    MapConfigSO::Shared() = LoadShipped<MapConfigSO>();
    EventsConfigSO::Shared() = LoadShipped<EventsConfigSO>();
    UpgradeConfigSO::Shared() = LoadShipped<UpgradeConfigSO>();
    BoostConfigSO::Shared() = LoadShipped<BoostConfigSO>();
    ArmiesConfigSO::Shared() = LoadShipped<ArmiesConfigSO>();
    CardConfigSO::Shared() = LoadShipped<CardConfigSO>();
    ChestConfigSO::Shared() = LoadShipped<ChestConfigSO>();
}

// These are the only ways into the slots from outside, since the templates above are local to this
// file.
MissionListSO& MissionListSO::Shared() { return SharedAsset<MissionListSO>(); }
AiConfigSO& AiConfigSO::Shared() { return SharedAsset<AiConfigSO>(); }
MapConfigSO& MapConfigSO::Shared() { return SharedAsset<MapConfigSO>(); }
EventsConfigSO& EventsConfigSO::Shared() { return SharedAsset<EventsConfigSO>(); }
UpgradeConfigSO& UpgradeConfigSO::Shared() { return SharedAsset<UpgradeConfigSO>(); }
BoostConfigSO& BoostConfigSO::Shared() { return SharedAsset<BoostConfigSO>(); }
ArmiesConfigSO& ArmiesConfigSO::Shared() { return SharedAsset<ArmiesConfigSO>(); }
CardConfigSO& CardConfigSO::Shared() { return SharedAsset<CardConfigSO>(); }
ChestConfigSO& ChestConfigSO::Shared() { return SharedAsset<ChestConfigSO>(); }

#pragma once
// A data asset: a process-wide record with a name (the player data, the settings, the balance
// lists), created at start, reachable from every scene and never destroyed with a scene. The
// save files are named after the asset, and its JSON form (the engine's field serializer) is
// what they hold. engine/json's JsonDataAsset<T> implements the JSON side from T's fields.

#include <string>
#include <string_view>

namespace engine {

class DataAsset {
public:
    explicit DataAsset(std::string name) : name_(std::move(name)) {}
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;

    const std::string& name() const { return name_; }

    // One compact JSON object of the asset's serialized fields, in declaration order.
    virtual std::string ToJson() const = 0;
    // Members present overwrite fields; absent ones keep their values. Raises on bad JSON.
    virtual void FromJsonOverwrite(std::string_view json) = 0;
    // Runs right after the asset was read back from a save file.
    virtual void OnLoadedFromSave() {}
    // Why the values just read cannot be this asset's (a balance below zero, say), or empty
    // when they can. A save whose values fail here is refused like a damaged one.
    virtual std::string OutOfRange() const { return {}; }

private:
    std::string name_;
};

}  // namespace engine

#pragma once
// The shape of the nine balance documents and of a map file, as the game's reader fills its
// records: which members a record has and what each holds. Enumerations list their names and
// values, since a document may give either.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace balancecheck {

struct EnumSpec {
    std::string what;  // "target kind", as a fault names it
    std::vector<std::pair<std::string, int32_t>> values;
    // The value of a name or number; false when the enumeration has no such member.
    bool Find(const std::string& name, int32_t& value) const;
    bool Has(int32_t value) const;
    std::string NameOf(int32_t value) const;  // the name, or the number when unknown
};

struct RecordSpec;

struct TypeSpec {
    enum class Kind { Int, Float, Bool, Text, Enum, Record, List };
    Kind kind = Kind::Int;
    const EnumSpec* enumeration = nullptr;  // Enum
    const RecordSpec* record = nullptr;     // Record, or the entries of a List of records
    std::shared_ptr<const TypeSpec> entry;  // List
};

struct FieldSpec {
    std::string name;
    TypeSpec type;
    bool optional = false;  // the reader's default is a value the game means
};

struct RecordSpec {
    std::vector<FieldSpec> fields;
    const FieldSpec* Field(const std::string& name) const;
};

const EnumSpec& ResourceKinds();  // EFactoryType
const EnumSpec& TargetKinds();    // MissionType
const EnumSpec& ArmyKinds();      // ArmiesType
const EnumSpec& ChestTypes();     // ChestType
const EnumSpec& BoostTypes();     // EBoostType

// The document of each balance asset, by asset name ("MissionListSO"); none for another name.
const RecordSpec* DocumentSpec(const std::string& assetName);
const RecordSpec& MapSpec();

// The nine assets in loading order, with the remote key of each.
const std::vector<std::pair<std::string, std::string>>& AssetsAndKeys();

}  // namespace balancecheck

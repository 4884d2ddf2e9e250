#pragma once
// The JSON side of a data asset from the fields the derived record declares:
//
//   class SettingsSO : public engine::json::JsonDataAsset<SettingsSO> {
//   public:
//       SettingsSO() : JsonDataAsset("SettingsSO") {}
//       bool music = false;
//       REALMS_KEYED_FRIEND_FIELDS(SettingsSO, (music, "music"));
//   };

#include "engine/core/DataAsset.h"
#include "engine/json/Serializer.h"

namespace engine::json {

template <class Derived>
class JsonDataAsset : public DataAsset {
public:
    using DataAsset::DataAsset;
    std::string ToJson() const override { return json::ToJson(static_cast<const Derived&>(*this)); }
    void FromJsonOverwrite(std::string_view text) override { json::FromJsonOverwrite(text, static_cast<Derived&>(*this)); }
};

}  // namespace engine::json

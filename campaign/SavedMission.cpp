/*
 * Converts a mission record to JSON text and back, using the keyed field lists declared beside the
 * structs.
 */
#include "campaign/SavedMission.h"

#include "engine/json/Serializer.h"

std::string SavedMission::ToJson() const { return engine::json::ToJson(*this); }

SavedMission SavedMission::FromJson(const std::string& text) { return engine::json::FromJson<SavedMission>(text); }

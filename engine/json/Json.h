#pragma once

// The whole JSON layer: declaring record fields, the field serializer and tree access.

#include "engine/json/Fields.h"      // IWYU pragma: export
#include "engine/json/JsonError.h"   // IWYU pragma: export
#include "engine/json/Serializer.h"  // IWYU pragma: export
#include "engine/json/Tree.h"        // IWYU pragma: export

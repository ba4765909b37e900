#pragma once

#include "Object/Object.h"

/// The members that every object record of the back end has. The base of the game's downloaded records.
struct FOrvexBaseObjectData {
    DECLARE_STRUCT(FOrvexBaseObjectData)
    FString id;
    FString unique_key;
    FString owner_id;
    FDateTime created_at;
};

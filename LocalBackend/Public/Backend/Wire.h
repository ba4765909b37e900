#pragma once

#include "Core/DateTime.h"
#include "Core/Json.h"
#include "apiframework/Value.h"

// Between the JSON trees that the back end works with and the value trees that travel.

/// A node that travels as a real date value, as the records of REST resources have them. It cannot be stored.
/// Server functions give their dates as ISO 8601 text instead.
FJsonValue WireDate(FDateTime Date);

apiframework::ValuePtr ToWire(const FJsonValue& Value);

/// Dates become ISO 8601 text and byte blocks hexadecimal text. Refuses a tree too deep to be stored.
FJsonValue FromWire(const apiframework::Value* Value);

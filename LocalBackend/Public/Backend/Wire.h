#pragma once

#include "Core/DateTime.h"
#include "Core/Json.h"
#include "apiframework/Value.h"

// Between the JSON trees that the back end works with and the value trees that travel.

/// How many objects and lists a request body may hold inside one another, in either form, which leaves room for the
/// document around whatever a client sends.
inline constexpr int32 MaxRequestDepth = MaxJsonDepth / 2;

/// Why a body that either form could read is refused.
inline constexpr const char* TooDeepBody = "The body is nested too deeply.";
inline constexpr const char* NumberTooLargeInBody = "The body holds a number beyond a double's range.";
inline constexpr const char* IntegerTooLargeInBody = "The body holds a whole number of 2^63 or more.";
inline constexpr const char* LoneSurrogateInBody =
    "The body holds a \\u escape of half a surrogate pair without the other half.";

/// A node that travels as a real date value, as the records of REST resources have them, in whole seconds; a reply in
/// JSON gives the same moment as ISO 8601 text. It cannot be stored. Server functions give their dates as ISO 8601
/// text instead.
FJsonValue WireDate(FDateTime Date);

apiframework::ValuePtr ToWire(const FJsonValue& Value);

/// Dates become ISO 8601 text and byte blocks hexadecimal text. Refuses a tree too deep to be stored, or one that holds
/// a number beyond a double's range.
FJsonValue FromWire(const apiframework::Value* Value);

/// A body in the compact form, read straight into the back end's tree, which is all that its reading holds. Damaged
/// bytes give null; what `FromWire` refuses, and a whole number of 2^63 or more, are refused alike, unless the
/// bytes are damaged too.
FJsonValue ReadCompactBody(std::string_view Bytes);

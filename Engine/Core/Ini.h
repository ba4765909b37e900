#pragma once

#include "Core/Json.h"

/// Reads an ini text into an object of sections, each an object of keys. Every scalar is a string.
///
///     ; A comment takes a whole line, so "//" and ";" are safe in a value.
///     [Section]
///     Name=plain text, or "quoted with \" and \n"
///     +List=one more element
///     Slots[2]=the third element
///     Record=(Name="A, B", Offset=(X=1, Y=2), Levels=(1, 2, 3))
///
/// Sections and keys ignore case; a repeated one adds to or replaces the earlier.
/// Nothing for a malformed text; `OutError` then reads "Source:line: what is wrong".
std::optional<FJsonObject> ParseIni(std::string_view Text, FString* OutError = nullptr,
                                    std::string_view Source = "ini");

/// The member of that name in any case, added as null when there is none.
FJsonValue& FindOrAddIgnoreCase(FJsonObject& Object, std::string_view Key);

#pragma once

#include "Core/CoreTypes.h"

/// That many bytes from the system's secure generator, as lower-case hexadecimal digits.
FString RandomHex(size_t ByteCount);

/// What is stored in place of a token, so that a copy of the database signs nobody in.
FString HashSecret(std::string_view Secret);

/// Salted and slow, because people choose passwords that can be guessed.
FString HashPassword(std::string_view Password);

/// Takes no longer for a near miss than for a wild one.
bool IsSameSecret(std::string_view Given, std::string_view Expected);

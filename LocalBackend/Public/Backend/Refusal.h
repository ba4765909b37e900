#pragma once

#include <stdexcept>
#include <string_view>

#include "Core/CoreTypes.h"
#include "orvex/ServerError.h"

using EServerError = orvex::ServerError;

namespace HttpStatus {
inline constexpr int32 Ok = 200;
inline constexpr int32 BadRequest = 400;
inline constexpr int32 Unauthorized = 401;
inline constexpr int32 Forbidden = 403;
inline constexpr int32 NotFound = 404;
inline constexpr int32 Conflict = 409;
inline constexpr int32 PayloadTooLarge = 413;
inline constexpr int32 InternalError = 500;
}  // namespace HttpStatus

/// The most that a refusal or a log line shows of a text that a caller chose.
inline constexpr size_t MaxEchoedBytes = 200;

/// At most `Length` bytes of UTF-8 text, and never part of a character.
inline std::string_view WholeCharacters(std::string_view Text, size_t Length) {
    if (Text.size() <= Length) return Text;
    while (Length > 0 && (uint8(Text[Length]) & 0xC0) == 0x80) --Length;
    return Text.substr(0, Length);
}

/// What a refusal or a log line shows of a text that a caller chose: all of a short one; of a longer one its first
/// `MaxEchoedBytes`, cut between whole characters, and an ellipsis. So what tells a caller or the log why a call was
/// refused is as long as the reason, not as long as what was sent.
inline FString Echoed(std::string_view Text) {
    if (Text.size() <= MaxEchoedBytes) return FString(Text);
    return FString(WholeCharacters(Text, MaxEchoedBytes)) + "\u2026";
}

/// Ends a request with an error reply, and undoes all that it has changed. The message reaches the log: no secrets.
struct FRefusal : std::runtime_error {
    FRefusal(std::string_view Message, EServerError InError, int32 InStatus)
        : std::runtime_error(FString(Message)), Error(InError), Status(InStatus) {}

    EServerError Error;
    int32 Status;
};

[[noreturn]] inline void Refuse(std::string_view Message, EServerError Error = EServerError::InvalidDataOperation,
                                int32 Status = HttpStatus::BadRequest) {
    throw FRefusal(Message, Error, Status);
}

inline void Require(bool bCondition, std::string_view Message, EServerError Error = EServerError::InvalidDataOperation,
                    int32 Status = HttpStatus::BadRequest) {
    if (!bCondition) Refuse(Message, Error, Status);
}

inline void RequireFound(bool bFound, std::string_view Message) {
    Require(bFound, Message, EServerError::InvalidData, HttpStatus::NotFound);
}

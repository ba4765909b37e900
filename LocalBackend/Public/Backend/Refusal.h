#pragma once

#include <stdexcept>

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

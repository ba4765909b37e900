#pragma once

#include <cstdint>

namespace orvex {

/// The back end's own reason for a refusal: the "orvex_error" of a failed reply.
enum class ServerError : std::int32_t {
    Unspecified,
    InvalidData,
    DuplicateUsername,
    InvalidToken,
    InvalidDataOperation,
    LinkAccountAlreadyExists,
    DuplicateEmail,
    AccountAlreadyBlocked,
    AccountAlreadyFriended,
    AccountBanned,
    SessionExpired,
    SessionKicked,
    SessionBanned,
    MaxProfileFiles,
    AuthDoesNotExist,
};

}  // namespace orvex

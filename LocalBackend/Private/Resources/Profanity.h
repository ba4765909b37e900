#pragma once

#include <span>

#include "Core/Json.h"

/// The stand-in for the outside profanity service. It speaks that service's own form: "GET /profanity" with everything
/// in the query, the service's key in `api_key` rather than the back end's headers, and JSON replies.
struct FProfanityReply {
    int32 Status = 200;
    FJsonValue Body;
};

struct FProfanityRequest {
    const FJsonObject& Query;
    /// What `api_key` must be; an empty key admits nobody.
    std::string_view ApiKey;
    std::span<const FString> Words;
};

FProfanityReply ServeProfanity(const FProfanityRequest& Request);

/// The text with every hit masked, and how many hits there were.
struct FMaskedText {
    FString Text;
    int32 Hits = 0;
};

struct FProfanityRules {
    std::span<const FString> Words;
    bool bEmails = false;
    bool bPhoneNumbers = false;
    bool bLinks = false;
};

/// Each character of a hit becomes `Symbol`: the listed words, whole and in any case, written with look-alikes of
/// another script or width or with invisible characters inside; and as asked, e-mail addresses, runs of seven or
/// more digits, and links. A letter's marks, and the characters that show nothing, go with it.
FMaskedText MaskProfanity(std::string_view Text, const FProfanityRules& Rules, std::string_view Symbol);

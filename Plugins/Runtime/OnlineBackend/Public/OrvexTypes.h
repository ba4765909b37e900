/*
 * Declares reflected enumerations for the online back end, and the record of a server function's
 * error and stack.
 */
#pragma once

#include "Object/Object.h"

DECLARE_ENUM(EOrvexRealtimeProtocol, WebSocket, UDP);
DECLARE_ENUM(ERemoteNotificationType, APNS, GCM);
DECLARE_ENUM(EClanRecruitmentState, Free, Open, Closed);

/// What a server function threw.
struct FOrvexException {
    DECLARE_STRUCT(FOrvexException)
    FString msg;
    std::vector<FString> stack;
};

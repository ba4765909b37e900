/*
 * Logs a player in before the test body and steps the engine until outside waits are over.
 */
#include "ManagerFixture.h"

#include "Core/Application.h"
#include "OrvexIntegration.h"

FManagerFixture::FManagerFixture() {
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
}

void FManagerFixture::Settle() {
    Engine->Step();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
}

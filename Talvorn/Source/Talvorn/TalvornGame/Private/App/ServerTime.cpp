#include "App/ServerTime.h"

#include "OrvexIntegration.h"

namespace {

/// Reading the time must not start the plug-in, least of all after the game instance has unloaded it.
const UOrvexIntegration* FindPlugin(bool* bValid) {
    if (bValid) *bValid = false;
    return FModuleManager::GetModule<UOrvexIntegration>(UOrvexIntegration::ModuleName);
}

}  // namespace

FDateTime GetOrvexServerTime(bool* bValid) {
    const UOrvexIntegration* Plugin = FindPlugin(bValid);
    return Plugin ? Plugin->GetServerTime(bValid) : FDateTime::UtcNow();
}

FDateTime GetOrvexServerTimeAlt(bool* bValid) {
    const UOrvexIntegration* Plugin = FindPlugin(bValid);
    return Plugin ? Plugin->GetServerLocalTime(bValid) : FDateTime::Now();
}

/*
 * Supplies the crash reporter behind GetCrashReporter: a registered override, or else one shared
 * object whose methods do nothing.
 */
#include "CrashReporter.h"

namespace {

class FNoCrashReporter final : public ICrashReporter {
public:
    void Start() override {}
    void SetUserIdentifier(const FString&) override {}
    void SetUserName(const FString&) override {}
    void SetUserEmail(const FString&) override {}
};

}  // namespace

ICrashReporter& GetCrashReporter() {
    static FNoCrashReporter None;
    return TServiceOverride<ICrashReporter>::CurrentOr(None);
}

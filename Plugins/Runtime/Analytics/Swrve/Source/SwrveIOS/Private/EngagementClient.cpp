#include "EngagementClient.h"

namespace {

class FNoEngagementClient final : public IEngagementClient {
public:
    bool HasInstance() const override { return false; }
    bool CreateInstance(int32, const FString&, const FEngagementClientConfig&) override { return false; }
    FString GetVersion() const override { return {}; }
    FString GetUserId() const override { return {}; }
    void SendQueuedEvents() override {}
    void RecordEvent(const FString&, const FJsonValue&) override {}
};

}  // namespace

IEngagementClient& GetEngagementClient() {
    static FNoEngagementClient None;
    return TServiceOverride<IEngagementClient>::CurrentOr(None);
}

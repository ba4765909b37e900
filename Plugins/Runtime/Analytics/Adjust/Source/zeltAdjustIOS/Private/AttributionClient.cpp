#include "AttributionClient.h"

namespace {

class FNoAttributionClient final : public IAttributionClient {
public:
    bool IsEnabled() const override { return false; }
    void Start(const FAttributionClientConfig&) override {}
    FString GetVersion() const override { return "none"; }
    void TrackEvent(const FAttributionEvent&) override {}
};

}  // namespace

IAttributionClient& GetAttributionClient() {
    static FNoAttributionClient None;
    return TServiceOverride<IAttributionClient>::CurrentOr(None);
}

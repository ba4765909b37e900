#include <benchmark/benchmark.h>

#include "Analytics/AnalyticsManager.h"
#include "AnalyticsProviderTLVK.h"
#include "Combat/CharacterDefinition.h"
#include "Core/Config.h"
#include "PlenxModule.h"
#include "Support/Backend/BackendFixture.h"

namespace {

/// Analytics modules that hand out the providers that a benchmark holds: the multicast as the default, and the
/// ingestion processor behind it.
std::shared_ptr<IAnalyticsProvider>& Held(std::string_view Module) {
    static std::map<FString, std::shared_ptr<IAnalyticsProvider>, std::less<>> Providers;
    return Providers[FString(Module)];
}

template <size_t N>
struct THeldModule : IAnalyticsProviderModule {
    static constexpr std::string_view Names[] = {"BenchMulticast", "BenchIngestion"};
    std::shared_ptr<IAnalyticsProvider> CreateAnalyticsProvider(
        const FAnalyticsProviderConfigurationDelegate&) const override {
        return Held(Names[N]);
    }
};

[[maybe_unused]] const bool bRegistered = [] {
    FModuleManager::Register("BenchMulticast", [] { return std::unique_ptr<IModuleInterface>(new THeldModule<0>); });
    FModuleManager::Register("BenchIngestion", [] { return std::unique_ptr<IModuleInterface>(new THeldModule<1>); });
    return true;
}();

/// A processor whose session has begun, and which has sent its first batch when given an address.
std::shared_ptr<FPlenxProcessor> StartedProcessor(const FString& Endpoint = {}) {
    std::shared_ptr<FPlenxProcessor> Processor = FPlenxModule().CreateAnalyticsProvider(
        FPlenxConfig{.TitleName = TestEventTitle, .Loc = "global", .Ticket = TestEventTicket, .Endpoint = Endpoint});
    Processor->StartSession({{"UserID", "bench"}, {"AccountId", "account"}, {"UUID", "device"}, {"AppVersion", "1"}});
    Processor->Tick(1.0f / 60);
    while (Processor->IsUploading()) GetCoreTicker().Tick(0);
    return Processor;
}

/// The multicast over a new processor, as the game's default provider.
std::shared_ptr<FPlenxProcessor> HoldNewProviders() {
    std::shared_ptr<FPlenxProcessor> Processor = StartedProcessor();
    Held("BenchIngestion") = Processor;
    Held("BenchMulticast") =
        std::make_shared<FAnalyticsProviderTLVK>("BenchIngestion", FAnalytics::GetDefaultConfigurationDelegate());
    return Processor;
}

/// A campaign battle's end, from the analytics manager to the ingestion queue: the default provider's look-up, the
/// multicast's common attributes, and the record filled field by field.
void RecordCampaignBattleEnd(benchmark::State& state) {
    const FConfigOverride Default("Engine", "Analytics", "ProviderModuleName", "BenchMulticast");
    std::shared_ptr<FPlenxProcessor> Processor = HoldNewProviders();
    const TObjectPtr<UAnalyticsManager> Manager = NewObject<UAnalyticsManager>();
    Manager->Init(nullptr);
    const FMatchSummary Summary{.bPlayerWon = true, .bUsedAutoPlay = true};
    for (auto _ : state) {
        Manager->SetCampaignInfo(FName("Campaign1"), FName("Campaign1"), FName("C1_B3"));
        Manager->SetBattleInfo(false, 0, 346, 1596);
        Manager->SetMatchSummary(Summary);
        Manager->SetMatchTimes(2.5f, 0, 61.4f);
        Manager->RecordBattleEnd(EGameModeType::Campaign);
        // The queue keeps 201 records; beyond them the event would be dropped, which costs less.
        if (Processor->GetQueue().size() > 200) {
            state.PauseTiming();
            Processor = HoldNewProviders();
            state.ResumeTiming();
        }
    }
    if (Processor->GetQueue().empty()) state.SkipWithError("nothing was queued");
}

/// A full queue of campaign battle ends encoded and made into one upload, to a real local ingestion stand-in.
void FlushFullQueue(benchmark::State& state) {
    FTestBackend Backend;
    const std::shared_ptr<FPlenxProcessor> Processor = StartedProcessor(Backend.GetUrl());
    FAnalyticsAttributes Attributes;
    const avro_schema_t Schema = FPlenxSchemaRegistry::Get().Find("campaign_battle_end")->Schema;
    for (size_t Index = 0; Index < avro_schema_record_size(Schema); ++Index) {
        const avro_schema_t Field = avro_schema_record_field_get_by_index(Schema, int(Index));
        Attributes.push_back({avro_schema_record_field_name(Schema, int(Index)), is_avro_string(Field) ? "Text" : "7"});
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int Record = 0; Record < 201; ++Record) Processor->RecordEvent("campaign_battle_end", Attributes);
        state.ResumeTiming();
        Processor->FlushEvents();
        state.PauseTiming();
        if (!Processor->IsUploading()) state.SkipWithError("nothing was sent");
        while (Processor->IsUploading()) GetCoreTicker().Tick(0);
        state.ResumeTiming();
    }
    if (Backend.GetReceivedEvents().size() < 201) state.SkipWithError("the stand-in did not take the records");
}

BENCHMARK(RecordCampaignBattleEnd)->Unit(benchmark::kMicrosecond);
// The stand-in keeps every record it takes, so the run is kept short.
BENCHMARK(FlushFullQueue)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

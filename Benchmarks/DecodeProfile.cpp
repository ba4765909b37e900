#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <rapidjson/document.h>

#include "Support/Client/Values.h"
#include "orvex/BinaryValueCodec.h"

namespace {

using namespace apiframework;

/// A late-game profile, which most replies of the back end carry whole.
ValuePtr MakeProfile() {
    std::string gear;
    for (int index = 0; index < 250; ++index) {
        gear += fmt::format(
            "{}{{'GUID':'{:024x}','ID':'Amarael_A_Head_Rare','level':{},'points':{},"
            "'randomEffectNames':['CritChance','Defense'],'New':false}}",
            index > 0 ? "," : "", index * 7919, index % 60, index * 311);
    }
    return Tree("{'account_id':'0123456789abcdef01234567','server_data':{'accountLevel':42,'gear':[" + gear + "]}}");
}

void DecodeCompact(benchmark::State& state) {
    const std::string encoded = Compact(MakeProfile().get());
    Bytes bytes(encoded.begin(), encoded.end());
    for (auto _ : state) {
        Stream stream(bytes);
        ByteBuffer buffer(stream);
        benchmark::DoNotOptimize(orvex::BinaryValueCodec::decode(buffer));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

/// The yardstick: the same profile as JSON, into a pooled document without sorted keys.
void DecodeRapidJson(benchmark::State& state) {
    const string json = JSONEncoder().encodeToString(MakeProfile().get());
    for (auto _ : state) {
        rapidjson::Document document;
        benchmark::DoNotOptimize(document.Parse(json.c_str()).HasParseError());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

BENCHMARK(DecodeCompact)->Name("DecodeProfile/Compact");
BENCHMARK(DecodeRapidJson)->Name("DecodeProfile/RapidJSON");

}  // namespace

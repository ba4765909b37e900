#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <rapidjson/document.h>

#include <msgpack.hpp>

#include "Backend/Wire.h"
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

/// The same tree in msgpack's encoding, for its own decoder.
void Pack(const Value* value, msgpack::packer<msgpack::sbuffer>& packer) {
    if (const auto* entries = valueAs<Map>(value)) {
        packer.pack_map(static_cast<std::uint32_t>(entries->size()));
        for (const auto& [key, entry] : *entries) {
            packer.pack_str(static_cast<std::uint32_t>(key.size()));
            packer.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
            Pack(entry.get(), packer);
        }
    } else if (const auto* elements = valueAs<List>(value)) {
        packer.pack_array(static_cast<std::uint32_t>(elements->size()));
        for (const ValuePtr& element : *elements) Pack(element.get(), packer);
    } else if (const auto* text = valueAs<String>(value)) {
        packer.pack_str(static_cast<std::uint32_t>(text->value().size()));
        packer.pack_str_body(text->value().data(), static_cast<std::uint32_t>(text->value().size()));
    } else if (const auto* integer = valueAs<Integer>(value)) {
        packer.pack_int64(integer->value());
    } else if (const auto* flag = valueAs<Bool>(value)) {
        flag->value() ? packer.pack_true() : packer.pack_false();
    } else if (const auto* number = valueAs<Double>(value)) {
        packer.pack_double(number->value());
    } else {
        packer.pack_nil();
    }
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

/// The same bytes as a request's body, read into the back end's tree.
void DecodeCompactBody(benchmark::State& state) {
    const std::string encoded = Compact(MakeProfile().get());
    for (auto _ : state) benchmark::DoNotOptimize(ReadCompactBody(encoded));
    state.SetBytesProcessed(state.iterations() * encoded.size());
}

/// The compact decoder's yardstick: msgpack's own tree of objects in one zone.
void DecodeMsgpack(benchmark::State& state) {
    msgpack::sbuffer packed;
    msgpack::packer<msgpack::sbuffer> packer(packed);
    Pack(MakeProfile().get(), packer);
    for (auto _ : state) {
        msgpack::object_handle handle = msgpack::unpack(packed.data(), packed.size());
        benchmark::DoNotOptimize(handle.get().type);
    }
    state.SetBytesProcessed(state.iterations() * packed.size());
}

void DecodeJson(benchmark::State& state) {
    const string json = JSONEncoder().encodeToString(MakeProfile().get());
    Bytes bytes(json.begin(), json.end());
    for (auto _ : state) {
        Stream stream(bytes);
        ByteBuffer buffer(stream);
        benchmark::DoNotOptimize(JSONEncoder().decode(200, buffer));
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

/// The JSON decoder's yardstick: the same text into a pooled document without sorted keys.
void DecodeRapidJson(benchmark::State& state) {
    const string json = JSONEncoder().encodeToString(MakeProfile().get());
    for (auto _ : state) {
        rapidjson::Document document;
        benchmark::DoNotOptimize(document.Parse(json.c_str()).HasParseError());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

BENCHMARK(DecodeCompact)->Name("DecodeProfile/Compact");
BENCHMARK(DecodeCompactBody)->Name("DecodeProfile/CompactBody");
BENCHMARK(DecodeMsgpack)->Name("DecodeProfile/msgpack-cxx");
BENCHMARK(DecodeJson)->Name("DecodeProfile/JSON");
BENCHMARK(DecodeRapidJson)->Name("DecodeProfile/RapidJSON");

}  // namespace

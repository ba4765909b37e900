#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

#include "Backend/Refusal.h"
#include "Backend/Wire.h"
#include "Support/Client/Mutator.h"
#include "Support/Client/Values.h"
#include "apiframework/Memory.h"
#include "orvex/BinaryValueCodec.h"

// What reading a body holds at its height, counted on this thread from every allocation: the standard library's and
// the client library's, through its hooks.
namespace {

thread_local bool bCounting = false;
thread_local int64 LiveBytes = 0;
thread_local int64 PeakBytes = 0;

void CountIn(void* Memory) {
    if (!bCounting || !Memory) return;
    LiveBytes += int64(malloc_usable_size(Memory));
    PeakBytes = std::max(PeakBytes, LiveBytes);
}

void CountOut(void* Memory) {
    if (bCounting && Memory) LiveBytes -= int64(malloc_usable_size(Memory));
}

void* CountedMalloc(size_t Size) {
    void* Memory = std::malloc(Size);
    CountIn(Memory);
    return Memory;
}
void* CountedCalloc(size_t Count, size_t Size) {
    void* Memory = std::calloc(Count, Size);
    CountIn(Memory);
    return Memory;
}
void* CountedRealloc(void* Memory, size_t Size) {
    CountOut(Memory);
    void* Moved = std::realloc(Memory, Size);
    CountIn(Moved ? Moved : Memory);
    return Moved;
}
char* CountedStrdup(const char* Text) {
    char* Copy = ::strdup(Text);
    CountIn(Copy);
    return Copy;
}
void CountedFree(void* Memory) {
    CountOut(Memory);
    std::free(Memory);
}

/// The bytes that what was allocated while it lived still holds, and the most that it held at once.
struct FAllocationCount {
    FAllocationCount() {
        LiveBytes = PeakBytes = 0;
        SetLibraryHooks(true);
        bCounting = true;
    }
    ~FAllocationCount() {
        bCounting = false;
        SetLibraryHooks(false);
    }
    static void SetLibraryHooks(bool bCounted) {
        apiframework::setMallocFunction(bCounted ? CountedMalloc : nullptr);
        apiframework::setCallocFunction(bCounted ? CountedCalloc : nullptr);
        apiframework::setReallocFunction(bCounted ? CountedRealloc : nullptr);
        apiframework::setStrdupFunction(bCounted ? CountedStrdup : nullptr);
        apiframework::setFreeFunction(bCounted ? CountedFree : nullptr);
    }
    int64 Live() const { return LiveBytes; }
    int64 Peak() const { return PeakBytes; }
};

/// Big-endian, as the compact form has its numbers.
FString Number(uint64 Value, int32 Bytes) {
    FString Out;
    for (int32 Shift = 8 * (Bytes - 1); Shift >= 0; Shift -= 8) Out += char((Value >> Shift) & 0xFF);
    return Out;
}

FString Text(std::string_view Value) {
    return "\x30" + Number(Value.size(), 1) + FString(Value);
}

/// A body of one member, "x", holding this item.
FString BodyOf(std::string_view Item) {
    return "\x60\x01" + Text("x") + FString(Item);
}

FString ListOf(size_t Count, std::string_view Item) {
    FString Out = "\x52" + Number(Count, 4);
    for (size_t Index = 0; Index < Count; ++Index) Out += Item;
    return Out;
}

}  // namespace

// Every form that is not aligned, so that each pairs with its own: the standard library takes a sort's room with
// one and gives it back with another. Not inlined: the compiler takes the free() of a delete that it sees inside a
// new'd object's code for a mismatch.
[[gnu::noinline]] void* operator new(size_t Size) {
    void* Memory = std::malloc(Size ? Size : 1);
    if (!Memory) throw std::bad_alloc();
    CountIn(Memory);
    return Memory;
}
[[gnu::noinline]] void* operator new[](size_t Size) {
    return operator new(Size);
}
[[gnu::noinline]] void* operator new(size_t Size, const std::nothrow_t&) noexcept {
    try {
        return operator new(Size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new[](size_t Size, const std::nothrow_t& NoThrow) noexcept {
    return operator new(Size, NoThrow);
}

[[gnu::noinline]] void operator delete(void* Memory) noexcept {
    CountOut(Memory);
    std::free(Memory);
}
[[gnu::noinline]] void operator delete[](void* Memory) noexcept {
    operator delete(Memory);
}
[[gnu::noinline]] void operator delete(void* Memory, size_t) noexcept {
    operator delete(Memory);
}
[[gnu::noinline]] void operator delete[](void* Memory, size_t) noexcept {
    operator delete(Memory);
}
[[gnu::noinline]] void operator delete(void* Memory, const std::nothrow_t&) noexcept {
    operator delete(Memory);
}
[[gnu::noinline]] void operator delete[](void* Memory, const std::nothrow_t&) noexcept {
    operator delete(Memory);
}

TEST(CompactBody, ReadingHoldsNoMoreThanTheTreeThatItMakes) {
    constexpr size_t Count = 1 << 16;
    FString WideMap = "\x62" + Number(Count, 4);
    for (size_t Index = 0; Index < Count; ++Index) WideMap += Text(fmt::format("k{:07}", Index)) + "\x11\x01";
    FString SmallMaps = "\x52" + Number(Count / 4, 4);
    for (size_t Index = 0; Index < Count / 4; ++Index) {
        SmallMaps += "\x60\x03" + Text("id") + Text(fmt::format("{:024x}", Index)) + Text("level") + "\x11\x05" +
                     Text("tags") + "\x50\x02" + Text("one") + Text("two");
    }
    const struct {
        const char* What;
        FString Body;
        size_t Items;
    } Cases[] = {
        {"a long list of nulls", BodyOf(ListOf(Count, "\x01")), Count},
        {"a long list of trues", BodyOf(ListOf(Count, "\x02")), Count},
        {"a map of many members", BodyOf(WideMap), Count},
        {"many small maps", BodyOf(SmallMaps), Count / 4},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const FAllocationCount Counted;
        {
            const FJsonValue Body = ReadCompactBody(Case.Body);
            ASSERT_EQ(Body["x"].AsArray().size() + Body["x"].AsObject().Num(), Case.Items);
            // Beside the tree itself, room for the few containers that are open at once.
            EXPECT_LE(Counted.Peak(), Counted.Live() + Counted.Live() / 64 + (4 << 10))
                << "the tree holds " << Counted.Live();
        }
        EXPECT_EQ(Counted.Live(), 0);
    }
}

TEST(CompactBody, CountsThatClaimEveryByteAtEveryDepthTakeNoMoreThanAWholeBodysTree) {
    constexpr size_t Filler = 1 << 18;
    const struct {
        const char* What;
        std::function<FString()> Head;
    } Cases[] = {
        {"lists", [] { return "\x52" + Number(Filler, 4); }},
        {"maps", [] { return "\x62" + Number(Filler, 4) + Text("k"); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FString Heads;
        for (int32 Level = 0; Level < 60; ++Level) Heads += Case.Head();
        const FString Body = BodyOf(Heads + FString(Filler, '\x01'));
        const FAllocationCount Counted;
        EXPECT_TRUE(ReadCompactBody(Body).IsNull());
        // No more than a whole body of as many nulls as it has bytes: the room of the outermost is all that is made.
        EXPECT_LE(Counted.Peak(), int64(Body.size() * sizeof(FJsonValue)) + (64 << 10));
        EXPECT_EQ(Counted.Live(), 0);
    }
}

TEST(CompactBody, ReadsWhatTheLibrarysTreeHoldsAndRefusesWhatItRefuses) {
    using EFault = orvex::BinaryValueCodec::Fault;
    /// The tree, or why the body was refused.
    const auto Outcome = [](const auto& Read) -> std::pair<FString, FString> {
        try {
            return {WriteJson(Read()), ""};
        } catch (const FRefusal& Refusal) {
            return {"", Refusal.what()};
        }
    };
    const auto ByWayOfTheLibrary = [](std::string_view Bytes) {
        EFault Fault = EFault::None;
        const apiframework::ValuePtr Tree = orvex::BinaryValueCodec::decode(Bytes, Fault);
        Require(Fault != EFault::IntegerTooLarge, IntegerTooLargeInBody, EServerError::InvalidData);
        return FromWire(Tree.get());
    };
    // Keys out of order and one twice, every kind of item, and containers inside one another.
    const FString Sample = FromHex(
        "60 07 30 01 62 11 01 30 01 61 50 03 16 FF FF FF FF FF FF FF FE 21 3F F8 00 00 00 00 00 00 20 3F C0 00 00 "
        "30 01 62 60 02 30 01 7A 02 30 01 79 33 02 AA BB 30 01 64 40 00 00 00 01 30 01 63 50 02 50 01 01 60 00 "
        "30 02 65 65 31 00 03 61 62 63 30 01 66 17 7F FF FF FF FF FF FF FF");
    ASSERT_EQ(Outcome([&] { return ReadCompactBody(Sample); }).first,
              R"({"a":[-2,1.5,1.5],"b":{"y":"aabb","z":true},"c":[[null],{}],"d":"1970-01-01T00:00:01.000Z",)"
              R"("ee":"abc","f":9223372036854775807})");
    RunMutations({Sample}, 20'000, [&](std::string_view Bytes) {
        ASSERT_EQ(Outcome([&] { return ReadCompactBody(Bytes); }), Outcome([&] { return ByWayOfTheLibrary(Bytes); }))
            << ToHex(std::string(Bytes));
    });
}

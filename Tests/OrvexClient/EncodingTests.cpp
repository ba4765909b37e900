/*
 * Tests the byte buffer, the compact binary codec, the JSON encoder and the registry that finds
 * encoders by content type. Most codec tests turn quoted text into a tree, encode it, and compare
 * the bytes as hex or the decoded tree as text. Others check that parts taken from a decoded tree
 * live on without it, even across threads, and that damaged or deeply nested input is refused.
 * Mutated samples finally go through both decoders, which must be able to read back what they let
 * through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "Support/Client/Mutator.h"
#include "Support/Client/Values.h"
#include "orvex/BinaryValueCodec.h"

namespace apiframework {
namespace {

using namespace std::string_literals;
using orvex::OrvexEncoder;

// Gives null when the bytes are refused as a whole, which the tests for damaged input rely on.
ValuePtr Decode(std::string_view hex) {
    return OrvexEncoder().decodeString(FromHex(hex));
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

// The buffer writes through the stream into bytes, so the three members must be declared in this
// order, and a test may also fill bytes directly.
struct ByteBufferTest : testing::Test {
    std::string Hex() const { return ToHex(std::string(bytes.begin(), bytes.end())); }

    Bytes bytes;
    Stream stream{bytes};
    ByteBuffer buffer{stream};
};

TEST_F(ByteBufferTest, WritesBigEndianAndReadsItBack) {
    buffer.writeUInt32(0x01020304);
    buffer.writeInt16(-2);
    buffer.writeString("abc");
    // The odd last digit is dropped, leaving two bytes behind a two-byte length.
    buffer.writeHexBytes("0aFF7");
    buffer.writeString8("z");
    EXPECT_EQ(Hex(), "01 02 03 04 FF FE 00 03 61 62 63 00 02 0A FF 01 7A");

    string text = "replaced";
    EXPECT_EQ(buffer.readUInt32(), 0x01020304u);
    EXPECT_EQ(buffer.readInt16(), -2);
    // readString replaces the text, but readHex appends to it in lower case, hence "abc0aff". The
    // hex length is read first, as an argument. What remains is the length and letter of "z".
    EXPECT_TRUE(buffer.readString(text) && buffer.readHex(buffer.readUInt16(), text));
    EXPECT_EQ(text, "abc0aff");
    EXPECT_EQ(buffer.remaining(), 2u);
}

TEST_F(ByteBufferTest, RefusesABlockTooLongForItsPrefix) {
    // One byte of length reaches to 255 and two bytes to 65535, so both blocks are one too long. A
    // refused block writes nothing, not even its prefix, and a later write that fits still
    // succeeds.
    EXPECT_FALSE(buffer.writeString8(std::string(256, 'x')));
    EXPECT_FALSE(buffer.writeBytes(Bytes(65'536)));
    EXPECT_TRUE(buffer.hasFailed());
    EXPECT_EQ(Hex(), "");
    EXPECT_TRUE(buffer.writeString8(std::string(255, 'x')));
}

TEST_F(ByteBufferTest, DoesNotBelieveALengthBeyondTheData) {
    bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    Bytes block;
    EXPECT_FALSE(buffer.readBytes32(block));
    // The claimed length of 4294967295 must be checked against the single byte left before any
    // memory is reserved.
    EXPECT_EQ(block.capacity(), 0u);
    EXPECT_EQ(buffer.readUInt16(), 0);
    EXPECT_TRUE(buffer.hasFailed());
}

TEST(CompactCodec, WritesTheNarrowestFormAndReadsItBack) {
    // Counts and lengths widen just as numbers do: 300 letters need the two-byte length 01 2C, and
    // 65536 entries a four-byte count. Negative numbers skip the narrow forms, so -1 takes eight
    // bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"null", "01"},
        {"[true,false]", "50 02 02 03"},
        {"255", "11 FF"},
        {"256", "13 01 00"},
        {"70000", "15 00 01 11 70"},
        {"4294967296", "17 00 00 00 01 00 00 00 00"},
        {"-1", "16 FF FF FF FF FF FF FF FF"},
        {"1.5", "21 3F F8 00 00 00 00 00 00"},
        {"''", "30 00"},
        {"'" + Repeat("a", 300) + "'", "31 01 2C" + Repeat(" 61", 300)},
        {"[" + Repeat("null,", 65'535) + "null]", "52 00 01 00 00" + Repeat(" 01", 65'536)},
        {"{'a':{},'b':1}", "60 02 30 01 61 60 00 30 01 62 11 01"},
    };
    for (const auto& [json, hex] : cases) {
        EXPECT_EQ(ToHex(Compact(Tree(json).get())), hex);
        EXPECT_EQ(Show(Decode(hex).get()), json);
    }

    List list;
    list.add(std::make_unique<Binary>(Bytes{0xAA, 0xBB}));
    list.add(std::make_unique<Datetime>(1));
    // An unset HiResDatetime is written as a plain null, 01, and so comes back as null.
    list.add(std::make_unique<HiResDatetime>());
    const std::string hex = "50 03 33 02 AA BB 40 00 00 00 01 01";
    EXPECT_EQ(ToHex(Compact(&list)), hex);
    EXPECT_EQ(ToHex(Compact(Decode(hex).get())), hex);
}

TEST(CompactCodec, ReadsFormsThatItNeverWrites) {
    // The narrow signed integers and the four-byte float are accepted although the writer picks
    // other forms, so re-encoding such input changes its bytes.
    EXPECT_EQ(Show(Decode("51 00 04 10 FF 12 FF FE 14 FF FF FF FD 20 3F C0 00 00").get()), "[-1,-2,-3,1.5]");
    // For a repeated key the last value wins, and the keys come out sorted.
    EXPECT_EQ(Show(Decode("60 03 30 01 62 11 01 30 01 61 11 02 30 01 62 11 03").get()), "{'a':2,'b':3}");
    // With 500 as the second argument, plain text that is no encoded value is returned as a text.
    EXPECT_EQ(Show(OrvexEncoder().decodeString("oops", 500).get()), "'oops'");
}

TEST(CompactCodec, APartOfADecodedTreeOutlivesTheRest) {
    const std::string many = "[" + Repeat("'text',", 500) + "1]";
    MapPtr tree = takeAs<Map>(OrvexEncoder().decodeString(Compact(Tree("{'a':" + many + ",'b':[2]}").get())));
    // The part is detached first; then its 501-entry sibling and the root are destroyed. If the
    // part still leaned on storage owned by the root, reading it would fail.
    const ValuePtr part = tree->take("b");
    tree->set("a", "replaced");
    tree.reset();
    EXPECT_EQ(Show(part.get()), "[2]");
}

/// Both decoders, for what holds of either: each decodes its own encoding of the tree.
const std::pair<const char*, ValuePtr (*)(const Value*)> kDecoders[] = {
    {"compact", [](const Value* tree) { return OrvexEncoder().decodeString(Compact(tree)); }},
    {"JSON", [](const Value* tree) { return JSONEncoder().decodeString(JSONEncoder().encodeToString(tree)); }},
};

TEST(DecodedTree, ItsPartsOutliveTheRestAndStillChange) {
    const std::string longKey(40, 'k');
    const ValuePtr source =
        Tree("{'a':[" + Repeat("'text',", 500) + "1],'b':[2],'c':{'" + longKey + "':1,'short':2,'z':3}}");
    for (const auto& [name, decode] : kDecoders) {
        MapPtr tree = takeAs<Map>(decode(source.get()));
        ASSERT_TRUE(tree) << name;
        ListPtr list = takeAs<List>(tree->take("b"));
        MapPtr map = takeAs<Map>(tree->take("c"));
        // Everything around the two parts is dropped before they are changed, so growing and
        // shrinking them cannot depend on the old tree.
        tree->set("a", "replaced");
        tree.reset();

        for (int number = 3; number < 10; ++number) list->add(std::make_unique<Integer>(number));
        list->remove(0);
        for (int index = 0; index < 20; ++index) map->setInteger(std::to_string(index) + longKey, index);
        map->take("short");
        // The copy is taken before the map is destroyed and must hold its own keys and values.
        const Map copy(*map);
        map.reset();
        EXPECT_EQ(Show(list.get()), "[3,4,5,6,7,8,9]") << name;
        // Three keys, plus twenty new ones, less "short", make 22.
        ASSERT_EQ(copy.size(), 22u) << name;
        EXPECT_EQ(copy.getInteger(longKey), 1) << name;
        EXPECT_EQ(copy.getInteger("19" + longKey), 19) << name;
        // Order goes by bytes, so keys that begin with digits precede the letters.
        EXPECT_EQ(copy.begin()->key, "0" + longKey) << name;
        EXPECT_EQ((copy.end() - 1)->key, "z") << name;
    }
}

TEST(DecodedTree, ItsPartsMayBeDeletedOnSeveralThreads) {
    constexpr int kThreads = 4;
    constexpr int kPartsEach = 50;
    Map source;
    for (int index = 0; index < kThreads * kPartsEach; ++index) {
        source.set("part" + std::to_string(index), Tree("{'a rather long key for a map':[1,'two'],'b':{}}"));
    }
    for (const auto& [name, decode] : kDecoders) {
        MapPtr tree = takeAs<Map>(decode(&source));
        ASSERT_TRUE(tree) << name;
        vector<ValuePtr> parts;
        for (int index = 0; index < kThreads * kPartsEach; ++index) {
            parts.push_back(tree->take("part" + std::to_string(index)));
        }
        vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&parts, thread] {
                // Each thread takes every fourth part from its own number on: thread 1 has 1, 5, 9
                // and so on. No two threads touch the same element and the vector does not change
                // size, so it needs no lock.
                for (int index = thread; index < kThreads * kPartsEach; index += kThreads) {
                    EXPECT_EQ(Show(parts[index].get()), "{'a rather long key for a map':[1,'two'],'b':{}}");
                    parts[index].reset();
                }
            });
        }
        // The root is deleted while the threads are at work, so it may go before, between or after
        // its parts.
        tree.reset();
        for (std::thread& thread : threads) thread.join();
    }
}

TEST(CompactCodec, RefusesDamagedInput) {
    // Lengths and counts beyond the data must fail without a matching allocation, and a bad entry
    // spoils the whole list even if a valid one follows. The hundred thousand nested lists need a
    // depth limit, as unbounded recursion could exhaust the stack.
    const std::pair<const char*, std::string> cases[] = {
        {"text longer than the data", "30 05 61"},       {"block of four gigabytes", "35 FF FF FF FF"},
        {"count of four billion", "52 FF FF FF FF"},     {"key that is no text", "60 01 11 01 11 01"},
        {"unknown tag inside a list", "50 02 05 11 07"}, {"number cut short", "50 01 15 00 01"},
        {"key without a value", "60 01 30 01 61"},       {"nested without end", Repeat("50 01 ", 100'000) + "01"},
    };
    for (const auto& [what, hex] : cases) EXPECT_EQ(Decode(hex), nullptr) << what;
    // The limit itself is still allowed: exactly kMaxNestingDepth lists around a null decode.
    EXPECT_NE(Decode(Repeat("50 01 ", kMaxNestingDepth) + "01"), nullptr);
}

TEST(JsonEncoder, WritesNullForWhatJsonCannotHold) {
    Map map;
    // The text has a NUL before its "b", and the JSON ends at that point. An unset date and an
    // infinite number become null, which keeps the document valid.
    map.set("text", "a\"\n\0b"s);
    map.set("date", std::make_unique<Datetime>());
    map.setDouble("infinite", INFINITY);
    EXPECT_EQ(JSONEncoder().encodeToString(&map), R"({"date":null,"infinite":null,"text":"a\"\n"})");
    // A text alone is neither a list nor a map, so nothing is written for it.
    EXPECT_EQ(JSONEncoder().encodeToString(map.get("text")), "");
}

TEST(JsonEncoder, ReadsOnlyWholeListsAndMaps) {
    // The number 9223372036854775808 is one above the largest signed 64-bit integer and turns into
    // a rounded double. Bare values, trailing commas and anything after the closing bracket, even
    // behind a NUL, refuse the whole input. The text with a NUL is shown only up to it, so the
    // bytes are compared further down.
    const std::pair<std::string, const char*> cases[] = {
        {R"([1, 1e3, "s\u0000t", true, null, {"k": 1, "k": 2}])", "[1,1000.0,'s',true,null,{'k':2}]"},
        {"[9223372036854775807, 9223372036854775808]", "[9223372036854775807,9223372036854776000.0]"},
        {"42", "null"},
        {"", "null"},
        {"[1,]", "null"},
        {"[1]\0x"s, "null"},
        {Repeat("[", 100'000) + Repeat("]", 100'000), "null"},
    };
    for (const auto& [json, tree] : cases) EXPECT_EQ(Show(JSONEncoder().decodeString(json).get()), tree);
    // Every text and key whole, NUL and all.
    EXPECT_EQ(ToHex(Compact(JSONEncoder().decodeString(R"({"k\u0000":"s\u0000t"})").get())),
              "60 01 30 02 6B 00 30 03 73 00 74");
}

TEST(EncoderRegistry, MatchesTheWholeContentTypeExactly) {
    const auto text = EncoderRegistry::find("text/plain");
    ASSERT_TRUE(text);
    const ValuePtr decoded = text->decodeString("a\0b"s);
    // Decoding keeps the byte after the NUL, while encoding stops before it.
    EXPECT_EQ(ToHex(Compact(decoded.get())), "30 03 61 00 62");
    EXPECT_EQ(text->encodeToString(decoded.get()), "a");
    EXPECT_FALSE(EncoderRegistry::find("TEXT/PLAIN") || EncoderRegistry::find("text/plain; charset=utf-8"));
}

// The integers 0, 300, 70000 and 4294967296 each need a different width, so mutations start from
// all four unsigned forms.
constexpr std::string_view kFuzzSample =
    "{'id':'abc','n':[0,300,70000,4294967296,-1,1.5e3,true,null],'deep':{'a':[{'b':[[]]}],'text':'\\u00e9\\n'}}";

/// Fuzz entry point: whatever decodes must come back unchanged from another round.
void FuzzCompactDecoder(std::string_view input) {
    // The input may use wide forms or repeated keys that the writer never produces. The second
    // round is therefore compared with the first encoding, not with the input.
    const std::string once = Compact(OrvexEncoder().decodeString(input).get());
    ASSERT_EQ(Compact(OrvexEncoder().decodeString(once).get()), once) << ToHex(input);
}

/// Fuzz entry point: whatever decodes must be written as JSON that decodes again.
void FuzzJsonDecoder(std::string_view input) {
    const JSONEncoder json;
    const ValuePtr decoded = json.decodeString(input);
    // Refused input passes; only a tree that was accepted has to survive being written and read.
    ASSERT_TRUE(!decoded || json.decodeString(json.encodeToString(decoded.get()))) << ToHex(input);
}

TEST(CompactCodec, SurvivesMutatedInput) {
    // The second sample adds a block, a date and a short float, which a tree made from JSON does
    // not contain.
    RunMutations({Compact(Tree(kFuzzSample).get()), FromHex("50 03 33 02 AA BB 40 00 00 00 01 20 3F C0 00 00")}, 20'000,
                 FuzzCompactDecoder);
}

TEST(JsonEncoder, SurvivesMutatedInput) {
    RunMutations({std::string(JSONEncoder().encodeToString(Tree(kFuzzSample).get()))}, 20'000, FuzzJsonDecoder);
}

}  // namespace
}  // namespace apiframework

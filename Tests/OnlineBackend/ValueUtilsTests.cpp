/*
 * Checks the static readers and writers of FOrvexValueUtils against small trees that Tree builds
 * from quoted text. Dotted paths pick a value out of a ValueView, and each reader answers a
 * missing or wrongly typed value with a fixed default instead of converting it. Further tests
 * cover list access by index, writing through paths, the way from JSON to a value map and back,
 * and the repair of malformed UTF-8. Each test owns its tree through Root, since the views only
 * borrow it.
 */
#include <gmock/gmock.h>

#include "OrvexValueUtils.h"
#include "Support/Client/Values.h"

using testing::ElementsAre;
using Utils = FOrvexValueUtils;

namespace {

// The number 4294967297 is 2^32 + 1, so its low 32 bits give 1, while -2.9 is cut towards zero to
// -2. The text '5' is not parsed, a null counts as an absent field, and "list.0" finds nothing
// because paths step through maps only.
TEST(ValueUtils, NumbersAndFlagsHaveStrictKindsAndFixedDefaults) {
    const auto Root = Tree("{'big':4294967297,'real':-2.9,'text':'5','flag':true,'none':null,'list':[1],'m':{'n':7}}");
    const orvex::ValueView View(Root.get());
    const struct {
        const char* Path;
        int32 Int;
        float Float;
        bool bNumber;
        bool bPresent;
    } Cases[] = {
        {"big", 1, 1, true, true},       {"real", -2, -2.9f, true, true}, {"m.n", 7, 7, true, true},
        {"text", -1, 0, false, true},    {"flag", -1, 0, false, true},    {"none", -1, 0, false, false},
        {"list.0", -1, 0, false, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Path);
        // Both flags start as the opposite of the expected answer, so a reader that leaves its
        // flag alone fails the row.
        bool bInt = !Case.bNumber, bFloat = !Case.bNumber;
        EXPECT_EQ(Utils::GetInt(View, Case.Path, &bInt), Case.Int);
        EXPECT_EQ(Utils::GetFloat(View, Case.Path, &bFloat), Case.Float);
        EXPECT_EQ(bInt, Case.bNumber);
        EXPECT_EQ(bFloat, Case.bNumber);
        EXPECT_EQ(Utils::HasField(View, Case.Path), Case.bPresent);
    }
    EXPECT_FALSE(Utils::GetBool(View, "big"));
    EXPECT_EQ(Utils::GetString(View, "big"), "");
    EXPECT_EQ(Utils::GetDateTime(View, "text"), FDateTime());
}

TEST(ValueUtils, ListReadersStopAtTheWrongKindAndTakeAnyIndex) {
    const auto Root = Tree("{'gaps':['a',null,'b'],'mixed':['a',1,3.5,[2]]}");
    const orvex::ValueView View(Root.get());
    bool bFound = false;
    // A null entry keeps its place as NAME_None, but an entry of another kind ends the reading:
    // 'mixed' yields just "a" and clears the flag.
    EXPECT_THAT(Utils::GetNameArray(View, "gaps", &bFound), ElementsAre(FName("a"), NAME_None, FName("b")));
    EXPECT_TRUE(bFound);
    EXPECT_THAT(Utils::GetNameArray(View, "mixed", &bFound), ElementsAre(FName("a")));
    EXPECT_FALSE(bFound);

    apiframework::List* Mixed = Utils::GetList(View, "mixed", &bFound);
    // Unlike GetNameArray, this reader gives up the entries before the wrong kind too.
    EXPECT_THAT(Utils::ListToStringArray(Mixed, &bFound), ElementsAre());
    EXPECT_FALSE(bFound);
    EXPECT_EQ(Utils::ListGetInt(Utils::ListGetList(Mixed, 3), 0), 2);
    // Index -1 and 4 lie outside the four entries, 0 is a text and 2 is 3.5, which ListGetInt
    // refuses although GetInt truncates a real found by path.
    for (const int32 Index : {-1, 0, 2, 4}) {
        EXPECT_EQ(Utils::ListGetInt(Mixed, Index), -1) << Index;
        EXPECT_EQ(Utils::ListNum(Utils::ListGetList(Mixed, Index)), 0) << Index;
    }
    EXPECT_EQ(Utils::ListGet(nullptr, 0).getValue(), nullptr);
}

TEST(ValueUtils, WritersMakeMissingMapsButReplaceNothingOnTheWay) {
    const auto Root = Tree("{'a':'text'}");
    Utils::SetFloat(orvex::ValueView(Root.get()), "x.y", 1.5f);
    // "x" was missing and became a map, but "a" already holds a text, so this write is dropped.
    Utils::SetBool(orvex::ValueView(Root.get()), "a.b", true);
    EXPECT_EQ(Show(Root.get()), "{'a':'text','x':{'y':1.5}}");
}

TEST(ValueUtils, JsonGoesOutAsDoublesAndClampedDates) {
    // Texts that read as dates become whole seconds in an unsigned 32-bit range: .900 is lost,
    // year 1 rises to 1970, and 2200 falls to second 4294967295, which is 2106-02-07T06:28:15. The
    // word "hello" is no date and stays a text.
    const auto Fields = Utils::JsonObjectToMap({{"n", 3},
                                                {"day", "1970-01-02T00:00:00.900Z"},
                                                {"early", FDateTime().ToIso8601()},
                                                {"late", "2200-01-01"},
                                                {"list", FJsonArray{nullptr, "hello", true}}});
    EXPECT_EQ(Fields->get("n")->type(), apiframework::ValueType::Double);
    EXPECT_EQ(Utils::ValueToJsonValue(Fields.get()),
              ParseJson(R"({"day":"1970-01-02T00:00:00.000Z","early":"1970-01-01T00:00:00.000Z",)"
                        R"("late":"2106-02-07T06:28:15.000Z","list":[null,"hello",true],"n":3})"));
}

TEST(ValueUtils, TextsKeepEveryWellFormedCharacterAndOnlyThose) {
    EXPECT_EQ(Utils::ToEngineText("é€😀👍🏽!"), "é€😀👍🏽!");
    // One question mark stands for each rejected byte, so the two-byte overlong NUL gives two, the
    // encoded surrogate three and the cut sequence two.
    EXPECT_EQ(Utils::ToEngineText("a\xC0\x80 \xED\xA0\x80 \xE2\x82"), "a?? ??? ??");
    EXPECT_EQ(Utils::ToEngineText("\xF0\x8F\xBF\xBF \xF4\x90\x80\x80 \xF0\x9F\x98"), "???? ???? ???")
        << "an overlong form, one past U+10FFFF, and a cut one";
}

}  // namespace

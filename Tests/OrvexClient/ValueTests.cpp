#include "apiframework/Value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Support/Client/Values.h"
#include "orvex/ValueView.h"

namespace apiframework {
namespace {

using namespace std::string_view_literals;

TEST(ValueReaders, ConvertWhatTheyCanAndDefaultTheRest) {
    const struct {
        const char* json;
        std::int32_t integer;
        double number;
        bool flag;
        const char* text;
    } cases[] = {
        {"null", 0, 0, false, ""},
        {"-12", -12, -12, true, "-12"},
        {"4294967296", 0, 4294967296.0, true, "4294967296"},
        {"4294967297", 1, 4294967297.0, true, "4294967297"},
        {"-2.75", -2, -2.75, false, "-2.750000"},
        {"1e10", INT32_MAX, 1e10, false, "10000000000.000000"},
        {"-1e10", INT32_MIN, -1e10, false, "-10000000000.000000"},
        {"true", 0, 0, true, "1"},
        {"'true'", 0, 0, true, "true"},
        {"'1'", 0, 0, true, "1"},
        {"'TRUE'", 0, 0, false, "TRUE"},
        {"{'a':1}", 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        const ValuePtr value = Tree(c.json);
        EXPECT_EQ(Integer::fromValue(value.get()), c.integer) << c.json;
        EXPECT_EQ(Double::fromValue(value.get()), c.number) << c.json;
        EXPECT_EQ(Bool::fromValue(value.get()), c.flag) << c.json;
        EXPECT_EQ(String::fromValue(value.get()), c.text) << c.json;
    }

    const Double notANumber(NAN), huge(1e300);
    EXPECT_EQ(Integer::fromValue(&notANumber), 0);
    EXPECT_EQ(String::fromValue(&huge).size(), 127u);
}

TEST(ValueReaders, ADateOfTheWrongKindIsNow) {
    const Datetime before, date(100);
    const Integer seconds(200);
    EXPECT_EQ(Datetime::fromValue(&date).seconds(), 100u);
    EXPECT_EQ(Datetime::fromInteger(&seconds).seconds(), 200u);
    EXPECT_GE(Datetime::fromValue(&seconds).seconds(), before.seconds());
    EXPECT_GE(Datetime::fromInteger(&date).seconds(), before.seconds());
}

TEST(Value, OrdersWithinAKindAndDatesLatestFirst) {
    const Integer one(1), two(2);
    const Double three(3);
    const auto ascii = String::create("z"), accented = String::create("\xC3\xA9");
    const Datetime early(100), late(200);
    EXPECT_TRUE(one.lessThan(&two) && ascii->lessThan(accented.get()) && late.lessThan(&early));
    EXPECT_FALSE(two.lessThan(&one) || early.lessThan(&late) || one.lessThan(&three) || one.lessThan(nullptr));
    EXPECT_EQ(early.difference(late), -100);
}

TEST(Map, KeepsOneEntryForEachKeyInKeyOrder) {
    Map map;
    map.setInteger("b", 1);
    map.set("a", "old");
    map.set("ab", nullptr);
    map.set("a", "new");
    map.set("a", ValuePtr(map.get("a")));
    EXPECT_EQ(Show(&map), "{'a':'new','ab':null,'b':1}");
    EXPECT_TRUE(map.has("ab"));

    EXPECT_EQ(Show(map.take("a").get()), "'new'");
    EXPECT_EQ(map.take("a"), nullptr);
    EXPECT_EQ(map.size(), 2u);
}

TEST(Map, ACloneIsDeepAndKeepsEveryByte) {
    Map map;
    map.set("k\0a"sv, "x\0y"sv);
    map.set("k\0b"sv, Tree("[1,null]"));
    const ValuePtr clone = map.clone();
    const std::string original = Compact(&map);

    valueAs<List>(map.get("k\0b"sv))->add(nullptr);
    EXPECT_EQ(Compact(clone.get()), original);
    EXPECT_EQ(map.getString("k\0a"sv), "x");
}

TEST(ValueView, ReadsThroughMapsOnly) {
    const ValuePtr tree = Tree("{'a':{'b':7,'':{'c':8}},'n':5}");
    const std::pair<const char*, const char*> cases[] = {
        {"a.b", "7"}, {"a..c", "8"}, {"a.", "{'c':8}"}, {"n.b", "null"}, {"x.b", "null"}, {"", "null"},
    };
    for (const auto& [path, found] : cases) EXPECT_EQ(Show(orvex::ValueView(tree.get()).get(path)), found) << path;
    EXPECT_EQ(orvex::ValueView().get("a"), nullptr);
}

TEST(ValueView, WritesMakeMissingMapsAndStopAtOtherKinds) {
    const ValuePtr tree = Tree("{'text':'x','gone':null}");
    orvex::ValueView view(tree.get());
    for (const char* path : {"a.b.c", "a.b.d", "text.b", "gone.b"}) view.set(path, Tree("1"));
    orvex::ValueView().set("a", Tree("1"));
    EXPECT_EQ(Show(tree.get()), "{'a':{'b':{'c':1,'d':1}},'gone':{'b':1},'text':'x'}");

    view.merge(view);
    view.merge(Tree("{'a':{'a':2,'z':3},'gone':null}").get());
    view.merge(view.get("a"));
    EXPECT_EQ(Show(tree.get()), "{'a':2,'gone':null,'text':'x','z':3}");
}

}  // namespace
}  // namespace apiframework

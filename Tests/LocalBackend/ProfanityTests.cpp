#include <httplib.h>

#include "Core/Http.h"
#include "Core/Json.h"
#include "Support/Backend/BackendFixture.h"

namespace {

struct ProfanityTest : testing::Test {
    /// The status and the body's "rsp".
    std::pair<int32, FJsonValue> Ask(std::string_view Method, std::string_view Text, std::string_view Extra = "",
                                     std::string_view Key = TestProfanityApiKey) {
        httplib::Client Client(Backend.GetUrl());
        const FString Path =
            fmt::format("/profanity?format=json&api_key={}&method={}&text={}{}", Key, Method, UrlEncode(Text), Extra);
        const httplib::Result Reply = Client.Get(Path);
        if (!Reply) return {-1, {}};
        return {Reply->status, ParseJson(Reply->body).value_or(FJsonValue())["rsp"]};
    }

    FString Replace(std::string_view Text, std::string_view Flags = "&semail=1&sphone=1&slink=1") {
        return Ask("webpurify.live.replace", Text, Flags).second["text"].AsString();
    }

    FTestBackend Backend;
};

TEST_F(ProfanityTest, MasksListedWordsWholeAndInAnyCase) {
    const struct {
        const char* Text;
        const char* Masked;
    } Cases[] = {
        {"well darn it", "well **** it"},
        {"DaRn, HECK!", "****, ****!"},
        {"darnation and heckle", "darnation and heckle"},
        {"the dam broke", "the dam broke"},
        {"heck\U0001F600, \U0001F44D\U0001F3FDdarn\u2764\uFE0F",
         "****\U0001F600, \U0001F44D\U0001F3FD****\u2764\uFE0F"},
        {"heck\u2605 and darn\u266A", "****\u2605 and ****\u266A"},
        {"hecke\u0301 and h\u0435ck\U0001F600", "hecke\u0301 and ****\U0001F600"},
        {"", ""},
    };
    for (const auto& [Text, Masked] : Cases) EXPECT_EQ(Replace(Text), Masked) << Text;

    EXPECT_EQ(Ask("webpurify.live.check", "darn and heck").second["found"].AsString(), "2");
    EXPECT_EQ(Ask("webpurify.live.check", "a clean line").second["found"].AsString(), "0");
    EXPECT_EQ(Ask("webpurify.live.replace", "drat", "&replacesymbol=%23").second["text"].AsString(), "####");
}

TEST_F(ProfanityTest, MasksAddressesNumbersAndLinksOnlyWhenAsked) {
    const struct {
        const char* Text;
        const char* Masked;
    } Cases[] = {
        {"mail me@here.example now", "mail *************** now"},
        {"call 5551234 or 555123", "call ******* or 555123"},
        {"see https://x.example or WWW.y.example", "see ***************** or *************"},
        {"an @ alone, and a.b@c", "an @ alone, and a.b@c"},
    };
    for (const auto& [Text, Masked] : Cases) {
        EXPECT_EQ(Replace(Text), Masked) << Text;
        EXPECT_EQ(Replace(Text, ""), Text) << Text;
    }
}

TEST_F(ProfanityTest, TurnsAwayAWrongKeyAnUnknownMethodAndAMissingText) {
    EXPECT_EQ(Ask("webpurify.live.check", "darn", "", "0bad").first, 401);
    EXPECT_EQ(Ask("webpurify.live.check", "darn", "", "").first, 401);
    EXPECT_EQ(Ask("webpurify.live.unknown", "darn").first, 400);

    httplib::Client Client(Backend.GetUrl());
    const auto NoText =
        Client.Get(fmt::format("/profanity?api_key={}&method=webpurify.live.check", TestProfanityApiKey));
    ASSERT_TRUE(NoText);
    EXPECT_EQ(NoText->status, 400);
}

}  // namespace

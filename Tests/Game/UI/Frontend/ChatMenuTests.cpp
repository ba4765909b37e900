/*
 * Drives the chat menu's real layout against a test back end that also plays the profanity filter.
 * The fixture puts the filter's address on the command line and adds a second standing lobby, then
 * launches, logs in and waits until the widget has joined a lobby. The tests type through the
 * menu's commit handler and read the answer from the widget tree, so a line travels the whole way
 * from entry to log. Since sending is asynchronous, they wait with Expect before they look at the
 * lines.
 */
#include "Core/CommandLine.h"
#include "OnlineData/ChatMessageData.h"
#include "OnlineData/LobbyManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Frontend/Menus/ChatMenu.h"
#include "UI/Panels.h"

namespace {

const FName Commons = "The Commons";
const FName Annex = "The Annex";

/// The chat's layout on screen, for a player past the tutorials, with the filter at the back end's stand-in.
class Chat : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        // The present command line goes in front, so the switches already on it survive. This
        // comes before Launch, so that the game starts with the filter's address and key in place.
        FCommandLine::Set(fmt::format("{} WebPurifyAPIURL={}/profanity WebPurifyAPIKey={}", FCommandLine::Get(),
                                      Backend.GetUrl(), TestProfanityApiKey));
        // Switching needs somewhere to go, so the first standing lobby is copied under an id, slug
        // and name of its own. Templates are carried over by hand, because Data is replaced as a
        // whole.
        Backend.EditData("Lobbies", [](FJsonValue& Data) {
            FJsonArray Standing = Data["Standing"].AsArray();
            FJsonObject Second = Standing.front().AsObject();
            Second.Set("id", FString(24, '2'));
            Second.Set("slug", "annex");
            Second.Set("name", Annex.ToString());
            Standing.emplace_back(Second);
            Data = FJsonObject{{"Templates", Data["Templates"]}, {"Standing", Standing}};
        });
        Launch();
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        Widget = CreateWidget<UChatMenu>(&Game(), LoadClass<UChatMenu>("/Game/UI/Chat/Chat"));
        Widget->AddToViewport();
        // The menu joins a lobby without being asked. Waiting for it here means that every test
        // begins with a lobby to type into.
        RunUntil([this] { return !Widget->currentlyJoinedLobbyName.IsNone(); });
    }

    static ULobbyManager& Lobbies() { return *Game().m_LobbyManager; }
    int32 LineCount() const { return Cast<UPanelWidget>(Widget->GetWidgetFromName("Lines"))->GetChildrenCount(); }
    // Index must be below LineCount(): the result of the cast is dereferenced unchecked.
    const UChatMessage& LineAt(int32 Index) const {
        return *Cast<UChatMessage>(Cast<UPanelWidget>(Widget->GetWidgetFromName("Lines"))->GetChildAt(Index));
    }
    FString Typed() const { return Cast<UTextBlock>(Widget->GetWidgetFromName("Entry"))->GetText().ToString(); }

    // The entry is filled as well as the handler called, because Typed() reads the entry
    // afterwards: what is found there shows whether the menu cleared it.
    void Type(const FString& Text, ETextCommit Method = ETextCommit::OnEnter) {
        Cast<UTextBlock>(Widget->GetWidgetFromName("Entry"))->SetText(FText::FromString(Text));
        Widget->OnUserTextCommitted(FText::FromString(Text), Method);
    }

    /// Until that many lines are shown, or for long enough that another would have come.
    void Expect(int32 Lines) {
        // Stops at that many or more, so the exact comparison at the end can still catch a surplus
        // line. With 0 it is over at once, and only the run below gives an unwanted line time to
        // appear.
        RunUntil([this, Lines] { return LineCount() >= Lines; });
        Engine->Run(0.3f);
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        EXPECT_EQ(LineCount(), Lines);
    }

    TObjectPtr<UChatMenu> Widget;
};

TEST_F(Chat, JoinsTheFirstLobbyAndSwitchingLeavesItsLines) {
    EXPECT_EQ(Widget->currentlyJoinedLobbyName, Lobbies().GetLoadedLobbyIds().front());
    Type("hello");
    Expect(1);

    // Either lobby may be the one joined first, so the target is worked out from the current one.
    const FName Other = Widget->currentlyJoinedLobbyName == Commons ? Annex : Commons;
    Widget->TryJoinLobby(Other);
    RunUntil([this, Other] { return Widget->currentlyJoinedLobbyName == Other; });
    // Exactly one joined lobby proves that the first was left, and not merely that the second was
    // added.
    EXPECT_THAT(Lobbies().GetJoinedLobbyIds(), testing::ElementsAre(Other));
    EXPECT_EQ(LineCount(), 0);
}

TEST_F(Chat, SendsOnEnterOrFocusLossAndKeepsWhatTheFilterCouldNotCheck) {
    // Neither blanks alone nor a cleared entry may send anything, even though the second has text
    // to send.
    Type("   ");
    Type("cleared", ETextCommit::OnCleared);
    Expect(0);

    Type("by focus", ETextCommit::OnUserMovedFocus);
    Expect(1);
    EXPECT_EQ(Typed(), "");

    // The filter now answers with an error, so the count stays at the one line sent before, and
    // the text stays in the entry for the player to send again.
    Backend.InjectFault({.Path = "/profanity", .Status = 500});
    Type("lost on the way");
    Expect(1);
    EXPECT_EQ(Typed(), "lost on the way");
}

// The server passes on three lines a second from a player; the test's clock stands still, so the fourth is refused.
TEST_F(Chat, ALineThatTheServerRefusesStaysInItsSendersLogMarkedNotSent) {
    // A set is walked in sorted order, so the lines go out as four, one, three, two, and "two" is
    // the one refused.
    const std::set<FString> Said{"one", "two", "three", "four"};
    for (const FString& Line : Said) Type(Line);
    Expect(4);
    ASSERT_EQ(LineCount(), 4) << "the refused line is in the log";

    std::set<FString> Shown;
    std::vector<bool> Marked;
    // Texts are gathered in a set, which ignores their order, but marks in a vector, since the
    // position of the marked line matters.
    for (int32 Index = 0; Index < LineCount(); ++Index) {
        const UChatMessage& Line = LineAt(Index);
        Shown.insert(Line.Data->Message);
        Marked.push_back(Line.GetWidgetFromName("NotSent")->IsVisible());
        EXPECT_NE(Line.GetWidgetFromName("Time")->IsVisible(), Marked.back()) << "the mark takes the time's place";
    }
    EXPECT_EQ(Shown, Said);
    EXPECT_THAT(Marked, testing::ElementsAre(false, false, false, true)) << "the one that came back refused";
    EXPECT_NE(Cast<UTextBlock>(Widget->GetWidgetFromName("PreviewText"))->GetText().ToString(), LineAt(3).Data->Message)
        << "the preview shows what others saw";
}

// An emoji lies beyond the first 65,536 characters, and takes four bytes of UTF-8.
TEST_F(Chat, AnEmojiReachesItsSenderAndComesFromOthersWhole) {
    // The thumb is followed by a skin tone and the heart by a variation selector, so a character
    // made of two code points must stay together too.
    const FString Mine = "Hi \U0001F600 \U0001F44D\U0001F3FD", Theirs = "\u2764\uFE0F back";
    Type(Mine);
    Expect(1);
    Backend.ChatAs("Visitor", Theirs);
    Expect(2);
    // Both the stored message and the text on screen are compared, as either could lose a
    // character by itself.
    for (const auto& [Index, Said] : {std::pair(0, Mine), std::pair(1, Theirs)}) {
        EXPECT_EQ(LineAt(Index).Data->Message, Said);
        EXPECT_EQ(Cast<UTextBlock>(LineAt(Index).GetWidgetFromName("Said"))->GetText().ToString(), Said);
    }
}

TEST_F(Chat, CountsTheLocalAccountWhateverItsCase) {
    auto* Mine = NewObject<UChatMessageData>();
    // The same account id in capitals must still count as the player's own, while another id of 24
    // characters must not.
    Mine->SenderAcctID = ToUpper(Profile().GetAccountId());
    auto* Theirs = NewObject<UChatMessageData>();
    Theirs->SenderAcctID = FString(24, 'a');
    EXPECT_TRUE(Widget->IsLocalUserMessage(Mine));
    EXPECT_FALSE(Widget->IsLocalUserMessage(Theirs));
}

}  // namespace

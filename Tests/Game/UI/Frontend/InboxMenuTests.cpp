/*
 * Works the inbox menu against the test back end and its sample messages, from listing to reading,
 * claiming and deleting. An action starts in one of the menu's Try methods and is checked on two
 * sides, by the number of requests on its path and by the state of the menu's messages. Settle
 * comes between actions, because the next one depends on the state that the last answer left.
 */
#include "Profile/PlayerProfile.h"
#include "Progression/InboxManager.h"
#include "Progression/InboxMessages.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/InboxMenu.h"

namespace {

constexpr const char* ViewPath = "/ssc/invoke/message_action_view";
constexpr const char* AcceptPath = "/ssc/invoke/message_action_accept";
constexpr const char* DeletePath = "/ssc/invoke/message_action_delete";

/// A player past the tutorials, in the inbox with the sample messages.
class Inbox : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        Launch();
        GEngine->LoadMap("Frontend");
        // The boot menu may be current at first, so the wait passes over it and asks for another
        // menu that is fully built.
        RunUntil([] {
            const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
            return Current && Game().GetMenuMgr()->GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Current->GetBuildState() == EMenuBuildState::Ready;
        });
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_InboxMenu);
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_InboxMenu; });
        Menu = Cast<UInboxMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        RunUntil([this] { return Menu->GetBuildState() == EMenuBuildState::Ready; });
    }

    // Finds a message by its subject in the menu's present list, or gives null. Tests call it
    // again after each answer instead of keeping the pointer.
    UInboxMessageData* Entry(const char* Subject) const {
        for (UInboxMessageData* Message : Menu->Data->Messages)
            if (Message->Subject.ToString() == Subject) return Message;
        return nullptr;
    }

    void Settle() {
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
        // An answer may set off a further request in the next frames; the short run lets it start,
        // and the second wait then takes it in.
        Engine->Run(0.1f);
        RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    }

    TObjectPtr<UInboxMenu> Menu;
};

TEST_F(Inbox, ListsTheRunningMessagesWithAParagraphForEachPicture) {
    ASSERT_EQ(Menu->Data->Messages.size(), 3u);
    EXPECT_EQ(Entry("Welcome to Talvorn")->Type, EInboxMessageType::Reward);
    EXPECT_EQ(Entry("Welcome to Talvorn")->Paragraphs.size(), 2u);
    EXPECT_EQ(Entry("A new chapter")->Type, EInboxMessageType::Announcement);

    // Two paragraphs and one picture make one paragraph.
    Backend.EditData("Inbox", [](FJsonValue& Messages) {
        Messages.EditArray()[0].EditObject().Set("Icons", FJsonArray{"/Game/UI/Inbox/PictureGift"});
    });
    // The edit is made at the back end, so the manager sees it only after fetching the inbox
    // again.
    Menu->mInboxManager->GetPlayerInbox();
    Settle();
    UBaseMessage* Welcome =
        Menu->mInboxManager->GetMessage(Menu->mInboxManager->FindMessageIndex(Entry("Welcome to Talvorn")->Id));
    EXPECT_EQ(Menu->CreateInboxMessageData(Welcome)->Paragraphs.size(), 1u);
}

TEST_F(Inbox, EachActionIsSentOnceAndAGiftIsKeptUntilClaimed) {
    const FString Welcome = Entry("Welcome to Talvorn")->Id;
    Menu->TryDeleteInboxMessage(Welcome);
    Settle();
    EXPECT_EQ(Backend.CountRequests(DeletePath), 0) << "an unclaimed gift is kept";

    Menu->TryMarkInboxMessageRead(Welcome);
    Settle();
    // The first answer has been taken in by now, so it is the read state of the message that stops
    // a second request.
    Menu->TryMarkInboxMessageRead(Welcome);
    Settle();
    EXPECT_EQ(Backend.CountRequests(ViewPath), 1);
    EXPECT_TRUE(Entry("Welcome to Talvorn")->IsRead);

    const int32 Gems = Profile().GetCurrencyAmount(ECurrencyType::HardCurrency);
    Menu->TryClaimInboxMessageItems(Welcome);
    Settle();
    Menu->TryClaimInboxMessageItems(Welcome);
    Settle();
    EXPECT_EQ(Backend.CountRequests(AcceptPath), 1);
    // The sample gift is worth 50; a gift paid twice would give 100.
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::HardCurrency), Gems + 50);
    EXPECT_EQ(Entry("Welcome to Talvorn")->ClaimState, EInboxRewardsMessageClaimState::Claimed);

    Menu->TryDeleteInboxMessage(Welcome);
    Settle();
    EXPECT_EQ(Backend.CountRequests(DeletePath), 1);
    EXPECT_EQ(Menu->GetInboxMessageData(Welcome), nullptr);
    EXPECT_EQ(Menu->GetInboxMessageIndex(ToUpper(Entry("A new chapter")->Id)), 1) << "ids compare without case";
}

TEST_F(Inbox, TheSyncEventsCarryNoMessage) {
    // The handler gets a null message with these two events and must not read it.
    Menu->mInboxManager->m_inboxEvent.Broadcast(EInboxManagerEvent::SyncStart, nullptr);
    Menu->mInboxManager->m_inboxEvent.Broadcast(EInboxManagerEvent::SyncFinished, nullptr);
    EXPECT_EQ(Menu->Data->Messages.size(), 3u);
}

}  // namespace

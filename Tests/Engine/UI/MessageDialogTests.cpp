/*
 * Opens two message dialogs over a button and taps through them, reading from the shared log what
 * got through. The list of open dialogs runs from the oldest to the newest, and a tap on OK
 * reaches the newest, so they close in the reverse order of opening.
 */
#include "UI/MessageDialog.h"
#include "WidgetFixture.h"

namespace {

using MessageDialog = WidgetTest;

TEST_F(MessageDialog, CoversTheScreenUntilItsOwnOkIsTapped) {
    Show("{'Class': 'UButton', 'Name': 'Under', 'Width': 200, 'Height': 200}");
    Find<UButton>("Under")->OnClicked.Add([] { UProbeWidget::Log.push_back("under"); });
    UMessageDialog* First = FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("Boss must be initialized!"));
    UMessageDialog* Second =
        FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("Second"), FText::FromString("Raid"));
    ASSERT_NE(First, nullptr);
    First->OnDismissed.Add([](EAppReturnType) { UProbeWidget::Log.push_back("first dismissed"); });
    EXPECT_EQ(FMessageDialog::GetOpenDialogs(), (std::vector<UMessageDialog*>{First, Second}));
    EXPECT_EQ(Second->mTitleText->GetText().ToString(), "Raid");
    EXPECT_FALSE(First->mTitleText->IsVisible()) << "no title, no empty line";

    EXPECT_TRUE(Tap("Under"));
    EXPECT_EQ(TakeLog(), FLog()) << "the dialog takes the tap";

    EXPECT_TRUE(Tap("mOkButton"));
    EXPECT_EQ(FMessageDialog::GetOpenDialogs(), (std::vector<UMessageDialog*>{First})) << "the newest is in front";
    EXPECT_EQ(Find<UTextBlock>("mMessageText")->GetText().ToString(), "Boss must be initialized!");
    EXPECT_TRUE(Tap("mOkButton"));
    EXPECT_TRUE(FMessageDialog::GetOpenDialogs().empty());
    // The tap has already closed this dialog, so dismissing it again must not fire OnDismissed a
    // second time.
    First->Dismiss();
    EXPECT_EQ(TakeLog(), (FLog{"first dismissed"})) << "a dialog goes once";

    // The same tap as before, which arrives now that no dialog is open.
    Tap("Under");
    EXPECT_EQ(TakeLog(), (FLog{"under"}));
}

}  // namespace

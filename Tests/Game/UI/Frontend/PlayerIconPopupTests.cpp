/*
 * Opens the player's own card over the main menu and checks how it edits the name and picks a
 * face. SetUp waits for a menu that can carry the popup, and Open queues the popup and waits until
 * it is built. The tests then call its handlers or tap the screen, and compare the requests
 * counted by the back end with what the profile holds. Commit returns once requests and loading
 * screen are gone, so results can be read straight after it.
 */
#include "Core/Strings.h"
#include "OnlineData/MainMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/EditableText.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/PlayerModule.h"
#include "UI/Frontend/Popups/PlayerIconPopup.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/TextBlock.h"

namespace {

// Confirming another face is counted under this path, and committing a new name under the next.
constexpr const char* AvatarPath = "/ssc/invoke/set_avatar";
constexpr const char* SavePath = "/profiles";

/// A player past the tutorials, with their own card open over the main menu.
class PlayerIconPopup : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        Launch();
        GEngine->LoadMap("Frontend");
        // The boot-up menu may be ready as well, so its type is ruled out besides checking the
        // build state.
        RunUntil([] {
            const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
            return Current && Game().GetMenuMgr()->GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Current->GetBuildState() == EMenuBuildState::Ready;
        });
        Open();
    }

    // Can be called again after a popup has closed: it puts a fresh one in Popup.
    void Open() {
        UPopupManager& Popups = *Game().GetPopupMgr();
        Popup = Cast<UPlayerIconPopup>(Popups.CreatePopup(EPopupType::EPT_PlayerIconPopup));
        Popups.AddPopupToQueue(Popup);
        RunUntil([this] { return Popup->GetBuildState() == EMenuBuildState::Ready; });
    }

    // Sets the field and then reports the commit, as the Enter key would. If nothing is sent, the
    // wait ends as soon as it finds nothing outstanding.
    void Commit(const FString& Name) {
        Popup->mNameField->SetText(FText::FromString(Name));
        Popup->OnUserTextCommitted(FText::FromString(Name), ETextCommit::OnEnter);
        RunUntil([] {
            return !FOutsideWait::IsAnyOutstanding() && !Game().GetMenuMgr()->GetMenuLoadingWidget()->IsInViewport();
        });
    }

    // Children of other types are skipped, and the order of the container is kept, since the tests
    // pick faces by index.
    std::vector<UPlayerIcon*> Faces() const {
        std::vector<UPlayerIcon*> Found;
        for (UWidget* Child : Popup->mContainer->GetAllChildren())
            if (auto* Icon = Cast<UPlayerIcon>(Child)) Found.push_back(Icon);
        return Found;
    }

    TObjectPtr<UPlayerIconPopup> Popup;
};

TEST_F(PlayerIconPopup, CutsANameToFifteenCharacters) {
    Popup->mNameField->SetText(FText::FromString("Twenty characters!!!"));
    Popup->OnUserTextChanged(FText::FromString("Twenty characters!!!"));
    EXPECT_EQ(Popup->mNameField->GetText().ToString(), "Twenty characte");
    // The limit counts characters, not bytes: the fifteen kept here include three accented
    // letters, which take two bytes each in UTF-8, 18 bytes in all.
    Popup->OnUserTextChanged(FText::FromString("Égalité à tout prix, toujours"));
    EXPECT_EQ(Popup->mNameField->GetText().ToString(), "Égalité à tout ");
}

TEST_F(PlayerIconPopup, CountsTheCharactersOfTheName) {
    Popup->mPlayerIconPopupData->playerStr = "Zoë Ærø";
    Popup->FillOut();
    EXPECT_EQ(Cast<UTextBlock>(Popup->GetWidgetFromName("NameLength"))->GetText().ToString(), "7/15");
}

TEST_F(PlayerIconPopup, SendsNoEmptyNameAndRenamesWithAClearOne) {
    // Setup may already have used this path, so the test compares with a count taken now.
    const int32 Before = Backend.CountRequests(SavePath);
    for (const char* Blank : {"", "   "}) Commit(Blank);
    // The name itself would be acceptable here; it is the way of committing that must keep it from
    // being sent.
    Popup->OnUserTextCommitted(FText::FromString("Wren"), ETextCommit::OnCleared);
    EXPECT_EQ(Backend.CountRequests(SavePath), Before);
    EXPECT_EQ(Profile().GetDisplayName(), "Challenger");

    Commit("Wren");
    EXPECT_EQ(Backend.CountRequests(SavePath), Before + 1);
    EXPECT_EQ(Profile().GetDisplayName(), "Wren");
}

TEST_F(PlayerIconPopup, HighlightsTheChosenFaceWhateverItsCase) {
    ASSERT_EQ(Faces().size(), 3u) << "one for each character owned";
    const FString Chosen = Faces()[1]->GetIconTexture().ToString();
    // The path goes in as upper case, so a comparison that minds case would highlight no face.
    Popup->OnIconSelected(TAssetPtr<UTexture2D>(ToUpper(Chosen)));
    for (UPlayerIcon* Face : Faces()) {
        const bool bHighlighted = Face->GetWidgetFromName("mHighlight")->GetVisibility() == EVisibility::Visible;
        EXPECT_EQ(bHighlighted, Face == Faces()[1]) << Face->GetIconTexture().ToString();
    }
}

// The first tap out of the name box, on a face, picks the face: leaving the box with the name unchanged sends nothing
// and shows no loading screen that would swallow the tap.
TEST_F(PlayerIconPopup, ATapOnAFaceWhileTheNameIsEditedPicksIt) {
    const int32 Before = Backend.CountRequests(SavePath);
    Engine->Run(1);
    Tap("mNameField");
    Engine->Run(1);
    ASSERT_TRUE(Popup->mNameField->HasKeyboardFocus());
    UPlayerIcon* Face = Faces()[2];
    // A tap at a screen position passes through focus and hit testing, which a direct call of the
    // face's handler would skip.
    TapAt(Face->GetGeometry().GetScreenBounds().GetCenter());
    Engine->Run(0.5f);
    EXPECT_FALSE(Popup->mNameField->HasKeyboardFocus());
    EXPECT_EQ(Face->GetWidgetFromName("mHighlight")->GetVisibility(), EVisibility::Visible);
    EXPECT_EQ(Backend.CountRequests(SavePath), Before);
}

TEST_F(PlayerIconPopup, SavesOnlyAnotherFace) {
    // No face has been picked yet, so confirming has nothing to save.
    Popup->ConfirmClick();
    RunUntil([this] { return Popup->HasBuiltOff(); });
    EXPECT_EQ(Backend.CountRequests(AvatarPath), 0);

    Open();
    Popup->OnIconSelected(Faces()[2]->GetIconTexture());
    Popup->ConfirmClick();
    RunUntil([this] { return Popup->HasBuiltOff(); });
    EXPECT_EQ(Backend.CountRequests(AvatarPath), 1);
    EXPECT_EQ(Profile().GetAvatar().ToString(), "/Game/Characters/Portraits/Tarnex_A_Head_Basic");
}

TEST_F(PlayerIconPopup, AnEmptyBarWithoutANextLevelAndNoFacesWithoutCharacters) {
    // Data without characters or a next level replaces what SetUp loaded, and filling out again
    // must clear the faces already there.
    Popup->mPlayerIconPopupData = NewObject<UPlayerIconPopupData>();
    Popup->FillOut();
    EXPECT_TRUE(Faces().empty());
    // NaN equals nothing, so this also fails if the share is worked out as zero divided by zero.
    EXPECT_EQ(Popup->mProgressBar->GetPercent(), 0.0f);
    Popup->ConfirmClick();
    RunUntil([this] { return Popup->HasBuiltOff(); });
    EXPECT_EQ(Backend.CountRequests(AvatarPath), 0);
}

}  // namespace

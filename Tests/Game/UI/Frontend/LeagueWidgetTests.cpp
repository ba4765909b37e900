/*
 * Feeds hand-built data to league rows and tiles and checks what they then display. The fixture
 * logs in before every test, and the usual path is to build a widget with Show, hand it a shared
 * data object through SetData, repaint with FillOutEntry and read the result through TextOf and
 * PictureOf. The rows keep pointing at that shared object, so a test can change a field and
 * repaint without calling SetData again. Clicks are simulated by broadcasting a button's OnClicked
 * and recording what the row's delegate receives. The mercenary test differs: it assembles its row
 * by hand, and SetData alone paints it.
 */
#include "Catalogue/CharacterCardData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/LeagueCards.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

namespace {

class LeagueWidgets : public FOnlineGameFixture {
protected:
    void SetUp() override { LogIn(); }

    // Builds a widget from the class asset called Name in the leagues UI folder, so "SearchEntry"
    // loads /Game/UI/Leagues/SearchEntry. The widget is already in the viewport when it is
    // returned, so tests can read and click it straight away.
    template <class T>
    static T* Show(const char* Name) {
        T* Widget = CreateWidget<T>(&Game(), LoadClass<T>(fmt::format("/Game/UI/Leagues/{}", Name)));
        EXPECT_NE(Widget, nullptr) << Name;
        Widget->AddToViewport();
        return Widget;
    }
    static FString TextOf(UTextBlock* Text) { return Text->GetText().ToString(); }
    // Yields the texture object itself, so comparisons made with it are by identity: two textures
    // with equal pixels would still count as different.
    static UTexture2D* PictureOf(UImage* Image) { return Image->Brush.Texture.Get(); }
};

TEST_F(LeagueWidgets, TheIconFolderHoldsTheCrestsAndOnlyPlainNamesLoad) {
    const std::vector<FName> Names = LeagueIcons::ListNames();
    // The whole vector is compared, so order and count matter as well as content. Adding an icon
    // to the folder means adding its name here, in the position where ListNames returns it.
    EXPECT_EQ(Names, (std::vector<FName>{"auridan_icon", "grinnet_icon", "veyric_icon"}));
    EXPECT_NE(LeagueIcons::Load("veyric_icon"), nullptr);
    // These names cover climbing out of the folder, entering a subfolder, an absolute path, a
    // drive-style colon and a plain name with no asset behind it. All must give null, because icon
    // names also arrive in other players' league data.
    for (const char* Unsafe : {"", "../Icons/Shield", "TempLeagueIcons/veyric_icon", "/Game/UI/Icons/Shield", "..",
                               "veyric_icon/..", "C:veyric", "no_such_icon"}) {
        EXPECT_EQ(LeagueIcons::Load(Unsafe), nullptr) << Unsafe;
    }
}

TEST_F(LeagueWidgets, ASearchRowShowsTheLeagueAndKeepsItsIconForANameThatLoadsNothing) {
    auto* Entry = Show<ULeagueSearchEntry>("SearchEntry");
    // Taken before any data is set, so the later comparison can tell an untouched icon from a
    // replaced one.
    UTexture2D* Placeholder = PictureOf(Entry->Icon);
    auto League =
        std::make_shared<FLeaguePublicData>(FLeaguePublicData{.ID = "QX7T2A",
                                                              .Name = "Ember Court",
                                                              .LeaderName = "Wren",
                                                              .TV = 12500,
                                                              .CurrentMemberCount = 12,
                                                              .MaxMemberCount = 50,
                                                              .IconName = "../Icons/Shield",
                                                              .LanguageName = "French",
                                                              .IntroMessage = "<b>All welcome</b>",
                                                              .LeagueJoinability = ELeagueJoinability::ELJ_Application,
                                                              .ArmoryUpgradeData = {.Level = 2},
                                                              .PerksUpgradeData = {.Level = 3}});
    Entry->SetData(League);
    Entry->FillOutEntry();
    // Expected texts after one repaint. The threat value gains a thousands separator (12500 reads
    // "12,500"), and the tags in the intro message come out as literal characters instead of being
    // applied as formatting.
    const std::pair<UTextBlock*, const char*> Shown[] = {
        {Entry->NameText, "Ember Court"},
        {Entry->IDText, "QX7T2A"},
        {Entry->DescriptionText, "<b>All welcome</b>"},
        {Entry->LeaderText, "Wren"},
        {Entry->ThreatValueText, "TV: 12,500"},
        {Entry->MemberCountText, "Members: 12 / 30"},
        {Entry->LanguageText, "French"},
        {Entry->TypeText, "TYPE: APPLICATION"},
    };
    for (const auto& [Widget, Text] : Shown) EXPECT_EQ(TextOf(Widget), Text);
    EXPECT_EQ(Entry->ArmoryLevelText->GetText().ToString(), "2");
    EXPECT_EQ(Entry->PerksLevelText->GetText().ToString(), "3");
    EXPECT_EQ(PictureOf(Entry->Icon), Placeholder) << "a path from another player loads nothing";

    // Changing the shared league is enough for the row to see it, but nothing on screen changes
    // until FillOutEntry runs again.
    League->IconName = "grinnet_icon";
    League->LeagueJoinability = ELeagueJoinability::ELJ_Open;
    Entry->FillOutEntry();
    // Passes only if loading the same icon name twice gives the same texture object.
    EXPECT_EQ(PictureOf(Entry->Icon), LeagueIcons::Load("grinnet_icon"));
    EXPECT_EQ(TextOf(Entry->TypeText), "TYPE: OPEN");

    std::vector<ULeagueSearchEntry*> Applied;
    Entry->ClickDelegate = [&](ULeagueSearchEntry* Row) { Applied.push_back(Row); };
    Entry->ApplyButton->OnClicked.Broadcast();
    // Comparing the full list proves that one click calls the delegate exactly once and passes the
    // clicked row itself.
    EXPECT_EQ(Applied, std::vector<ULeagueSearchEntry*>{Entry});
}

TEST_F(LeagueWidgets, ARosterRowsEditButtonFollowsWhoMayManageWhom) {
    auto* Entry = Show<ULeagueRosterEntry>("RosterEntry");
    auto Member = std::make_shared<FLeagueMemberData>();
    Member->Name = "Bot Ansel";
    Member->CheckedIn = true;
    Entry->SetData(Member);
    // One viewer and row pairing. bBefore is the button's state before the call. Where the ranks
    // decide the result, it is the opposite of bEnabled, so a call that did nothing would fail the
    // case.
    struct FCase {
        ELeagueRank Viewer;
        ELeagueRank Row;
        bool bBefore;
        bool bEnabled;
    };
    // A leader may edit an officer and an officer may edit a member, but an officer may not edit
    // an equal or a superior, nor a member another member. For the None and Pending viewers,
    // before and after are equal: the button is expected to stay as it was, on in one case and off
    // in the other.
    const FCase Cases[] = {
        {ELeagueRank::ELR_Leader, ELeagueRank::ELR_Officer, false, true},
        {ELeagueRank::ELR_Officer, ELeagueRank::ELR_Member, false, true},
        {ELeagueRank::ELR_Officer, ELeagueRank::ELR_Officer, true, false},
        {ELeagueRank::ELR_Officer, ELeagueRank::ELR_Leader, true, false},
        {ELeagueRank::ELR_Member, ELeagueRank::ELR_Member, true, false},
        {ELeagueRank::ELR_None, ELeagueRank::ELR_Member, true, true},
        {ELeagueRank::ELR_Pending, ELeagueRank::ELR_Member, false, false},
    };
    for (const FCase& Case : Cases) {
        Member->Rank = Case.Row;
        // The same row serves all the cases, so the starting state is set again each time to keep
        // one case's result from leaking into the next.
        Entry->EditButton->SetIsEnabled(Case.bBefore);
        Entry->SetEntryButtonState(Case.Viewer);
        EXPECT_EQ(Entry->EditButton->GetIsEnabled(), Case.bEnabled)
            << EnumName(Case.Viewer) << " on " << EnumName(Case.Row);
    }

    Member->Rank = ELeagueRank::ELR_Officer;
    Entry->FillOutEntry();
    EXPECT_EQ(TextOf(Entry->ProfileNameText), "Bot Ansel: Officer");
    EXPECT_TRUE(Entry->CheckedInCheckbox->IsChecked());
    EXPECT_FLOAT_EQ(Entry->RankImage->ColorAndOpacity.R, 0.3f);
    // A value that matches no named rank must still give readable text, so the label falls back to
    // "No rank".
    Member->Rank = static_cast<ELeagueRank>(255);
    Entry->FillOutEntry();
    EXPECT_EQ(TextOf(Entry->ProfileNameText), "Bot Ansel: No rank");
    // Every rank reads in words, never as the enumeration's value name.
    for (const auto& [Rank, Shown] : {std::pair{ELeagueRank::ELR_Leader, "Bot Ansel: Leader"},
                                      std::pair{ELeagueRank::ELR_Member, "Bot Ansel: Member"},
                                      std::pair{ELeagueRank::ELR_Pending, "Bot Ansel: Applicant"}}) {
        Member->Rank = Rank;
        Entry->FillOutEntry();
        EXPECT_EQ(TextOf(Entry->ProfileNameText), Shown);
    }
}

TEST_F(LeagueWidgets, AnIconTileReportsItsNameAndLightsWithoutMoving) {
    auto* Tile = Show<ULeagueIconPopupIconContainer>("IconContainer");
    Tile->SetIconName("auridan_icon");
    EXPECT_EQ(PictureOf(Tile->mLeagueIcon), LeagueIcons::Load("auridan_icon"));
    // Stays at its default until the click, so the check below also shows that the delegate ran.
    FName Clicked;
    Tile->ClickDelegate = [&](FName Name) { Clicked = Name; };
    Tile->mBtn->OnClicked.Broadcast();
    EXPECT_EQ(Clicked, FName("auridan_icon"));
    Tile->SetHighlighted(true);
    EXPECT_TRUE(Tile->mHighlight->IsVisible());
    Tile->SetHighlighted(false);
    // Checks for Hidden exactly, as IsVisible would also be false for a collapsed widget. A hidden
    // widget keeps its space in the layout, so the tile does not shift when its highlight goes
    // out.
    EXPECT_EQ(Tile->mHighlight->GetVisibility(), EVisibility::Hidden);

    auto* Applicant = Show<ULeaguePendingEntry>("PendingEntry");
    // Repainting before any data has been set must be harmless, so this call comes ahead of
    // SetData on purpose.
    Applicant->FillOutEntry();
    Applicant->SetData(std::make_shared<FLeagueMemberData>(FLeagueMemberData{.Name = "Bot Cyra"}));
    Applicant->FillOutEntry();
    EXPECT_EQ(TextOf(Applicant->ProfileNameText), "Bot Cyra");
    std::vector<FString> Answers;
    // The handlers get the row and read the applicant through GetData, so the recorded strings
    // show both which button fired and whose row it was.
    Applicant->AcceptDelegate = [&](ULeaguePendingEntry* Row) { Answers.push_back("accept " + Row->GetData()->Name); };
    Applicant->RejectDelegate = [&](ULeaguePendingEntry* Row) { Answers.push_back("reject " + Row->GetData()->Name); };
    Applicant->AcceptButton->OnClicked.Broadcast();
    Applicant->RejectButton->OnClicked.Broadcast();
    EXPECT_EQ(Answers, (std::vector<FString>{"accept Bot Cyra", "reject Bot Cyra"}));
}

TEST_F(LeagueWidgets, APerkRowFillsItsBarByLevelAndEmptyWithoutLevels) {
    auto* Entry = Show<UPerkEntry>("PerkEntry");
    // The bar is level over maximum, so 1 of 5 gives 0.2. With a maximum of 0 the bar must read 0
    // and not the result of a division by zero. The button stays enabled only while the level is
    // below the maximum.
    const struct {
        int32 Level, MaxLevel;
        float Bar;
        bool bSpendable;
        const char* Shown;
    } Cases[] = {
        {1, 5, 0.2f, true, "1 / 5"},
        {5, 5, 1.0f, false, "5 / 5"},
        {0, 0, 0.0f, false, "0 / 0"},
    };
    for (const auto& Case : Cases) {
        // Switched on before each case, so the disabled results for 5 of 5 and 0 of 0 must come
        // from the row itself.
        Entry->PerkButton->SetIsEnabled(true);
        Entry->SetData(
            std::make_shared<FPerkData>(FPerkData{.PerkID = "LeagueToughness",
                                                  .CurrentLevel = Case.Level,
                                                  .MaxLevel = Case.MaxLevel,
                                                  .DataAssetRef = {"/Game/UI/Assets/LeaguePerks/LeagueToughness"}}));
        Entry->FillOutEntry();
        EXPECT_FLOAT_EQ(Entry->PerkProgressBar->Percent, Case.Bar) << Case.Shown;
        EXPECT_EQ(Entry->PerkButton->GetIsEnabled(), Case.bSpendable) << Case.Shown;
        EXPECT_EQ(TextOf(Entry->PerkProgressText), Case.Shown);
    }
    // The name shown is not the PerkID, which is "LeagueToughness". It is read after the last
    // case, so it also holds for a perk without levels.
    EXPECT_EQ(TextOf(Entry->PerkNameText), "Toughness");
}

TEST_F(LeagueWidgets, ARaidEnemyShowsItsLegendAndWhetherItIsBeaten) {
    auto* Entry = Show<URaidEnemySetupEntry>("RaidEnemySetupEntry");
    UTexture2D* Placeholder = PictureOf(Entry->EnemyImage);
    auto Enemy = std::make_shared<FLeagueRaidEnemyData>();
    // An ID with no legend must leave the picture alone, and half health must keep the defeated
    // mark hidden.
    Enemy->AIData.AICharacterID = "NoSuchFighter";
    Enemy->HealthPercent = 0.5f;
    Entry->SetData(Enemy);
    Entry->FillOutEntry();
    EXPECT_EQ(PictureOf(Entry->EnemyImage), Placeholder) << "no legend, no new picture";
    EXPECT_FALSE(Entry->DefeatedImage->IsVisible());

    Enemy->AIData.AICharacterID = "Morvath_A";
    Enemy->AIData.CharacterLevel = 5;
    Enemy->AIData.StarRating = 2;
    // Zero health is what turns the defeated mark on. The same shared enemy is altered, so a
    // repaint suffices.
    Enemy->HealthPercent = 0;
    Entry->FillOutEntry();
    EXPECT_NE(PictureOf(Entry->EnemyImage), Placeholder);
    EXPECT_TRUE(Entry->DefeatedImage->IsVisible());
    EXPECT_EQ(TextOf(Entry->CharStatsText), "Level 5\n2 stars");
    EXPECT_EQ(TextOf(Entry->StartOrLogButtonText), "Starborn Morvath") << "the name that the fight shows";
}

TEST_F(LeagueWidgets, AMercenaryRowShowsItsPortraitByGearAndZeroCountsWhenNotForHire) {
    // Read from the game data, so the top-level case still holds if the maximum gear level is
    // changed there.
    const int32 MaxGearLevel = GameData().GetGlobalGameData().Gear.MaxGearLevel;
    const UUIAssetManager& Assets = *Game().GetUIAssetMgr();
    enum class EGear { AllAtMax, OneSlotEmpty };
    const struct {
        const char* What;
        FName Character;
        EGear Gear;
        // Empty means that no legend is expected for the character. Otherwise it names the mesh
        // type whose card texture should appear: Elite with every piece at the top level, Basic
        // with a slot empty.
        std::optional<ECharacterMeshType> Portrait;
        std::optional<FMercenaryCardInfo> Hire;
        const char *Earned, *Hired;
    } Cases[] = {
        {"all five pieces at the top level", "Amarael_A", EGear::AllAtMax, ECharacterMeshType::Elite,
         FMercenaryCardInfo{.Earned = 40, .Hired = 3}, "EARNED: 40", "HIRED: 3"},
        {"a slot empty", "Amarael_A", EGear::OneSlotEmpty, ECharacterMeshType::Basic, std::nullopt, "EARNED: 0",
         "HIRED: 0"},
        {"no legend", "NoSuchFighter", EGear::AllAtMax, std::nullopt, std::nullopt, "EARNED: 0", "HIRED: 0"},
    };
    for (const auto& Case : Cases) {
        // A new card for each case, so an emptied slot or hire details from one case cannot carry
        // over to the next.
        auto* Card = NewObject<UCharacterCardData>(&Game());
        Card->Name = Case.Character;
        Card->StarRating = 1;
        Card->ThreatValue = 1250;
        for (TObjectPtr<UGearCardData>& Piece : Card->gearItems) {
            Piece = NewObject<UGearCardData>(Card);
            Piece->Level = MaxGearLevel;
        }
        if (Case.Gear == EGear::OneSlotEmpty) Card->gearItems[2] = nullptr;
        // Without hire details MercenaryInfo is left as the new card has it, and the row must then
        // show zero for both counts.
        if (Case.Hire) Card->MercenaryInfo = std::make_shared<FMercenaryCardInfo>(*Case.Hire);

        // The layout's order: the references first, then the card once the row is in its list.
        auto* Entry = NewObject<UMercenaryEntry>(&Game());
        auto* List = NewObject<UVerticalBox>(&Game());
        List->AddChild(Entry);
        List->AddToViewport();
        Entry->SetReferences(NewObject<UImage>(Entry), NewObject<UImage>(Entry), NewObject<UTextBlock>(Entry),
                             NewObject<UTextBlock>(Entry), NewObject<UTextBlock>(Entry), NewObject<UTextBlock>(Entry));
        Entry->SetData(Card);

        const UMaterialInstanceDynamic* Face = Entry->mCardImage->GetDynamicMaterial();
        ASSERT_NE(Face, nullptr) << Case.What;
        const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Case.Character);
        // Requires a legend exactly when the case names a portrait. This has to stop the test on
        // failure, because the next check dereferences Case.Portrait whenever a legend exists.
        ASSERT_EQ(Legend != nullptr, Case.Portrait.has_value()) << Case.What;
        // With no legend the portrait parameter must be null, though the material itself still
        // exists.
        EXPECT_EQ(Face->GetTextureParameterValue("CharPortrait"),
                  Legend ? Legend->GetCardTextureFromMeshType(*Case.Portrait) : nullptr)
            << Case.What;
        EXPECT_EQ(TextOf(Entry->mTVText), "TV: 1250") << Case.What;
        EXPECT_EQ(TextOf(Entry->mEarnedText), Case.Earned) << Case.What;
        EXPECT_EQ(TextOf(Entry->mHiredText), Case.Hired) << Case.What;
        EXPECT_EQ(PictureOf(Entry->mBGImage), Assets.GetCharacterClassImage(Card->CharacterClass)) << Case.What;
    }
}

}  // namespace

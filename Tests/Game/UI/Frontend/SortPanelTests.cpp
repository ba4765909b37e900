/*
 * Drives the sort panel, and the button that sums up its state, as widgets on a logged-in game
 * without opening a menu. A test hands over cards made from short rows, clicks child buttons by
 * name, and reads the outcome from the panel's current list or from the lists its callback
 * delivered. Both are reduced to card names, so that an order can be compared as plain text.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/SortPanel.h"

namespace {

// The shard defaults matter for a row with 0 stars: 0 of 10 shards makes it a locked card, while
// 10 of 10 makes it one that can be unlocked and is sorted among the owned.
struct FCardRow {
    const char* Name;
    const char* BaseName;
    ECharacterCardClasses Class;
    int32 Stars;
    int32 Threat;
    int32 Shards = 0;
    int32 ShardsToNextStar = 10;
};

class SortPanel : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        Panel = CreateWidget<USortPanel>(&Game(), LoadClass("/Game/UI/Components/SortPanel"));
        Panel->AddToViewport();
        // Names are stored rather than cards, so a delivery keeps the order it had when it came.
        // Handing over a source list makes no delivery; the drop-down test relies on that.
        Panel->OnSortedListChangedCallback = [this](const FCharacterCards& List) { Deliveries.push_back(Names(List)); };
    }

    void Give(std::initializer_list<FCardRow> Rows) {
        FCharacterCards Cards;
        for (const FCardRow& Row : Rows) {
            auto* Card = NewObject<UCharacterCardData>(&Game());
            Card->Name = Row.Name;
            Card->BaseCharacterName = Row.BaseName;
            Card->CharacterClass = Row.Class;
            Card->StarRating = Row.Stars;
            Card->ThreatValue = Row.Threat;
            Card->Shards = Row.Shards;
            Card->ShardsToNextStar = Row.ShardsToNextStar;
            Cards.emplace_back(Card);
        }
        Panel->SetSourceCharacterList(Cards);
    }

    static std::vector<FString> Names(const FCharacterCards& List) {
        std::vector<FString> Result;
        for (const UCharacterCardData* Card : List) Result.push_back(Card->Name.ToString());
        return Result;
    }
    std::vector<FString> Sorted() const { return Names(Panel->GetSortedFilteredList()); }
    template <class T>
    T& Part(const char* Name) const {
        // The name must belong to a child of type T, as the result is dereferenced without a
        // check.
        return *Cast<T>(Panel->GetWidgetFromName(Name));
    }
    void Toggle(const char* Name) { Part<UToggleButton>(Name).SimulateClick(); }
    void ChooseSort(const char* Button) {
        Part<USortButton>(Button).SimulateClick();
        // A sort chosen while the drop-down moves is ignored, so a second goes by before a test
        // can make its next choice.
        Engine->Run(1);
    }

    TObjectPtr<USortPanel> Panel;
    std::vector<std::vector<FString>> Deliveries;
};

using enum ECharacterCardClasses;

TEST_F(SortPanel, SortsByNameThenVariantInEitherDirectionWhichAnotherSortKeeps) {
    // Two of the same base name differ by the variant of their legend; one without a legend has none, and comes first.
    Give({{"Tarnex_A", "Tarnex", Tech, 1, 600},
          {"Amarael_A", "Amarael", Might, 1, 660},
          {"Amarael_Unknown", "Amarael", Might, 1, 100},
          {"Pirouel_A", "Pirouel", Agility, 1, 612}});
    // Nothing has been clicked yet, so this is the opening order: by name, descending.
    EXPECT_EQ(Sorted(), (std::vector<FString>{"Tarnex_A", "Pirouel_A", "Amarael_A", "Amarael_Unknown"}));
    Toggle("mAscendingSortToggleBtn");
    // The exact reverse of the list above. The variant turns round with the name, so the card
    // without a legend goes from last to first.
    EXPECT_EQ(Deliveries.back(), (std::vector<FString>{"Amarael_Unknown", "Amarael_A", "Pirouel_A", "Tarnex_A"}));

    // The direction is the toggle's alone: choosing another sort leaves it as the player set it.
    ChooseSort("mThreatValueSortBtn");
    EXPECT_TRUE(Panel->IsAscending());
    // Ascending by threat: 100, 600, 612, 660.
    EXPECT_EQ(Deliveries.back(), (std::vector<FString>{"Amarael_Unknown", "Tarnex_A", "Pirouel_A", "Amarael_A"}));
}

TEST_F(SortPanel, LockedCardsComeLastWhateverTheirKey) {
    Give({{"Weak", "Amarael", Might, 1, 100},
          {"LockedStrong", "Drummok", Might, 0, 9000, 2, 10},
          {"Strong", "Pirouel", Agility, 3, 800},
          {"ReadyToUnlock", "Solenne", Magic, 0, 500, 10, 10},
          {"LockedWeak", "Morvath", Ultrakin, 0, 50}});
    ChooseSort("mThreatValueSortBtn");
    // Descending by threat among the cards that are owned or can be unlocked: 800, 500, 100. The
    // locked ones follow, 9000 and then 50, although 9000 is the highest of them all.
    EXPECT_EQ(Deliveries.back(),
              (std::vector<FString>{"Strong", "ReadyToUnlock", "Weak", "LockedStrong", "LockedWeak"}));
    EXPECT_EQ(Part<UQuorlTextWidget>("mCurSortText").GetText().ToString(), "Threat");

    ChooseSort("mStarRatingSortBtn");
    Toggle("mAscendingSortToggleBtn");
    // Ascending by stars: 0, 1, 3, and then the locked cards. They have 0 stars as well, but being
    // locked outweighs the direction, so turning the sort round does not bring them to the front.
    EXPECT_EQ(Deliveries.back(),
              (std::vector<FString>{"ReadyToUnlock", "Weak", "Strong", "LockedStrong", "LockedWeak"}));
}

TEST_F(SortPanel, FiltersKeepOnlyTheirClassesUntilReset) {
    Give({{"Tarnex_A", "Tarnex", Tech, 1, 600},
          {"Solenne_A", "Solenne", Magic, 1, 700},
          {"Amarael_A", "Amarael", Might, 1, 660},
          {"Thug", "BanditThug", None, 1, 10}});
    Toggle("mMagicFilterBtn");
    Toggle("mTechFilterBtn");
    // The filters add up: a card stays if its class is any of those chosen. The order is still by
    // name, descending.
    EXPECT_EQ(Deliveries.back(), (std::vector<FString>{"Tarnex_A", "Solenne_A"}));
    EXPECT_EQ(Panel->GetActiveClassFilters(), (std::vector<ECharacterCardClasses>{Magic, Tech}));

    // The two toggles made deliveries of their own. Clearing them shows that the reset makes just
    // one, though it takes away two filters.
    Deliveries.clear();
    Part<UMenuButton>("mResetBtn").SimulateClick();
    Engine->Run(1);
    EXPECT_TRUE(Panel->GetActiveClassFilters().empty());
    ASSERT_EQ(Deliveries.size(), 1u);
    // All four cards are back, including the one of class None, which no class filter let through.
    EXPECT_EQ(Deliveries[0].size(), 4u);
}

TEST_F(SortPanel, IgnoresASortWhileItsDropDownMoves) {
    Give({{"Tarnex_A", "Tarnex", Tech, 1, 600}});
    // No game time passes between this call and the click, so the drop-down is still moving when
    // the sort is tapped. The sort, its label and the list all have to stay as they were.
    Panel->OpenCloseSortDropDown();
    Part<USortButton>("mStarRatingSortBtn").SimulateClick();
    EXPECT_EQ(Panel->GetCurSortType(), ECharacterSortType::Alphabetical);
    EXPECT_TRUE(Deliveries.empty());
    EXPECT_EQ(Part<UQuorlTextWidget>("mCurSortText").GetText().ToString(), "Name");
}

TEST_F(SortPanel, TheDrawerCatchesTapsOutsideOnlyWhileOpen) {
    UWidget& ClickArea = Part<UWidget>("mInvisibleClickArea");
    EXPECT_FALSE(ClickArea.IsVisible());
    Panel->OpenDrawer();
    // Opening takes time, and the area is not there to catch taps until that is over. Closing,
    // below, hides it within the call.
    EXPECT_FALSE(ClickArea.IsVisible());
    Engine->Run(1);
    EXPECT_TRUE(ClickArea.IsVisible());
    Panel->OnCloseClick();
    EXPECT_FALSE(ClickArea.IsVisible());
}

TEST_F(SortPanel, TheButtonShowsTheSortAndTheActiveClasses) {
    auto* Button = CreateWidget<USortAndFilterButton>(&Game(), LoadClass("/Game/UI/Components/SortAndFilterButton"));
    Button->AddToViewport();
    Button->SetSortAndFilterState(true, ECharacterSortType::ThreatValue, {Magic});
    EXPECT_EQ(Cast<UQuorlTextWidget>(Button->GetWidgetFromName("mText"))->GetText().ToString(), "Threat");
    EXPECT_TRUE(Button->GetWidgetFromName("FilterMagic")->IsVisible());
    EXPECT_FALSE(Button->GetWidgetFromName("FilterTech")->IsVisible());
    EXPECT_TRUE(Button->GetWidgetFromName("Ascending")->IsVisible());

    // The same widget gets a second state, which must replace the first: the Magic icon shown
    // before has to go.
    Button->SetSortAndFilterState(false, ECharacterSortType::Alphabetical, {});
    EXPECT_FALSE(Button->GetWidgetFromName("FilterMagic")->IsVisible());
    EXPECT_EQ(Cast<UQuorlTextWidget>(Button->GetWidgetFromName("mText"))->GetText().ToString(), "Name");
}

}  // namespace

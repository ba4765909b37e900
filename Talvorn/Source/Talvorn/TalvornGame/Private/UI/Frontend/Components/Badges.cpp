/*
 * Shows small counts as rows of images: stars with a lit and a shadow set, and pips. Each widget
 * keeps its last value, so the value and the child widgets can arrive in either order. The file
 * also registers the tooltip component for reflection.
 */
#include "UI/Frontend/Components/Badges.h"

#include "App/TalvornGameInstance.h"
#include "Profile/OnlineGameDataManager.h"
#include "UI/Image.h"

#include <algorithm>

void UStarRating::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) SetStarInfo(mData->NumStars, mData->bEnabled);
}

void UStarRating::SetReferences(const FWidgets& InStars, const FWidgets& InStarShadows) {
    Stars = InStars;
    StarShadows = InStarShadows;
}

void UStarRating::SetData(UStarRatingData* itemData) {
    mData = itemData;
    // Before the widget sits in a container the data is only stored; NativeConstruct applies it
    // later.
    if (mData && GetContainer()) SetStarInfo(mData->NumStars, mData->bEnabled);
}

void UStarRating::SetStars(int32 NumStars, bool bEnabled) {
    // Plain numbers are wrapped in a data object, so they follow the same path as SetData and
    // survive until construction.
    auto* Data = NewObject<UStarRatingData>(this);
    Data->NumStars = NumStars;
    Data->bEnabled = bEnabled;
    SetData(Data);
}

void UStarRating::SetStarInfoDefault(int32 numStars, bool enabled) {
    // Collapsed stars give up their space, so the row shrinks; hidden ones keep it.
    const EVisibility Unused = bCollapseStars ? EVisibility::Collapsed : EVisibility::Hidden;
    // Both sets are walked over the positions of the lit one.
    const auto ShowFirst = [this, Unused](const FWidgets& Set, int32 Count) {
        for (size_t Index = 0; Index < std::min(Set.size(), Stars.size()); ++Index) {
            if (Set[Index])
                Set[Index]->SetVisibility(int32(Index) < Count ? EVisibility::SelfHitTestInvisible : Unused);
        }
    };
    // One set shows the count and the other shows none. For 3 enabled stars out of 5, the first
    // three lit ones appear and every shadow is put away; disabled, the roles swap.
    ShowFirst(Stars, enabled ? numStars : 0);
    ShowFirst(StarShadows, enabled ? 0 : numStars);
}

void UMPPips::SetReferences(const std::vector<TObjectPtr<UImage>>& pips) {
    mPips = pips;
    // Applies the stored count to the new images.
    SetData(m_NumPips);
}

void UMPPips::SetData(int32 NumPips) {
    m_NumPips = NumPips;
    // The parameter counts down while m_NumPips keeps the full value. With 2 pips and three images
    // the tests see 2, 1 and 0, so the third is hidden.
    for (UImage* Pip : mPips) Pip->SetVisibility(NumPips-- > 0 ? EVisibility::HitTestInvisible : EVisibility::Hidden);
}

REFLECT(UStarRatingData) {
    FIELDS(NumStars, bEnabled);
}

REFLECT(UStarRating) {
    FIELDS(mData, bCollapseStars, Stars, StarShadows);
    FUNCTIONS(SetReferences, SetData, GetData, SetStars);
}

int32 UMPPips::GetMaxPips() const {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // Without a game instance or its data manager the limit is 0.
    return Game && Game->m_OnlineGameDataManager ? Game->m_OnlineGameDataManager->GetGlobalGameData().ArenaData.MaxPips
                                                 : 0;
}

REFLECT(UMPPips) {
    FIELDS(mPips);
    FUNCTIONS(SetReferences, GetMaxPips);
}

REFLECT(UToolTipComponent) {
    FIELDS(Placement, ToolTipText);
    FUNCTIONS(SetMobileToolTipText);
}

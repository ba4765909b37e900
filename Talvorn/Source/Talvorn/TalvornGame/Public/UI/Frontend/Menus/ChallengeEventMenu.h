#pragma once

#include "GameEnums.h"
#include "OnlineData/ChallengeMenuData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/DragPad.h"

class UMaterialInterface;

/// A timed event around one featured character, who is its reward: one entry for each difficulty, with the runs
/// left today. A difficulty with runs left opens the pre-fight menu; one without offers more runs for sale.
class UChallengeEventMenu : public UMenuBase {
    DECLARE_CLASS(UChallengeEventMenu, UMenuBase)
public:
    /// Counts down to the end of the event, on the server clock, and at that end loads the event that runs next.
    void UpdateTimer();
    /// The event's end has come: its battles are no longer fought, and its difficulties do nothing.
    bool HasEnded() const;
    void DifficultyClicked(UChallengeDifficultyData* Difficulty);

    SCRIPT_EVENT(SetTitle, void(FText title));
    SCRIPT_EVENT(SetDescription, void(FText description));
    SCRIPT_EVENT(SetShardInfo, void(int32 shardsOwned, int32 totalShardsNeeded));
    SCRIPT_EVENT(SetStatInfo, void(int32 threat));
    SCRIPT_EVENT(SetStarInfo, void(int32 numStars, bool isOwnedByPlayer));
    SCRIPT_EVENT(SetTier, void(ECharacterCardTiers tier));
    SCRIPT_EVENT(SetClassInfo, void(UMaterialInterface* material, FText className));
    SCRIPT_EVENT(SetDifficultyData, void(const std::vector<TObjectPtr<UChallengeDifficultyData>>& data));
    SCRIPT_EVENT(SetTimer, void(FTimespan time));
    /// The pad that turns the featured character.
    SCRIPT_EVENT(GetDragPad, UDragPad*());
    /// For the script alone.
    SCRIPT_EVENT(SetExpiration, void(FDateTime eventExpiration));

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void OnBuildOffComplete() override;

private:
    void ShowFeaturedCharacter(UCharacterCardData& Card);
    void ShowCardDetails(const UCharacterCardData& Card);
    void OfferMoreRuns(const UChallengeDifficultyData& Difficulty);
    void ShowRosterLevel(bool bShow) const;

    TObjectPtr<UChallengeMenuData> mData;
    FTimerHandle TimerHandle;
    TObjectPtr<AMenuCharacterViewer> mMesh;
    /// The end of the event that the menu was last refreshed for, so that an event that no later one follows
    /// refreshes it once.
    FDateTime m_RefreshedForEnd;
};

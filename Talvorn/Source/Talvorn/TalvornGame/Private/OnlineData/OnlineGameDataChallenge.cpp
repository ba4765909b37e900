/*
 * Builds the menu data for the challenge that is running at the current server time.
 * GetChallengeEventMenuData finds the challenge and its template, then gets or creates the
 * player's progression; when that arrives, CreateChallengeDifficultyData fills in the card, the
 * texts and one entry per difficulty. The entries are made in order, as completing one difficulty
 * opens the next. Without a profile, a running challenge or a template, the completion is told of
 * failure and no request is made.
 */
#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ChallengeManager.h"

void UOnlineGameData::GetChallengeEventMenuData(TCompletion<UChallengeMenuData*> OnComplete) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    const UOnlineGameDataManager* GameData = Profile ? Profile->GetOnlineGameDataManager() : nullptr;
    const FChallenge* Running = GameData ? GameData->FindRunningChallenge(GetOrvexServerTime()) : nullptr;
    if (!Running) return OnComplete.Execute(false, nullptr);

    const FChallenge& Challenge = *Running;
    const FChallengeTemplate* Template = FindBy(GameData->GetChallengeTemplates(), &FChallengeTemplate::uniqueKey,
                                                Challenge.server_data.challenge_template_unique_key);
    if (!Template) return OnComplete.Execute(false, nullptr);

    Profile->GetChallengeManager()->GetOrCreateChallengeProgressionData(
        Challenge.id, Template->uniqueKey,
        {this, [this, Challenge, Template = *Template, OnComplete](bool bSuccess,
                                                                   const FChallengeProgressionData* Progression) {
             if (!bSuccess || !Progression) return OnComplete.Execute(false, nullptr);
             auto* Data = NewObject<UChallengeMenuData>(GetOwnerOf(OnComplete));
             CreateChallengeDifficultyData(*Data, Challenge, Template, *Progression);
             OnComplete.ExecuteIfBound(true, Data);
         }});
}

void UOnlineGameData::CreateChallengeDifficultyData(UChallengeMenuData& Data, const FChallenge& Challenge,
                                                    const FChallengeTemplate& Template,
                                                    const FChallengeProgressionData& Progression) const {
    using enum EChallengeDifficultyProgressionState;

    Data.ChallengeID = Challenge.id;
    UCharacterCardData* Card = GetCharacters().GetCharacterCardData(Template.ChallengeCharacterID, GetPlayerProfile());
    // The card looked up for the player is preferred; the default one stands in when there is
    // none.
    Data.ChallengeCharacterCardData =
        Card ? Card : GetCharacters().GetDefaultCharacterCardData(Template.ChallengeCharacterID);
    Data.EventExpiration = Challenge.server_data.end_date;
    if (const auto* Texts = Cast<UChallengeDataAsset>(Template.UIData.LoadObject())) {
        Data.Title = Texts->Title;
        Data.Description = Texts->Description;
    }

    const FGlobalGameData& Global = GetOwnerGameInstance()->m_OnlineGameDataManager->GetGlobalGameData();
    bool bOpen = true;
    for (int32 Difficulty = 0; Difficulty < Global.ChallengeData.NumberOfDifficulties; ++Difficulty) {
        // A difficulty without recorded progress gets default values instead of being skipped, so
        // it still has an entry.
        const FChallengeProgressionDataPerDifficulty Played =
            ValueAt(Progression.perDifficultyProgressionDatas, Difficulty, FChallengeProgressionDataPerDifficulty());
        const bool bCompleted = Played.completionCount > 0;

        auto* Entry = NewObject<UChallengeDifficultyData>(&Data);
        Entry->Difficulty = static_cast<uint8>(Difficulty);
        Entry->NumCompletionRefillsPurchased = Played.resetsPurchased;
        Entry->NumCompletionsAvailable = Played.completionsAvailable;
        // Kept inside the battle list: with three battles, 3 becomes 2. An empty list gives -1
        // from the inner min, which the outer max lifts to 0. The size is cast to a signed type
        // first, or the subtraction would wrap.
        Entry->BattleIndex = std::max(0, std::min(Played.currentBattleIndex, int32(Template.BattleList.size()) - 1));
        if (!Template.BattleList.empty()) Entry->BattleName = Template.BattleList[Entry->BattleIndex].BattleName;
        // At index 1 of an unfinished difficulty, one battle is done. Since the index stops at the
        // last battle, completion adds one: index 2 of three battles gives 3.
        Entry->NumBattlesCompleted = Entry->BattleIndex + (bCompleted ? 1 : 0);
        // Completion is tested first, so a completed difficulty shows as such even if the one
        // before it is not.
        Entry->ProgressionState = bCompleted ? Completed : bOpen ? Unlocked : Locked;
        Data.DifficultyData.push_back(Entry);
        bOpen = bCompleted;
    }
}

/*
 * Gathers what the screens before a fight and the team editor show. For single-player battles
 * GetPreFightMenuData picks the manager by the class of the cached state and binds a handler of
 * FPreFightRequest to its answer. The handler finds the battle and fills in cost and opponents,
 * then ends in Finish, which adds the player's side and is the one place where the request
 * answers. The arena menus run as queued jobs instead and take their opponents from the arena
 * manager's current list, converted by CreateOpponentData.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "Effects/FightModifierBase.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "Progression/ChallengeManager.h"

namespace {

constexpr const char* StoryCampaign = "Campaign1";
constexpr int32 StarsForSimulation = 3;
constexpr int32 ArenaFightCost = 1;

/// One request for the data of a single-player battle. It keeps the menu's state alive until the mode has answered.
class FPreFightRequest {
public:
    FPreFightRequest(UPlayerProfile& Profile, UBasePreFightMenuCachedState& State, UPreFightMenuData& Data,
                     UOnlineGameData::TCompletion<UPreFightMenuData*> OnComplete)
        : m_Profile(&Profile), m_State(&State), m_Data(&Data), m_OnComplete(std::move(OnComplete)) {}

    void OnStory(bool bSuccess, const std::vector<FCampaign>* Campaigns) const {
        // Campaigns is read only on success. A battle that is not found leaves the battle fields
        // at their defaults, while the answer still reports success with the player's team.
        if (const FBattleDefinition* Battle = bSuccess ? FindBattle(*Campaigns, StoryCampaign) : nullptr) {
            FillBattle(*Battle);
        }
        Finish(bSuccess);
    }

    void OnCampaign(bool bSuccess, const FCampaignModeProgressionData* Progression,
                    const std::vector<FCampaign>* Campaigns) const {
        // The cast result is used without a test because GetPreFightMenuData binds this handler
        // only for campaign states.
        auto& State = *Cast<UPreFightMenuCachedState_Campaign>(m_State);
        if (const FBattleDefinition* Battle = bSuccess ? FindBattle(*Campaigns, State.CampaignName) : nullptr) {
            FillBattle(*Battle);
            FillSimulation(GetStars(*Progression, State) == StarsForSimulation);
            // Written into the menu's own cached state, not into the data being returned, so it
            // outlasts this request.
            State.bRepeatable = Battle->BattleData.Repeatable;
        }
        Finish(bSuccess);
    }

    void OnResource(bool bSuccess, const FResourceMissionsProgressionData* Progression,
                    const FResourceMissionsData* Missions) const {
        const auto& State = *Cast<UPreFightMenuCachedState_Resource>(m_State);
        const FResourceMissionData* Mission =
            bSuccess ? FindAt(Missions->ResourceMissionDatas, State.dayOfTheWeek) : nullptr;
        // The battles of a day are ordered by difficulty, so the index picks the battle and the
        // name is not compared.
        if (const FBattleDefinition* Battle = Mission ? FindAt(Mission->BattleList, State.difficulty) : nullptr) {
            FillBattle(*Battle);
            // A day without a progression record has no battle done.
            const FResourceMissionProgressionData* Day =
                FindAt(Progression->resourceMissionProgressionDatas, State.dayOfTheWeek);
            const uint32 Completed = Day ? Day->completedBitField : 0;
            // Bit n stands for the battle at difficulty n. With the bits 101, difficulty 2 shifts
            // down to 1 and unlocks simulation, while difficulty 1 gives 10, whose low bit is 0.
            FillSimulation((Completed >> State.difficulty & 1) != 0);
        }
        Finish(bSuccess);
    }

    // Challenges skip FillSimulation, so the unlock flag and the ticket count keep their defaults.
    void OnChallenge(bool bFound, const FChallenge*, const FChallengeTemplate* Template) const {
        if (const FBattleDefinition* Battle = bFound ? FindBattle(Template->BattleList) : nullptr) FillBattle(*Battle);
        Finish(bFound);
    }

private:
    const UCharacterLibrary& GetCharacters() const { return *m_Profile->GetGameInstance()->m_CharacterLibrary; }

    /// Null also for a difficulty that battles do not have.
    const FBattleDefinition* FindBattle(const std::vector<FBattleDefinition>& Battles) const {
        // The number of energy costs stands for the number of difficulties: with 2 costs,
        // difficulty 2 returns null. FillBattle relies on this when it indexes EnergyCost, and
        // BattleDataPerDifficulty must reach as far, since it is indexed by the same number.
        const FBattleDefinition* Battle = FindBy(Battles, &FBattleDefinition::BattleName, m_State->BattleName);
        return Battle && IsValidIndex(Battle->EnergyCost, m_State->GetDifficulty()) ? Battle : nullptr;
    }

    const FBattleDefinition* FindBattle(const std::vector<FCampaign>& Campaigns, FName CampaignName) const {
        const FCampaign* Campaign = FindBy(Campaigns, &FCampaign::CampaignName, CampaignName);
        return Campaign ? FindBattle(Campaign->BattleList) : nullptr;
    }

    // Gives zero stars when the campaign, the difficulty or the battle has no record, so a battle
    // never played stays locked for simulation.
    static int32 GetStars(const FCampaignModeProgressionData& All, const UPreFightMenuCachedState_Campaign& State) {
        const auto* Campaign =
            FindBy(All.campaignProgressionDatas, &FCampaignProgressionData::campaignName, State.CampaignName);
        const auto* Played =
            Campaign ? FindAt(Campaign->perDifficultyProgressionDatas, State.GetDifficulty()) : nullptr;
        if (!Played) return 0;
        const auto* Record = FindBy(Played->repeatableBattleProgressionDatas,
                                    &FCampaignRepeatableBattleProgression::battleName, State.BattleName);
        return Record ? Record->starRating : 0;
    }

    /// Only the campaign repeats an opponent, or holds one back for the harder difficulties.
    int32 GetNumCards(const FBattleAIDefinition& Opponent) const {
        if (m_State->Type != EPrefightMenuCachedStateType::Campaign) return 1;
        // An opponent marked OnlyHeroic is dropped at difficulty 0. With NumberToSpawn 3 it gives
        // 0 cards there and 3 from difficulty 1 up; without the mark it gives 3 at both.
        return Opponent.OnlyHeroic && m_State->GetDifficulty() == 0 ? 0 : Opponent.NumberToSpawn;
    }

    void FillBattle(const FBattleDefinition& Battle) const {
        const int32 Difficulty = m_State->GetDifficulty();
        m_Data->BattleCanBeSimulated = Battle.BattleData.AcceptsSimTickets;
        m_Data->EnergyCost = Battle.EnergyCost[Difficulty];
        if (m_State->Type != EPrefightMenuCachedStateType::Story) {
            m_Data->FightModifiers = Battle.BattleData.BattleDataPerDifficulty[Difficulty].Modifiers;
        }
        for (const FBattleAIDefinition& Opponent : Battle.AI) {
            // The fighter is made once per definition and serves all its copies; the card is
            // created anew for each.
            const FAIData Fighter = MakeBattleAIOpponent(Opponent, Difficulty, &GetCharacters());
            for (int32 Count = GetNumCards(Opponent); Count > 0; --Count) {
                m_Data->OpponentCharacterData.push_back(GetCharacters().CreateAICharacterCardData(Fighter));
            }
        }
    }

    void FillSimulation(bool bUnlocked) const {
        m_Data->BattleIsUnlockedForSimulation = bUnlocked;
        m_Data->NumPlayerSimTickets = m_Profile->GetSimKeys();
    }

    // On failure the menu object is still passed on, but without the player's side. Everything
    // else must be filled in before this call, because the delegate may use the data as soon as it
    // runs.
    void Finish(bool bSuccess) const {
        if (bSuccess) {
            m_Data->PlayerCharacterData =
                GetCharacters().GetTeamSetCharacterCardData(ETeamType::Singleplayer, m_Profile);
            m_Data->PlayerDisplayName = m_Profile->GetDisplayName();
        }
        m_OnComplete.ExecuteIfBound(bSuccess, m_Data);
    }

    /// It owns the manager that answers, so it is there whenever an answer comes.
    UPlayerProfile* m_Profile;
    TObjectPtr<UBasePreFightMenuCachedState> m_State;
    TObjectPtr<UPreFightMenuData> m_Data;
    UOnlineGameData::TCompletion<UPreFightMenuData*> m_OnComplete;
};

FCharacterCards GetArenaTeam(const UCharacterLibrary& Characters, const UPlayerProfile& Profile) {
    return Characters.GetTeamSetCharacterCardData(ETeamType::Multiplayer, &Profile, {ECharacterCardDecorations::MP});
}

}  // namespace

void UOnlineGameData::GetPreFightMenuData(TCompletion<UPreFightMenuData*> OnComplete,
                                          UBasePreFightMenuCachedState* State) {
    // The arena is sent off first because its job creates its own data and takes its profile from
    // the queue. A null state fails the cast and is caught by the test below.
    if (Cast<UPreFightMenuCachedState_Arena>(State)) return GetArenaPreFightMenuData(std::move(OnComplete));

    // The owner must be read from the delegate before the delegate is moved into the request
    // below.
    auto* Data = NewObject<UPreFightMenuData>(GetOwnerOf(OnComplete));
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile || !State) return OnComplete.Execute(false, Data);

    // Each std::bind_front stores a copy of the request in the callback, so this local may go out
    // of scope before the manager answers. The copies point to the same menu object and fill that
    // one.
    const FPreFightRequest Request(*Profile, *State, *Data, std::move(OnComplete));
    if (State->IsA<UPreFightMenuCachedState_Campaign>()) {
        Profile->GetCampaignManager()->RefreshProgressionData(
            {Profile, std::bind_front(&FPreFightRequest::OnCampaign, Request)});
    } else if (State->IsA<UPreFightMenuCachedState_Resource>()) {
        Profile->GetResourceMissionManager()->RefreshProgressionData(
            {Profile, std::bind_front(&FPreFightRequest::OnResource, Request)});
    } else if (const auto* Challenge = Cast<UPreFightMenuCachedState_Challenge>(State)) {
        Profile->GetChallengeManager()->FindChallengeAndTemplate(
            Challenge->ChallengeID, std::bind_front(&FPreFightRequest::OnChallenge, Request));
    } else {
        // What is left is treated as a story battle, including any state class not named above.
        Profile->GetCampaignManager()->GetCampaignModeData(std::bind_front(&FPreFightRequest::OnStory, Request));
    }
}

// ---- The arena

void UOnlineGameData::GetArenaPreFightMenuData(TCompletion<UPreFightMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        // Runs once the manager has answered, so the opponents are read after any refresh. It
        // holds the profile by reference, which must therefore outlive the wait.
        const auto Build = [this, &Profile, OnComplete] {
            auto* Data = NewObject<UPreFightMenuData>(GetOwnerOf(OnComplete));
            // Without a current season the cost and opponents stay at their defaults, but the
            // player's team and name are still filled in and the answer is a success.
            if (const UArenaManager& Arena = *Profile.GetArenaManager(); Arena.GetCurrentArenaSeason()) {
                Data->EnergyCost = ArenaFightCost;
                for (const FMultiplayerOpponentRecord& Record : Arena.GetCurrentOpponents()) {
                    UMultiplayerOpponentData* Opponent = CreateOpponentData(Record);
                    Data->ArenaOpponentData.push_back(Opponent);
                    // Preselects the first opponent that has cards: if the first has none, the
                    // next one is tried.
                    if (Data->OpponentCharacterData.empty()) Data->OpponentCharacterData = Opponent->CharacterCards;
                }
            }
            Data->PlayerCharacterData = GetArenaTeam(GetCharacters(), Profile);
            Data->PlayerDisplayName = Profile.GetDisplayName();
            OnComplete.ExecuteIfBound(true, Data);
        };
        Profile.GetArenaManager()->RefreshOpponentsIfNeeded({&Profile, Build});
    });
}

void UOnlineGameData::RerollArenaOpponents(
    TCompletion<const std::vector<TObjectPtr<UMultiplayerOpponentData>>&> OnComplete) {
    // Serves the manager's reply and the early refusal alike. The list is whatever the manager
    // holds at that moment, so a failed reroll also returns the current opponents along with
    // false.
    const auto OnAnswered = [this, OnComplete](const FOrvexResponse& Response) {
        std::vector<TObjectPtr<UMultiplayerOpponentData>> Opponents;
        if (const UArenaManager* Arena = GetArenaManager()) {
            for (const auto& Record : Arena->GetCurrentOpponents()) Opponents.emplace_back(CreateOpponentData(Record));
        }
        OnComplete.ExecuteIfBound(Response.IsSuccess(), Opponents);
    };
    UArenaManager* Arena = GetArenaManager();
    if (!Arena) return OnAnswered(FOrvexResponse::Refusal());
    Arena->RerollOpponents({this, OnAnswered});
}

void UOnlineGameData::RechargeArenaPips(FName CharacterID, FOnResult OnComplete) {
    UArenaManager* Arena = GetArenaManager();
    if (!Arena) return OnComplete.Execute(EOrvexResult::ClientError);
    Arena->RechargeArenaPips(
        CharacterID, [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.Result); });
}

UMultiplayerOpponentData* UOnlineGameData::CreateOpponentData(const FMultiplayerOpponentRecord& Opponent) const {
    auto* Data = NewObject<UMultiplayerOpponentData>();
    Data->AccountID = Opponent.AccountID;
    Data->DisplayName = Opponent.DisplayName;
    Data->TeamThreatLevel = Opponent.TeamThreatLevel;
    Data->AvatarTextureAssetPtr = TAssetPtr<UTexture2D>(Opponent.AvatarName);
    Data->CharacterCards =
        GetCharacters().GetCharacterCardDataFromRecordsAndGear(Opponent.Characters, Opponent.EquippedGear);
    return Data;
}

void UOnlineGameData::GetMPPreFightMenuData(TCompletion<const FMPPreFightMenuData&> OnComplete,
                                            const FString& OpponentAccountID) {
    // The account ID is copied into the job, because the referenced string may be gone when the
    // queue reaches it.
    Enqueue([this, OnComplete, OpponentAccountID](UPlayerProfile& Profile) {
        FMPPreFightMenuData Data;
        const std::vector<FMultiplayerOpponentRecord>& Opponents = Profile.GetArenaManager()->GetCurrentOpponents();
        const auto Found = std::ranges::find_if(Opponents, [&](const FMultiplayerOpponentRecord& Opponent) {
            return EqualsIgnoreCase(Opponent.AccountID, OpponentAccountID);
        });
        // An opponent no longer in the current list leaves OpponentData unset, and the answer is
        // still a success.
        if (Found != Opponents.end()) Data.OpponentData = CreateOpponentData(*Found);
        Data.PlayerClientChars = GetArenaTeam(GetCharacters(), Profile);
        OnComplete.ExecuteIfBound(true, Data);
    });
}

// ---- Teams

void UOnlineGameData::GetEditTeamMenuData(TCompletion<const FEditTeamMenuData&> OnComplete, ETeamType Team) {
    Enqueue([this, OnComplete, Team](UPlayerProfile& Profile) {
        FCardDecorations Decorations;
        if (Team == ETeamType::Multiplayer) Decorations.push_back(ECharacterCardDecorations::MP);
        Decorations.push_back(ECharacterCardDecorations::Remote_Mission_Restriction);

        FEditTeamMenuData Data;
        Data.CharacterCollection = GetCharacters().GetCharacterCardDataList(
            &Profile, Decorations, /*bIncludeOnMission=*/true, /*bIncludeLocked=*/false);
        // For remote missions no current team is filled in. Each card is marked instead if its
        // character is already in the single-player or the multiplayer team, and CurrentTeam stays
        // at its default.
        if (Team == ETeamType::RemoteMission) {
            for (UCharacterCardData* Card : Data.CharacterCollection) {
                Card->bCurrentlyOnTeam = std::ranges::count(Profile.GetSingleplayerTeam(), Card->Name) > 0 ||
                                         std::ranges::count(Profile.GetMultiplayerTeam(), Card->Name) > 0;
            }
        } else {
            Data.CurrentTeam = {.TeamMembers = Profile.GetTeam(Team), .TeamType = Team};
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}

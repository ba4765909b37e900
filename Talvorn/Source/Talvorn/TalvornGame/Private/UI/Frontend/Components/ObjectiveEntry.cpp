/*
 * Shows one objective with its progress and rewards, and lets the player claim it or go to the
 * menu where it is pursued. A claim shows the loading widget, shuts input behind ClaimGate and
 * sends a request. The answer undoes both, then updates the objective and redraws the entry. The
 * gate has to be given back under the same name on every path, or the input stays shut.
 */
#include "UI/Frontend/Components/ObjectiveEntry.h"

#include "App/TalvornGameInstance.h"
#include "Core/PlatformMisc.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Services/UIAssetManager.h"

namespace {
constexpr const char* ClaimGate = "Objective Reward Claiming";
}

REFLECT(UObjectiveEntry) {
    FIELDS(ClaimButton, Data, ClaimedDelegate);
    FUNCTIONS(SetData, FillOutEntry, ClaimButtonClicked, FindButtonClicked);
}

void UObjectiveEntry::NativeConstruct() {
    Super::NativeConstruct();
    if (ClaimButton) {
        ClaimButton->SetMenu(GetMenu());
        ClaimButton->OnClickedCallback = {this, &UObjectiveEntry::OnClaimButton};
    }
    if (Data) FillOutEntry();
}

void UObjectiveEntry::SetData(UObjectiveEntryData* InData) {
    Data = InData;
    if (IsValid(Data) && IsLive()) FillOutEntry();
}

void UObjectiveEntry::FillOutEntry() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // The game instance is needed too, as its asset manager makes the reward tiles.
    if (!Data || !Game) return;
    const FObjectiveData& Objective = Data->completionData;
    SetState(Objective.state);
    SetTitle(Objective.title);
    SetDescription(Objective.desc);
    SetProgress(FText::AsNumber(Objective.numCompleted), FText::AsNumber(Objective.numRequired));
    std::vector<TObjectPtr<UWidget>> Rewards;
    for (UItemData* Reward : Objective.RewardsData) {
        // A reward for which no tile can be made is left out, and the rest still show.
        if (UItemBase* Tile = Game->GetUIAssetMgr()->CreateItemWidget(Reward, this)) Rewards.emplace_back(Tile);
    }
    SetRewards(Rewards);
}

void UObjectiveEntry::FindButtonClicked() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (Data && Game) Game->GetMenuMgr()->TransitionToMenu(Data->FindMenuType);
}

void UObjectiveEntry::ClaimButtonClicked() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!Data || !Game) return;
    const FObjectiveData& Objective = Data->completionData;
    // An entry that is gone by the answer must still give its menu's input back.
    const TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnDone =
        [Entry = TWeakObjectPtr<UObjectiveEntry>(this),
         Menu = menu](const FClaimDailyMissionRewardMenuResponse& Response) {
            if (Entry) return Entry->OnClaimComplete(Response);
            if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get()) {
                Game->GetMenuMgr()->HideCurrentMenuLoadingWidget();
            }
            if (Menu) Menu->SetInputEnabled(true, ClaimGate);
        };
    // The loading widget and the gate come before the request, so that an answer arriving during
    // the call still finds them there to undo.
    Game->GetMenuMgr()->ShowCurrentMenuLoadingWidget();
    SetInputEnabled(false, ClaimGate);
    const FName Name(Objective.name);
    // Achievements have a claim call of their own; every other type, League included, goes through
    // the daily one.
    if (Objective.type == EObjectiveType::Achievement) {
        Game->m_OnlineGameData->ClaimAchievementReward(Name, OnDone);
    } else {
        Game->m_OnlineGameData->ClaimDailyMissionReward(Name, OnDone);
    }
}

void UObjectiveEntry::OnClaimComplete(const FClaimDailyMissionRewardMenuResponse& Response) {
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get())
        Game->GetMenuMgr()->HideCurrentMenuLoadingWidget();
    // Input is given back whether the claim succeeded or not, and before any listener or message
    // box runs.
    SetInputEnabled(true, ClaimGate);
    if (Response.Result == EOrvexResult::Success && Data) {
        // Success is written into the local data, so the redraw below shows Claimed without
        // fetching the objective again. Listeners also get the data with this state already set.
        Data->completionData.state = EObjectiveState::Claimed;
        ClaimedDelegate.ExecuteIfBound(Data);
    } else if (Data) {
        TellClaimRefused();
    }
    FillOutEntry();
}

// Reads Data without a test, so the caller must have checked it.
void UObjectiveEntry::TellClaimRefused() const {
    // The leagues serve no objectives of their own yet: theirs are shown, and their claim is always refused.
    const bool bLeague = Data->completionData.type == EObjectiveType::League;
    const FText Text = GetGameText("Missions", bLeague ? "LeagueClaimRefused" : "ClaimRefused");
    FPlatformMisc::MessageBoxExt(EAppMsgType::Ok, Text.ToString(), Data->completionData.title.ToString());
}

/*
 * Sends text through the profanity filter module when the filter is on, and otherwise answers at
 * once with the text unchanged or a result of false.
 */
#include "Progression/ProfanityGate.h"

#include "App/TalvornGameInstance.h"
#include "Core/CommandLine.h"
#include "Core/Strings.h"
#include "Profile/OnlineGameDataManager.h"

bool IsProfanityFilterOn(const UTalvornGameInstance& Game) {
    const FString Given = FCommandLine::GetValue("FilterProfanity=").value_or("");
    // A command line value outranks the server's setting. One that is no boolean counts by its
    // leading number, so 2 means on.
    if (!Given.empty()) return ParseBool(Given).value_or(LeadingInt(Given) != 0);
    const UOnlineGameDataManager* GameData = Game.m_OnlineGameDataManager;
    // Without game data the filter stays on.
    return !GameData || !GameData->GetOrvexEnvironment().DisableProfanityFilter;
}

void FilterProfanityIfEnabled(const UTalvornGameInstance& Game, const FString& Text, FOnProfanityReplaced OnFiltered) {
    if (IsProfanityFilterOn(Game)) return FWebPurifyIntegrationModule::Get().ReplaceProfanity(Text, OnFiltered);
    OnFiltered.ExecuteIfBound(Text);
}

void CheckTextForProfanity(const UTalvornGameInstance& Game, const FString& Text, FOnProfanityChecked OnChecked) {
    if (IsProfanityFilterOn(Game)) return FWebPurifyIntegrationModule::Get().CheckProfanity(Text, OnChecked);
    OnChecked.ExecuteIfBound(false);
}

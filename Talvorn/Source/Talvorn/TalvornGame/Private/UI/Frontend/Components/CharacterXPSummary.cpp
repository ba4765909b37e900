/*
 * Plays the XP earned in a match as a bar that fills up level by level. FillOut sets the bar to
 * its state before the match and starts the animation sequence; StartXPFill then turns ticking on,
 * and UpdateXPFill moves the bar on each tick. Ticking stops at the end of every level, so
 * StartXPFill has to be called again for the next. A second widget, marked deprecated, passes all
 * its numbers on in one call instead.
 */
#include "UI/Frontend/Components/CharacterXPSummary.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "UI/Frontend/Components/Fraction.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Texture.h"

namespace {

const UCharacterLibrary& GetLibrary() {
    return *UTalvornGameInstance::Get()->m_CharacterLibrary;
}

}  // namespace

void UCharacterXPSummary::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UCharacterXPSummary::SetData(UCharacterXPSummaryData* data) {
    Data = data;
    if (Data && IsLive()) FillOut();
}

// XP is measured against what this one level requires, so callers pass the XP gained within the
// level, not a running total.
float UCharacterXPSummary::ShareOfLevel(int32 XP, int32 Level) const {
    return FractionOf(XP, GetLibrary().GetRequiredXPForLevel(Level));
}

void UCharacterXPSummary::FillOut() {
    SetCharacterImage(Data->CharacterName, Data->Tier, Data->MeshType, nullptr, false);
    SetCurrentXPCap(Data->PreMatchLevelXPCap);
    SetEarnedXP(Data->EarnedXP);
    // A character who began the match at the maximum level starts with a full bar, whatever
    // PreMatchXP holds.
    CurrentPercent = GetIsCharacterAtMaxLevel() ? 1.0f : ShareOfLevel(Data->PreMatchXP, Data->PreMatchLevel);
    SetInitialXPPercent(CurrentPercent);
    // Both marks start at the same place, so the earned part has no length until the fill begins.
    SetEarnedXPPercent(CurrentPercent);
    CurrentLevel = Data->PreMatchLevel;
    SetLevel(CurrentLevel);
    StartAnimationSequence();
}

// The rate is in shares of a level per second: 0.5 fills an empty bar in two seconds.
void UCharacterXPSummary::StartXPFill(float fillRate) {
    XPFillRate = fillRate;
    DoTick = true;
}

void UCharacterXPSummary::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    if (DoTick) UpdateXPFill(InDeltaTime);
    Super::NativeTick(MyGeometry, InDeltaTime);
}

// Going from level 3 to level 5 takes three fills. The first ends level 3 with the level-up
// animation, the second runs from 0 to 1 for level 4 and ends with the fade, and the third stops
// at the share that PostMatchXP has of level 5.
void UCharacterXPSummary::UpdateXPFill(float InDeltaTime) {
    if (!Data || CurrentLevel > Data->PostMatchLevel) return;
    if (CurrentLevel < Data->PostMatchLevel) {
        // Tested before anything is added, so the full bar is shown for one tick before the level
        // changes.
        if (CurrentPercent >= 1.0f) {
            if (Data->PreMatchLevel < CurrentLevel) {
                PlayFadeOffAnimation();
            } else {
                // Only the first level gained is played out, and so recorded once for each fighter.
                const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
                // Sends the final level rather than the next one: a rise from 3 to 5 is recorded
                // as 5.
                if (Game && Game->m_AnalyticsManager)
                    Game->m_AnalyticsManager->RecordCharacterLevelUp(Data->CharacterName, Data->PostMatchLevel);
                PlayLevelUpAnimation();
            }
            ++CurrentLevel;
            CurrentPercent = 0;
            SetInitialXPPercent(0);
            // The script restarts the fill for the next level.
            DoTick = false;
        } else {
            CurrentPercent += XPFillRate * InDeltaTime;
        }
    } else {
        const float Target = ShareOfLevel(Data->PostMatchXP, Data->PostMatchLevel);
        if (CurrentPercent >= Target) {
            // The last step may overshoot, so the bar is set back to the exact share.
            CurrentPercent = Target;
            DoTick = false;
        } else {
            CurrentPercent += XPFillRate * InDeltaTime;
        }
    }
    SetEarnedXPPercent(CurrentPercent);
}

// UpdateXPFill raises CurrentLevel but leaves the label and cap alone. Calling this after the
// level-up has started shows the new level's values.
void UCharacterXPSummary::UpdateLevelUpInfo() {
    SetCurrentXPCap(GetLibrary().GetRequiredXPForLevel(CurrentLevel));
    SetLevel(CurrentLevel);
}

// Looks at the level before the match, so a character who reaches the maximum in this match still
// has the fill played.
bool UCharacterXPSummary::GetIsCharacterAtMaxLevel() const {
    return Data && Data->PreMatchLevel == GetLibrary().GetCharacterGlobalData().MaxCharacterCardLevel;
}

void UDEPRECATED_MatchResultsCharacterWidget::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UDEPRECATED_MatchResultsCharacterWidget::SetData(UMatchResultsCharacterWidgetData* data) {
    Data = data;
    if (Data && IsLive()) FillOut();
}

void UDEPRECATED_MatchResultsCharacterWidget::FillOut() {
    if (!Data) return;
    SetCharacterCardData(Data->CardData);
    SetLevelAndXPData(Data->PreMatchLevel, Data->PostMatchLevel, Data->PreMatchXP, Data->PostMatchXP, Data->EarnedXP,
                      Data->PreMatchLevelXPCap, Data->PostMatchLevelXPCap);
}

REFLECT(UCharacterXPSummaryData) {
    FIELDS(CharacterName, Tier, MeshType, OptionalHeadTexture, AsynchLoad, PreMatchLevel, PostMatchLevel, PreMatchXP,
           PostMatchXP, EarnedXP, PreMatchLevelXPCap, PostMatchLevelXPCap, PercentXP);
}

REFLECT(UCharacterXPSummary) {
    FIELDS(Data, CurrentLevel, CurrentPercent, DoTick, XPFillRate);
    FUNCTIONS(SetData, StartXPFill, UpdateXPFill, UpdateLevelUpInfo, GetIsCharacterAtMaxLevel);
}

REFLECT(UDEPRECATED_MatchResultsCharacterWidget) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut);
}

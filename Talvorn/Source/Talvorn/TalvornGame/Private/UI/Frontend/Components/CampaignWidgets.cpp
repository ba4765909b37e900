/*
 * Fills the campaign's selection widgets: challenge difficulties, campaign difficulties, battle
 * nodes and tabs. Each one stores its data and fills itself when it is live, or in NativeConstruct
 * if the data came earlier. The last three also bind their button to HandleClick when they are
 * constructed.
 */
#include "UI/Frontend/Components/CampaignWidgets.h"

#include "App/TalvornGameInstance.h"
#include "UI/Button.h"
#include "UI/TextBlock.h"

REFLECT(UChallengeDifficulty) {
    FIELDS(Data);
    FUNCTIONS(SetData, GetDifficulty, GetNumCompletionsAvailable, GetNumRefillsPurchased);
}

REFLECT(FCampaignDifficultyData) {
    FIELDS(difficulty);
}

REFLECT(UCampaignDifficulty) {
    FIELDS(ClickDelegate, mButton, mTitle);
    FUNCTIONS(SetData);
}

REFLECT(UCampaignNode) {
    FIELDS(ClickDelegate, mButton, mTitle);
    FUNCTIONS(SetData);
}

REFLECT(UCampaignTab) {
    FIELDS(ClickDelegate, mButton, mTitle);
    FUNCTIONS(SetData);
}

// ---- Challenge difficulty

void UChallengeDifficulty::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UChallengeDifficulty::SetData(UChallengeDifficultyData* InData) {
    Data = InData;
    // Null clears the data but not the display; the getters below then return their fallbacks.
    if (Data && IsLive()) FillOut();
}

void UChallengeDifficulty::FillOut() {
    // The number is part of the text key, so difficulty 2 looks up Difficulty2.
    SetTitle(GetGameText("General", "Difficulty" + std::to_string(Data->Difficulty)));
    SetNumCompletionsAvailable(Data->NumCompletionsAvailable);
    SetNumBattlesCompleted(Data->NumBattlesCompleted);
    SetProgressionState(Data->ProgressionState);
}

EDifficulty UChallengeDifficulty::GetDifficulty() const {
    // MAX stands for no difficulty, so callers have to check for it before using the value as an
    // index.
    return Data ? static_cast<EDifficulty>(Data->Difficulty) : EDifficulty::MAX;
}

int32 UChallengeDifficulty::GetNumCompletionsAvailable() const {
    return Data ? Data->NumCompletionsAvailable : 0;
}

int32 UChallengeDifficulty::GetNumRefillsPurchased() const {
    return Data ? Data->NumCompletionRefillsPurchased : 0;
}

// ---- The older pieces

namespace {

/// The text, or its key where the table has none.
FText GetTextOrKey(FName Table, const FString& Key) {
    const FText Text = GetGameText(Table, Key);
    // Showing the key keeps the label readable when a translation is absent.
    return Text.IsEmptyOrWhitespace() ? FText::FromString(Key) : Text;
}

}  // namespace

void UCampaignDifficulty::NativeConstruct() {
    Super::NativeConstruct();
    if (mButton) mButton->OnClicked.Add(this, &UCampaignDifficulty::HandleClick);
    if (m_Data) FillOut();
}

void UCampaignDifficulty::SetData(FCampaignDifficultyData InData) {
    m_Data = InData;
    // The struct has just been stored, so unlike the challenge widget there is no null case to
    // check.
    if (IsLive()) FillOut();
}

void UCampaignDifficulty::FillOut() {
    const FString& Key = EnumName(m_Data->difficulty);
    // A value without a name uses Invalid as its key, which goes through the same lookup and
    // fallback.
    if (mTitle) mTitle->SetText(GetTextOrKey("Campaign", Key.empty() ? FString("Invalid") : Key));
}

void UCampaignNode::NativeConstruct() {
    Super::NativeConstruct();
    if (mButton) mButton->OnClicked.Add(this, &UCampaignNode::HandleClick);
    if (m_Data) FillOut();
}

void UCampaignNode::SetData(FCampaignNodeData InData) {
    m_Data = std::move(InData);
    if (IsLive()) FillOut();
}

void UCampaignNode::FillOut() {
    using enum EBattleType;
    // The label is the battle's ID itself, not a text from a table.
    if (mTitle) mTitle->SetText(FText::FromString(m_Data->battleID.ToString()));
    // A normal battle is played once; a boss may be fought again.
    const ECampaignProgressionState State = m_Data->progressionState;
    const EBattleType Type = m_Data->battleType;
    // A normal battle is enabled in the Unlocked state alone, a mini-boss or boss in every state
    // but Locked. Any other battle type stays disabled whatever its state.
    SetIsEnabled((Type == Normal && State == ECampaignProgressionState::Unlocked) ||
                 ((Type == MiniBoss || Type == Boss) && State != ECampaignProgressionState::Locked));
}

void UCampaignTab::NativeConstruct() {
    Super::NativeConstruct();
    if (mButton) mButton->OnClicked.Add(this, &UCampaignTab::HandleClick);
    // The data is empty until SetData has been called, and FillOut reads it unchecked, so the test
    // belongs here.
    if (m_Data) FillOut();
}

void UCampaignTab::SetData(FCampaignTabData InData) {
    m_Data = std::move(InData);
    if (IsLive()) FillOut();
}

void UCampaignTab::FillOut() {
    if (mTitle) mTitle->SetText(FText::FromString(m_Data->campaignID.ToString()));
}

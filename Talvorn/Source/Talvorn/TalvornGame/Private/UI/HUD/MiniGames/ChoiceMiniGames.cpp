/*
 * Runs the mini-games in which one option is picked, either with one of three fixed buttons or
 * with a single button whose picture keeps changing. CurrentSelection is the shared result: a
 * random one is drawn at the start, then a press on a fixed button or the slot machine's tick
 * overwrites it. Buttons are looked up by name and bound in Initialize, and the pictures must be
 * configured before the game starts. For an AI fighter the random pick is reported at once.
 */
#include "Core/Random.h"
#include "UI/Button.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"

REFLECT(UUMGHUDMiniGameChoice) {
    ABSTRACT();
    FIELDS(CurrentSelection);
}

void UUMGHUDMiniGameChoice::Choose(int32 Selection) {
    // A press can still arrive while the outro plays, and without this check it would change the
    // selection after the score has gone out.
    if (!IsActive) return;
    CurrentSelection = Selection;
    ReportScoreAndEnd();
}

// Gives null when no button of that name is found; the result can be stored as it is, because
// ShowOnButton accepts null.
UButton* UUMGHUDMiniGameChoice::BindButton(FName ButtonName, FSimpleDelegate OnPressed) {
    auto* Button = Cast<UButton>(GetWidgetFromName(ButtonName));
    if (Button) Button->OnPressed.Add(std::move(OnPressed));
    return Button;
}

// A null Texture replaces the old picture, whereas a null Sound leaves the button with the sound
// it had.
void UUMGHUDMiniGameChoice::ShowOnButton(UButton* Button, UTexture2D* Texture, USoundCue* Sound) {
    if (!Button) return;
    FButtonStyle& Style = Button->Style;
    Style.Normal.Texture = Style.Hovered.Texture = Style.Pressed.Texture = Texture;
    Style.Normal.Tint = Style.Hovered.Tint = FLinearColor::White;
    Style.Pressed.Tint = {0.4f, 0.4f, 0.4f, 1};
    if (Sound) Style.PressedSound = Sound;
}

// ---- One of three

REFLECT(UUMGHUDMiniGameMultiSelect) {
    FIELDS(SelectionButton1Name, SelectionButton2Name, SelectionButton3Name, SelectionButton1, SelectionButton2,
           SelectionButton3, MultiSelectInitialized);
    FUNCTIONS(OnSelection1, OnSelection2, OnSelection3);
}

void UUMGHUDMiniGameMultiSelect::Initialize() {
    Super::Initialize();
    MultiSelectInitialized = true;
    SelectionButton1 = BindButton(SelectionButton1Name, {this, &ThisClass::OnSelection1});
    SelectionButton2 = BindButton(SelectionButton2Name, {this, &ThisClass::OnSelection2});
    SelectionButton3 = BindButton(SelectionButton3Name, {this, &ThisClass::OnSelection3});
}

void UUMGHUDMiniGameMultiSelect::Configure(const FMultiSelectMinigameProperties& Properties) {
    ShowOnButton(SelectionButton1, Properties.Selection1Texture, Properties.Selection1SoundCue);
    ShowOnButton(SelectionButton2, Properties.Selection2Texture, Properties.Selection2SoundCue);
    ShowOnButton(SelectionButton3, Properties.Selection3Texture, Properties.Selection3SoundCue);
}

void UUMGHUDMiniGameMultiSelect::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                               UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    // If the time runs out before a press, the game ends with this random pick.
    CurrentSelection = RandIndex(3);
    if (IsAI) ReportScoreAndEnd();
}

// ---- The slot machine

REFLECT(UUMGHUDMiniGameSlotMachine) {
    FIELDS(SelectionButtonName, MySelectionButton, CurrentNumSelections, CurrentDisplayTime, MySlotMachineProperties,
           SlotMachineInitialized);
    FUNCTIONS(OnSelection);
}

void UUMGHUDMiniGameSlotMachine::Initialize() {
    Super::Initialize();
    SlotMachineInitialized = true;
    MySelectionButton = BindButton(SelectionButtonName, {this, &ThisClass::OnSelection});
}

void UUMGHUDMiniGameSlotMachine::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                               UCombatAttackBase* Attack) {
    CurrentNumSelections = static_cast<int32>(MySlotMachineProperties.Resources.size());
    // With no entries, the indexing in ShowCurrentSelection and the modulo in NativeTick would
    // have nothing to work on. Leaving before Super::StartMiniGame means that no listener is
    // called.
    if (CurrentNumSelections == 0) return Abort();
    CurrentSelection = RandIndex(CurrentNumSelections);
    Super::StartMiniGame(Init, Instigator, Attack);
    IsAI ? ReportScoreAndEnd() : ShowCurrentSelection();
}

void UUMGHUDMiniGameSlotMachine::ShowCurrentSelection() {
    const FSlotMachineResources& Shown = MySlotMachineProperties.Resources[CurrentSelection];
    ShowOnButton(MySelectionButton, Shown.SelectionTexture, Shown.SelectionSoundCue);
    CurrentDisplayTime = FRandRange(MySlotMachineProperties.MinDisplayTime, MySlotMachineProperties.MaxDisplayTime);
}

void UUMGHUDMiniGameSlotMachine::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The base tick may just have ended the game, so IsActive is tested first and the display time
    // runs down only during play.
    if (!IsActive || (CurrentDisplayTime -= InDeltaTime) > 0) return;
    // Goes through the entries in list order and wraps round: with three of them, 2 is followed by
    // (2 + 1) % 3 = 0.
    CurrentSelection = (CurrentSelection + 1) % CurrentNumSelections;
    ShowCurrentSelection();
}

/*
 * Fills a promotional tile from its data and keeps a countdown to the promotion's expiry, and
 * wires up an older family of main menu buttons. The tile can receive its data before or after it
 * is live, since NativeConstruct fills it out if data is already there. Filling starts a repeating
 * timer that compares the expiry with the server's time until nothing remains. The older buttons
 * get their child widgets through SetReferences, which sends the shared part to
 * SetReferencesInternal.
 */
#include "UI/Frontend/Components/PromotionalTile.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "OnlineData/MainMenuData.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"

namespace {

// Four updates a second keep the displayed seconds close to the real ones.
constexpr float CountdownSeconds = 0.25f;

// Returns null when there is no game instance, so callers can skip timer work during shutdown.
FTimerManager* GetGameTimers() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? &Game->GetTimerManager() : nullptr;
}

}  // namespace

REFLECT(UPromotionalTile) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut, GetMenuToOpen, GetMenuCachedState);
}

REFLECT(UDEPRECATED_MainMenuButton) {
    FIELDS(ClickDelegate, title, mButton, mBackgroundImage, mTitleText, menuType);
}

REFLECT(UDEPRECATED_MainMenuButtonLarge) {
    FIELDS(description, mDescriptionText);
    FUNCTIONS(SetReferences);
}

REFLECT(UDEPRECATED_MainMenuButtonMedium) {
    FIELDS(description, mDescriptionText);
    FUNCTIONS(SetReferences);
}

REFLECT(UDEPRECATED_MainMenuButtonSmall) {
    FUNCTIONS(SetReferences);
}

// ---- Promotional tile

void UPromotionalTile::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UPromotionalTile::NativeDestruct() {
    // The timer calls a method of this tile, so it is cleared before the base class tears the
    // widget down.
    if (FTimerManager* Timers = GetGameTimers()) Timers->ClearTimer(m_Countdown);
    Super::NativeDestruct();
}

void UPromotionalTile::SetData(UPromotionalTileData* InData) {
    Data = InData;
    // Passing null stores it but redraws nothing: the old picture and texts stay, and UpdateTimer
    // returns early.
    if (Data && IsLive()) FillOut();
}

void UPromotionalTile::FillOut() {
    if (!Data) return;
    // If the reference does not load, or loads something other than a texture, the tile keeps the
    // image it had.
    if (auto* Picture = Cast<UTexture2D>(Data->TextureRef.LoadObject())) SetImage(Picture);
    SetTitleText(Data->TitleText);
    SetDescriptionText(Data->DescriptionText);
    if (FTimerManager* Timers = GetGameTimers()) {
        // The countdown is not written here; its text first changes when UpdateTimer runs.
        Timers->SetTimer(m_Countdown, this, &ThisClass::UpdateTimer, CountdownSeconds, true);
    }
}

void UPromotionalTile::UpdateTimer() {
    if (!Data) return;
    // Worked out from the clock on each tick rather than counted down, so late or missed ticks add
    // no error.
    FTimespan Remaining = Data->ExpirationDateTime - GetOrvexServerTime();
    // An expired promotion shows zero instead of a negative time, and the timer stops because the
    // result can no longer change.
    if (Remaining <= FTimespan()) {
        Remaining = FTimespan();
        if (FTimerManager* Timers = GetGameTimers()) Timers->ClearTimer(m_Countdown);
    }
    SetTimer(Remaining);
}

// EMT_None stands for a tile without data, so callers need no null check of their own.
EMenuType UPromotionalTile::GetMenuToOpen() const {
    return Data ? Data->MenuToOpen : EMenuType::EMT_None;
}

UMenuCachedState* UPromotionalTile::GetMenuCachedState() const {
    return Data ? Data->CachedState.Get() : nullptr;
}

// ---- The old buttons

void UDEPRECATED_MainMenuButton::SetReferencesInternal(UButton* button, UImage* backgroundImage,
                                                       UTextBlock* titleText) {
    // Stores the widgets that the derived button hands over and applies the title. Each call binds
    // the click handler to the button it is given, so it is meant to run once per button.
    mButton = button;
    mBackgroundImage = backgroundImage;
    mTitleText = titleText;
    if (mTitleText) mTitleText->SetText(title);
    if (mButton) mButton->OnClicked.Add(this, &UDEPRECATED_MainMenuButton::HandleClick);
}

// The shared references go to the base, and the description, which the base does not know, is
// handled here.
void UDEPRECATED_MainMenuButtonLarge::SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText,
                                                    UTextBlock* descriptionText) {
    SetReferencesInternal(button, backgroundImage, titleText);
    mDescriptionText = descriptionText;
    if (mDescriptionText) mDescriptionText->SetText(description);
}

void UDEPRECATED_MainMenuButtonMedium::SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText,
                                                     UTextBlock* descriptionText) {
    SetReferencesInternal(button, backgroundImage, titleText);
    mDescriptionText = descriptionText;
    if (mDescriptionText) mDescriptionText->SetText(description);
}

// This size has no description, so the shared part is all it needs.
void UDEPRECATED_MainMenuButtonSmall::SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText) {
    SetReferencesInternal(button, backgroundImage, titleText);
}

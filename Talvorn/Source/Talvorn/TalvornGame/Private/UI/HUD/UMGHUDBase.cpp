#include "UI/HUD/UMGHUDBase.h"

#include "Combat/GameMode/CombatGameMode.h"
#include "UI/Frontend/Components/FTUEHighlight.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/Panels.h"
#include "World/Audio/Sound.h"
#include "World/Engine.h"
#include "World/GameplayStatics.h"

REFLECT(UUMGHUDBase) {
    FUNCTIONS(GetHUD);
}

ACombatGameMode* UUMGHUDBase::GetFight() {
    return GEngine ? ACombatGameMode::Get(GEngine) : nullptr;
}

UUMGHUD* UUMGHUDBase::GetHUD() {
    return GetFight() ? Cast<UUMGHUD>(GetFight()->GetUMGHUD()) : nullptr;
}

ACombatCharacter* UUMGHUDBase::GetActiveFighter(bool bPlayerSide) {
    const ACombatGameMode* Fight = GetFight();
    return Fight ? Fight->GetActiveCharacter(bPlayerSide) : nullptr;
}

void UUMGHUDBase::PlayHUDSound(const TAssetPtr<USoundBase>& Sound) {
    if (!Sound.IsNull()) UGameplayStatics::PlaySound2D(Sound.LoadSynchronous());
}

void UUMGHUDBase::SetVisibilityOf(UWidget* Widget, EVisibility NewVisibility) {
    if (Widget) Widget->SetVisibility(NewVisibility);
}

UFTUEHighlight* UUMGHUDBase::MakeTutorialHighlight(TObjectPtr<UFTUEHighlight>& Highlight,
                                                   const TAssetSubclassOf<UFTUEHighlight>& Class, FName Type,
                                                   UOverlay* Overlay) {
    constexpr float Fill = 0.3f;
    if (Highlight || !Overlay || Class.IsNull()) return Highlight;
    Highlight = CreateWidget<UFTUEHighlight>(this, Class.LoadSynchronous());
    if (!Highlight) return nullptr;
    Highlight->SetDefaults(Type, Fill, {});
    Highlight->HAlign = EHorizontalAlignment::Fill;
    Highlight->VAlign = EVerticalAlignment::Fill;
    // Every touch goes through it to the part. Its layout draws the frame from its intro to its outro alone: a part
    // framed before its lesson, or after it in a later fight, would ask for a tap that no lesson wants.
    Highlight->SetVisibility(EVisibility::HitTestInvisible);
    Overlay->AddChild(Highlight);
    return Highlight;
}

#pragma once

#include "GameEnums.h"
#include "UI/UserWidget.h"

class UImage;
class UTexture2D;

DECLARE_ENUM(ECharacterHeadStatusState, Default, Damaged, DOT, Heal);

/// A character's face, on a background that tells how the character is doing.
class UCharacterHead : public UUserWidget {
    DECLARE_CLASS(UCharacterHead, UUserWidget)
public:
    /// Without a texture the character's own is loaded, once the widget has a place.
    virtual void SetData(FName characterName, ECharacterCardTiers tier, ECharacterMeshType meshType,
                         UTexture2D* OptionalHeadTexture = nullptr, bool AsynchLoad = false);
    void SetStatusState(ECharacterHeadStatusState State) { m_Status = State; }
    /// 0 keeps the background's colour, and 1 turns it grey.
    void SetBGNDSaturationModifier(float InBGNDSaturationModifier) {
        BGNDSaturationModifier = InBGNDSaturationModifier;
    }

    SCRIPT_EVENT(UpdateBorderRarityVisual, void(ECharacterCardTiers Tier));

    float BGNDSaturationModifier = 0.0f;
    FLinearColor BGNDDefaultColor, BGNDDamagedColor, BGNDHealColor, BGNDDOTColor;
    FName PortraitBGNDColorParamName;
    TObjectPtr<UImage> mCharacterImg;
    TObjectPtr<UTexture2D> HeadTexture;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    void LoadHead(bool bAsync);
    void ShowHead(UTexture2D* Texture);

    FName m_CharacterName;
    ECharacterCardTiers m_Tier{};
    ECharacterMeshType m_MeshType{};
    ECharacterHeadStatusState m_Status = ECharacterHeadStatusState::Default;
};

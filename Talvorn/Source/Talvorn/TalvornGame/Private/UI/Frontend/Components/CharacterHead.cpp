/*
 * Shows a character's portrait on a background coloured by status. SetData stores name, tier and
 * mesh type, then either shows a texture it was given or lets LoadHead find one through the
 * character's asset legend. Each way of getting a texture ends in ShowHead, the asynchronous one
 * by running LoadHead a second time. The background is written on each tick, so a change of status
 * or saturation needs no call of its own.
 */
#include "UI/Frontend/Components/CharacterHead.h"

#include "App/TalvornGameInstance.h"
#include "Object/StreamableManager.h"
#include "UI/Framework/Colors.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

REFLECT(UCharacterHead) {
    FIELDS(BGNDSaturationModifier, BGNDDefaultColor, BGNDDamagedColor, BGNDHealColor, BGNDDOTColor,
           PortraitBGNDColorParamName, mCharacterImg, HeadTexture);
    FUNCTIONS(SetData, SetBGNDSaturationModifier);
}

// Without a given texture, loading waits until the widget has a container. Before that only the
// three fields are kept, and NativeConstruct loads from them.
void UCharacterHead::SetData(FName characterName, ECharacterCardTiers tier, ECharacterMeshType meshType,
                             UTexture2D* OptionalHeadTexture, bool AsynchLoad) {
    m_CharacterName = characterName;
    m_Tier = tier;
    m_MeshType = meshType;
    if (OptionalHeadTexture) {
        ShowHead(OptionalHeadTexture);
        UpdateBorderRarityVisual(m_Tier);
    } else if (GetContainer()) {
        LoadHead(AsynchLoad);
    }
}

void UCharacterHead::LoadHead(bool bAsync) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // NativeConstruct may get here before a name has been set; the head then stays as it is.
    if (m_CharacterName.IsNone() || !Game) return;
    const UUIAssetManager* Assets = Game->GetUIAssetMgr();
    if (const UUICharacterAssetLegend* Legend = Assets->GetCharacterAssetLegend(m_CharacterName)) {
        if (bAsync) {
            // Only chooses the asset pointer and loads nothing yet. A pointer that names no asset
            // is replaced by the default head in the request.
            const TAssetPtr<UTexture2D>& Own = m_MeshType == ECharacterMeshType::Elite      ? Legend->EliteHeadImg
                                               : m_MeshType == ECharacterMeshType::Upgraded ? Legend->UpgradedHeadImg
                                                                                            : Legend->BasicHeadImg;
            // The completion looks the head up again, so that a late one cannot show an earlier character.
            FStreamableManager::RequestAsyncLoad(Own.IsNull() ? Assets->GetDefaultHeadTexture() : Own,
                                                 {this, [this] { LoadHead(false); }});
        } else {
            ShowHead(Legend->GetHeadTextureFromMeshType(m_MeshType, Assets));
        }
    } else {
        // Without a legend the default head is loaded synchronously, even if bAsync was asked for.
        ShowHead(Assets->GetDefaultHeadTexture().LoadSynchronous());
    }
    // Also runs right after an asynchronous request, so the border can show the new tier before
    // the new head arrives.
    UpdateBorderRarityVisual(m_Tier);
}

void UCharacterHead::ShowHead(UTexture2D* Texture) {
    HeadTexture = Texture;
    if (UMaterialInstanceDynamic* Material = mCharacterImg ? mCharacterImg->GetDynamicMaterial() : nullptr) {
        Material->SetTextureParameterValue("Portrait", Texture);
    }
}

void UCharacterHead::NativeConstruct() {
    Super::NativeConstruct();
    LoadHead(false);
}

void UCharacterHead::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    UMaterialInstanceDynamic* Material = mCharacterImg ? mCharacterImg->GetDynamicMaterial() : nullptr;
    if (!Material) return;
    // The order must match the values of the status enum, as EnumIndex picks the entry; note that
    // DOT comes before heal here. A new status needs a colour in its place, or the index would run
    // past the end.
    const std::array Colors{BGNDDefaultColor, BGNDDamagedColor, BGNDDOTColor, BGNDHealColor};
    Material->SetVectorParameterValue(PortraitBGNDColorParamName,
                                      Desaturate(Colors[EnumIndex(m_Status)], BGNDSaturationModifier));
}

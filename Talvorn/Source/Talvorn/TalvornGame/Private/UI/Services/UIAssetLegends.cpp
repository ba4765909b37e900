/*
 * Registers the fields of the UI's art lookup assets and picks a character's card or head texture.
 * The methods that take card data first turn the card and the gear level cap into a mesh type,
 * then hand over to the FromMeshType methods, which choose one of three images and load it
 * synchronously.
 */
#include "UI/Services/UIAssetLegends.h"

#include "Core/Containers.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Visual/Material.h"

REFLECT(UCharacterClassImageLegend) {
    FIELDS(Textures);
}

REFLECT(UCharacterEffectImageLegend) {
    FIELDS(Textures);
}

REFLECT(UCharacterClassMaterialLegend) {
    FIELDS(Materials);
}

REFLECT(FTierMaterialPair) {
    FIELDS(Tier, Material);
}

REFLECT(UCharacterCardMaterialLegend) {
    FIELDS(Materials);
}

REFLECT(UXPCardMaterialLegend) {
    FIELDS(Materials);
}

REFLECT(UGearCardMaterialLegend) {
    FIELDS(Materials);
}

REFLECT(UGearTypeDefaultTextureLegend) {
    FIELDS(Textures);
}

REFLECT(FCurrencyTypeAndTextureAssetPair) {
    FIELDS(Type, Icon, NameTxt);
}

REFLECT(UCurrencyIconLegend) {
    FIELDS(CurrencyTextures);
}

REFLECT(FMenuSpecifics) {
    FIELDS(scalar, rotator, idleType);
}

REFLECT(UViewerMenuLegend) {
    FIELDS(MenuMap);
}

REFLECT(FMPTierAssets) {
    FIELDS(Name, Icon);
}

REFLECT(UMPTierAssetLegend) {
    FIELDS(TierAssets);
}

REFLECT(FFightModifierIconTableRow) {
    FIELDS(FightModifierType, Icon);
}

REFLECT(UUICharacterAssetLegend) {
    FIELDS(VariantName, VariantSummary, BasicImg, UpgradedImg, EliteImg, BasicHeadImg, UpgradedHeadImg, EliteHeadImg);
    FUNCTIONS(GetCardTexture, GetCardTextureFromMeshType, GetHeadTexture, GetHeadTextureFromMeshType);
}

namespace {

ECharacterMeshType GetMeshType(const UCharacterCardData* Data, int32 MaxGearLevel) {
    // A null card counts as Basic, so callers still get a picture for it.
    return Data ? Data->GetMeshType(MaxGearLevel) : ECharacterMeshType::Basic;
}

}  // namespace

UTexture2D* UUICharacterAssetLegend::GetCardTexture(const UCharacterCardData* Data, int32 MaxGearLevel) const {
    return GetCardTextureFromMeshType(GetMeshType(Data, MaxGearLevel));
}

UTexture2D* UUICharacterAssetLegend::GetCardTextureFromMeshType(ECharacterMeshType MeshType) const {
    // The mesh type's value is the index, so the array must keep the enum's order. Anything
    // outside the three entries falls back to the basic image.
    return ValueAt(std::array{&BasicImg, &UpgradedImg, &EliteImg}, MeshType, &BasicImg)->LoadSynchronous();
}

UTexture2D* UUICharacterAssetLegend::GetHeadTexture(const UCharacterCardData* Data, int32 MaxGearLevel,
                                                    const UUIAssetManager* AssetMgr) const {
    return GetHeadTextureFromMeshType(GetMeshType(Data, MaxGearLevel), AssetMgr);
}

UTexture2D* UUICharacterAssetLegend::GetHeadTextureFromMeshType(ECharacterMeshType MeshType,
                                                                const UUIAssetManager* AssetMgr) const {
    const TAssetPtr<UTexture2D>& Head =
        *ValueAt(std::array{&BasicHeadImg, &UpgradedHeadImg, &EliteHeadImg}, MeshType, &BasicHeadImg);
    // The default replaces only an unset reference. A head that is set but fails to load does not
    // fall back to it, and without a manager the null reference itself is loaded.
    return (Head.IsNull() && AssetMgr ? AssetMgr->GetDefaultHeadTexture() : Head).LoadSynchronous();
}

#pragma once

#include "Effects/EffectTypes.h"
#include "GameEnums.h"
#include "Object/DataTable.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"

class UCharacterCardData;
class UMaterialInterface;
class UTexture2D;
class UUIAssetManager;

// A legend maps a class, tier, rarity, currency or icon to its art. The art itself is loaded on first use.

class UCharacterClassImageLegend : public UDataAsset {
    DECLARE_CLASS(UCharacterClassImageLegend, UDataAsset)
public:
    /// By ECharacterCardClasses.
    std::array<TAssetPtr<UTexture2D>, 8> Textures{};
};

class UCharacterEffectImageLegend : public UDataAsset {
    DECLARE_CLASS(UCharacterEffectImageLegend, UDataAsset)
public:
    /// By ECharacterEffectIcon.
    std::array<TAssetPtr<UTexture2D>, 34> Textures{};
};

class UCharacterClassMaterialLegend : public UDataAsset {
    DECLARE_CLASS(UCharacterClassMaterialLegend, UDataAsset)
public:
    /// By ECharacterCardTiers.
    std::array<TAssetPtr<UMaterialInterface>, 7> Materials{};
};

struct FTierMaterialPair {
    DECLARE_STRUCT(FTierMaterialPair)
    ECharacterCardTiers Tier = ECharacterCardTiers::Silver;
    TAssetPtr<UMaterialInterface> Material;
};

class UCharacterCardMaterialLegend : public UDataAsset {
    DECLARE_CLASS(UCharacterCardMaterialLegend, UDataAsset)
public:
    std::vector<FTierMaterialPair> Materials;
};

class UXPCardMaterialLegend : public UDataAsset {
    DECLARE_CLASS(UXPCardMaterialLegend, UDataAsset)
public:
    /// By EXPCurrencyAmount.
    std::array<TAssetPtr<UMaterialInterface>, 6> Materials{};
};

class UGearCardMaterialLegend : public UDataAsset {
    DECLARE_CLASS(UGearCardMaterialLegend, UDataAsset)
public:
    /// By EGearRarity.
    std::array<TAssetPtr<UMaterialInterface>, 4> Materials{};
};

class UGearTypeDefaultTextureLegend : public UDataAsset {
    DECLARE_CLASS(UGearTypeDefaultTextureLegend, UDataAsset)
public:
    /// By EGearSlotType.
    std::array<TAssetPtr<UTexture2D>, NumGearSlots> Textures{};
};

struct FCurrencyTypeAndTextureAssetPair {
    DECLARE_STRUCT(FCurrencyTypeAndTextureAssetPair)
    ECurrencyType Type = ECurrencyType::Invalid;
    TAssetPtr<UTexture2D> Icon;
    FText NameTxt;
};

class UCurrencyIconLegend : public UDataAsset {
    DECLARE_CLASS(UCurrencyIconLegend, UDataAsset)
public:
    std::vector<FCurrencyTypeAndTextureAssetPair> CurrencyTextures;
};

/// How the character viewer scales, turns and idles in one menu.
struct FMenuSpecifics {
    DECLARE_STRUCT(FMenuSpecifics)
    FVector scalar{1, 1, 1};
    FRotator rotator;
    EFrontendLoopingAnimType idleType = EFrontendLoopingAnimType::Idle;
};

class UViewerMenuLegend : public UDataAsset {
    DECLARE_CLASS(UViewerMenuLegend, UDataAsset)
public:
    std::map<EMenuType, FMenuSpecifics> MenuMap;
};

struct FMPTierAssets {
    DECLARE_STRUCT(FMPTierAssets)
    FText Name;
    TAssetPtr<UTexture2D> Icon;
};

/// The arena's tiers.
class UMPTierAssetLegend : public UDataAsset {
    DECLARE_CLASS(UMPTierAssetLegend, UDataAsset)
public:
    std::vector<FMPTierAssets> TierAssets;
};

struct FFightModifierIconTableRow : FTableRowBase {
    DECLARE_STRUCT(FFightModifierIconTableRow, FTableRowBase)
    EFightModifierType FightModifierType = EFightModifierType::AutoSwap;
    TAssetPtr<UTexture2D> Icon;
};

/// One character's title and pictures. It lies in a folder named after the character.
class UUICharacterAssetLegend : public UDataAsset {
    DECLARE_CLASS(UUICharacterAssetLegend, UDataAsset)
public:
    UTexture2D* GetCardTexture(const UCharacterCardData* Data, int32 MaxGearLevel) const;
    UTexture2D* GetCardTextureFromMeshType(ECharacterMeshType MeshType) const;
    /// These two fall back to the catalogue's default head, not to the head of a lower grade.
    UTexture2D* GetHeadTexture(const UCharacterCardData* Data, int32 MaxGearLevel,
                               const UUIAssetManager* AssetMgr) const;
    UTexture2D* GetHeadTextureFromMeshType(ECharacterMeshType MeshType, const UUIAssetManager* AssetMgr) const;

    /// Shown before the base name; may be empty.
    FText VariantName;
    FText VariantSummary;
    TAssetPtr<UTexture2D> BasicImg;
    TAssetPtr<UTexture2D> UpgradedImg;
    TAssetPtr<UTexture2D> EliteImg;
    TAssetPtr<UTexture2D> BasicHeadImg;
    TAssetPtr<UTexture2D> UpgradedHeadImg;
    TAssetPtr<UTexture2D> EliteHeadImg;
};

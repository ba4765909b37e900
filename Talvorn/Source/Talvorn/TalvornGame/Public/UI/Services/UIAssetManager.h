#pragma once

#include "UI/Services/UIAssetLegends.h"

class UCharacterVisualTemplate;
class UItemBase;
class UItemData;
class UTalvornGameInstance;

/// The catalogue through which the frontend finds its art and its item widgets. Every path is a setting of UI.ini.
/// Whatever is missing from the content gives null or the empty text.
class UUIAssetManager : public UObject {
    DECLARE_CLASS(UUIAssetManager, UObject)
public:
    void Init(UTalvornGameInstance* GameInstance);
    void BuildCharacterVisualTemplateMap();

    UUICharacterAssetLegend* GetCharacterAssetLegend(FName CharacterName) const;
    /// Loads the template if it is not in memory yet.
    UCharacterVisualTemplate* GetCharacterVisualTemplate(FName CharacterName) const;

    /// Raises OnBPAsyncLoadComplete on a later tick, with no class when the load fails. A new request replaces one
    /// that is still pending.
    void LoadBlueprintClassAsync(const TAssetSubclassOf<UObject>& Class);

    /// The widget for that kind of item, already showing it.
    UItemBase* CreateItemWidget(UItemData* Data, UObject* Owner) const;
    UItemBase* CreateRewardItemWidget(UItemData* Data, UObject* Owner) const;

    UTexture2D* GetCharacterClassImage(ECharacterCardClasses Class) const;
    UTexture2D* GetCharacterEffectImage(ECharacterEffectIcon Icon) const;
    UMaterialInterface* GetCharacterClassMaterial(ECharacterCardTiers Tier) const;
    UMaterialInterface* GetCharacterCardMaterial(ECharacterCardTiers Tier) const;
    UMaterialInterface* GetLockedCharacterCardMaterial(ECharacterCardTiers Tier) const;
    UMaterialInterface* GetCharacterShardBorderMaterial(ECharacterCardTiers Tier) const;
    UMaterialInterface* GetXPCardMaterial(EXPCurrencyAmount Size) const;
    UTexture2D* GetXPClassImage(ECharacterCardClasses Class) const;
    UMaterialInterface* GetGearCardMaterial(EGearRarity Rarity) const;
    UTexture2D* GetGearSlotDefaultTexture(EGearSlotType Slot) const;
    UTexture2D* GetCurrencyIcon(ECurrencyType Currency) const;
    UTexture2D* GetMPTierAsset(int32 Position) const;
    TAssetPtr<UTexture2D> GetDefaultHeadTexture() const;
    const FMenuSpecifics* GetMenuSpecifics(EMenuType Menu) const;
    /// Null for a type that the legend lacks.
    TAssetPtr<UTexture2D> GetFightModifierIconRef(EFightModifierType Type) const;

    FText GetCurrencyDisplayText(ECurrencyType Currency) const;
    /// "#BUGME" for a position that the legend lacks.
    FText GetMPTierName(int32 Position) const;
    FText GetTierText(ECharacterCardTiers Tier) const;
    FText GetCharacterClassText(ECharacterCardClasses Class) const;
    /// What shards or gear are, after their character: "Dawnwarden Amarael Shards". Empty for other kinds.
    FText GetItemTitleText(const UItemData* Data) const;
    /// A character as the player knows it, its variant before its name: "Starborn Morvath". Empty for none.
    FText GetCharacterFullName(FName CharacterName) const;

    /// The card's unseen gear, and one more when it has the shards for its next star.
    static int32 GetCharacterNotificationCount(const UCharacterCardData* Card,
                                               const UTalvornGameInstance* GameInstance);

    TScriptEvent<TSubclassOf<UObject>> OnBPAsyncLoadComplete;

    std::map<FName, TAssetPtr<UCharacterVisualTemplate>> CharacterNameToViewerBlueprintAssetReferenceMap;
    /// By EFightModifierType. The HUD loads the ones that it shows.
    std::array<TAssetPtr<UTexture2D>, static_cast<size_t>(EFightModifierType::MAX)> FightModifierIconRefs{};

    FString CharacterAssetLegendsPath;
    FString CharacterVisualTemplatesPath;
    FString DefaultHeadTexturePath;

    // The widget classes of items.
    FString CharacterCardBPPath;
    FString CharacterCardSmallBPPath;
    FString MercenaryCardBPPath;
    FString CharacterShardBPPath;
    FString RewardItemBPPath;
    FString GearCardBPPath;
    FString GearRosterContainerBPPath;
    FString XPConsumableContainerBPPath;
    FString CurrencyPackBPPath;
    FString CurrencyCardBPPath;
    FString XPCardBPPath;
    FString PlayerXPCardBPPath;
    FString SprecialOfferCardBPPath;
    FString ChestBPPath;

    // The legends.
    FString GearSlotDefaultTextureLegendPath;
    FString CharacterClassImageLegendPath;
    FString CharacterEffectImageLegendPath;
    FString CharacterClassMaterialLegendPath;
    FString CharacterCardMaterialLegendPath;
    FString LockedCharacterCardMaterialLegendPath;
    FString CharacterShardBorderMaterialLegendPath;
    FString XPMaterialLegendPath;
    FString XPClassTextureLegendPath;
    FString GearMaterialLegendPath;
    FString CurrencyIconLegendPath;
    FString ViewerMenuLegendPath;
    FString FightModifierIconLegendPath;
    FString MPTierAssetLegendPath;

private:
    void BuildCharacterLegendMap();
    void BuildItemWidgetMap();
    void LoadLegends();
    void LoadFightModifierIcons();
    void OnBlueprintClassLoaded();
    FString GetItemWidgetPath(const UItemData& Data) const;
    const FCurrencyTypeAndTextureAssetPair* FindCurrency(ECurrencyType Currency) const;
    const FMPTierAssets* FindMPTier(int32 Position) const;
    FText MakeCharacterItemName(FName CharacterName, const FText& Suffix) const;

    TWeakObjectPtr<UTalvornGameInstance> OwningGameInstance;
    std::optional<TAssetSubclassOf<UObject>> m_PendingBlueprintClass;
    std::map<FName, TObjectPtr<UUICharacterAssetLegend>> CharacterNameToAssetLegendMap;
    std::map<const UClass*, FString> ItemClassToBlueprintPathMap;

    TObjectPtr<UCharacterClassImageLegend> mCharacterClassImageLegend;
    TObjectPtr<UCharacterEffectImageLegend> mCharacterEffectImageLegend;
    TObjectPtr<UCharacterClassMaterialLegend> mCharacterClassMaterialLegend;
    TObjectPtr<UCharacterCardMaterialLegend> mCharacterCardMaterialLegend;
    TObjectPtr<UCharacterCardMaterialLegend> mLockedCharacterCardMaterialLegend;
    TObjectPtr<UCharacterCardMaterialLegend> mCharacterShardBorderMaterialLegend;
    TObjectPtr<UXPCardMaterialLegend> mXPCardMaterialLegend;
    TObjectPtr<UCharacterClassImageLegend> mXPClassImageLegend;
    TObjectPtr<UGearCardMaterialLegend> mGearMaterialLegend;
    TObjectPtr<UCurrencyIconLegend> mCurrencyIconLegend;
    TObjectPtr<UViewerMenuLegend> mViewerMenuLegend;
    TObjectPtr<UMPTierAssetLegend> mMPTierAssetLegend;
};

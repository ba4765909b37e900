/*
 * Finds the art, texts and widgets that the UI shows for characters, items, currencies and tiers.
 * Init fills the lookup maps and legends from configured paths, and the getters read them, loading
 * a chosen texture or material synchronously at the time of the call. Several text getters go
 * through the game instance without a null check, so Init has to come first. Blueprint classes
 * take another path: they are requested asynchronously and announced through a delegate.
 */
#include "UI/Services/UIAssetManager.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "Object/Assets.h"
#include "Object/StreamableManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "World/Visual/Material.h"

REFLECT(UUIAssetManager) {
    CONFIG("UI");
    FIELDS(OnBPAsyncLoadComplete, CharacterNameToViewerBlueprintAssetReferenceMap, CharacterAssetLegendsPath,
           CharacterVisualTemplatesPath, DefaultHeadTexturePath, CharacterCardBPPath, CharacterCardSmallBPPath,
           MercenaryCardBPPath, CharacterShardBPPath, RewardItemBPPath, GearCardBPPath, GearRosterContainerBPPath,
           XPConsumableContainerBPPath, CurrencyPackBPPath, CurrencyCardBPPath, XPCardBPPath, PlayerXPCardBPPath,
           SprecialOfferCardBPPath, ChestBPPath, GearSlotDefaultTextureLegendPath, CharacterClassImageLegendPath,
           CharacterEffectImageLegendPath, CharacterClassMaterialLegendPath, CharacterCardMaterialLegendPath,
           LockedCharacterCardMaterialLegendPath, CharacterShardBorderMaterialLegendPath, XPMaterialLegendPath,
           XPClassTextureLegendPath, GearMaterialLegendPath, CurrencyIconLegendPath, ViewerMenuLegendPath,
           FightModifierIconLegendPath, MPTierAssetLegendPath, OwningGameInstance, CharacterNameToAssetLegendMap,
           mCharacterClassImageLegend, mCharacterEffectImageLegend, mCharacterClassMaterialLegend,
           mCharacterCardMaterialLegend, mLockedCharacterCardMaterialLegend, mCharacterShardBorderMaterialLegend,
           mXPCardMaterialLegend, mXPClassImageLegend, mGearMaterialLegend, mCurrencyIconLegend, mViewerMenuLegend,
           mMPTierAssetLegend);
    FUNCTIONS(BuildCharacterVisualTemplateMap, GetCharacterAssetLegend, GetCharacterClassImage,
              GetCharacterClassMaterial, GetCharacterEffectImage, GetCurrencyIcon, GetCurrencyDisplayText, GetTierText,
              GetCharacterClassText, CreateItemWidget, CreateRewardItemWidget);
}

namespace {

// The legend class is deduced from the member passed in, so a call needs only the path and the
// asset is loaded as the type that the member holds.
template <class TLegend>
void LoadLegend(TObjectPtr<TLegend>& Legend, const FString& Path) {
    Legend = LoadAsset<TLegend>(Path);
}

// TLegend is the handle, not the legend class, so this takes both the stored members and the
// direct result of LoadAsset. The index is the enum value, which ties the order of the Textures
// list in the asset to the order of the enum.
template <class TLegend>
UTexture2D* LoadTextureAt(const TLegend& Legend, auto Index) {
    return Legend ? ValueAt(Legend->Textures, Index).LoadSynchronous() : nullptr;
}

template <class TLegend>
UMaterialInterface* LoadMaterialAt(const TLegend& Legend, auto Index) {
    return Legend ? ValueAt(Legend->Materials, Index).LoadSynchronous() : nullptr;
}

// Searches by the tier stored in each pair, so the list may be in any order, unlike the lists
// indexed by enum value. A tier without a pair gives null.
UMaterialInterface* LoadTierMaterial(const UCharacterCardMaterialLegend* Legend, ECharacterCardTiers Tier) {
    const FTierMaterialPair* Pair = Legend ? FindBy(Legend->Materials, &FTierMaterialPair::Tier, Tier) : nullptr;
    return Pair ? Pair->Material.LoadSynchronous() : nullptr;
}

UItemBase* CreateWidgetForItem(const FString& ClassPath, UItemData* Data, UObject* Owner) {
    UItemBase* Widget = CreateWidget<UItemBase>(Owner, LoadClass<UItemBase>(ClassPath));
    // Data is handed over only when the widget was created; otherwise the caller receives null.
    if (Widget) Widget->SetData(Data);
    return Widget;
}

}  // namespace

// ---- Start-up

void UUIAssetManager::Init(UTalvornGameInstance* GameInstance) {
    OwningGameInstance = GameInstance;
    BuildCharacterLegendMap();
    BuildCharacterVisualTemplateMap();
    BuildItemWidgetMap();
    LoadLegends();
    LoadFightModifierIcons();
}

void UUIAssetManager::BuildCharacterLegendMap() {
    for (const FString& Path : ListAssets(CharacterAssetLegendsPath)) {
        if (auto* Legend = LoadAsset<UUICharacterAssetLegend>(Path)) {
            // The key is the folder that holds the asset, not the asset's own name:
            // "Legends/Foo/Bar" is stored under "Foo". Two legends in one folder would share a
            // key, and the later one would win.
            CharacterNameToAssetLegendMap[std::filesystem::path(Path).parent_path().filename().string()] = Legend;
        }
    }
}

void UUIAssetManager::BuildCharacterVisualTemplateMap() {
    for (const FString& Path : ListAssets(CharacterVisualTemplatesPath)) {
        // Here the last part of the path itself is the key, so "Templates/Foo" is stored under
        // "Foo". Only a reference is kept; GetCharacterVisualTemplate loads the template when it
        // is asked for.
        CharacterNameToViewerBlueprintAssetReferenceMap[std::filesystem::path(Path).filename().string()] = Path;
    }
}

void UUIAssetManager::BuildItemWidgetMap() {
    // Copies the configured paths, so a path changed afterwards takes effect only when the map is
    // built again. Both kinds of currency pack share one widget.
    ItemClassToBlueprintPathMap = {
        {UCharacterCardData::StaticClass(), CharacterCardBPPath},
        {UCurrencyCardData::StaticClass(), CurrencyCardBPPath},
        {UCurrencyPackData::StaticClass(), CurrencyPackBPPath},
        {UTimeBasedCurrencyPackData::StaticClass(), CurrencyPackBPPath},
        {UGearCardData::StaticClass(), GearCardBPPath},
        {UGearRosterContainerData::StaticClass(), GearRosterContainerBPPath},
        {UChestData::StaticClass(), ChestBPPath},
        {UCharacterShardData::StaticClass(), CharacterShardBPPath},
        {USpecialOfferData::StaticClass(), SprecialOfferCardBPPath},
        {UXPCardData::StaticClass(), XPCardBPPath},
        {UPlayerXPCardData::StaticClass(), PlayerXPCardBPPath},
        {UXPConsumableContainerData::StaticClass(), XPConsumableContainerBPPath},
    };
}

// Legends are held for later use, but the textures and materials they refer to are loaded by the
// getters. The getters check for a null legend, so one that is absent does not stop the others
// from working.
void UUIAssetManager::LoadLegends() {
    LoadLegend(mCharacterClassImageLegend, CharacterClassImageLegendPath);
    LoadLegend(mCharacterEffectImageLegend, CharacterEffectImageLegendPath);
    LoadLegend(mCharacterClassMaterialLegend, CharacterClassMaterialLegendPath);
    LoadLegend(mCharacterCardMaterialLegend, CharacterCardMaterialLegendPath);
    LoadLegend(mLockedCharacterCardMaterialLegend, LockedCharacterCardMaterialLegendPath);
    LoadLegend(mCharacterShardBorderMaterialLegend, CharacterShardBorderMaterialLegendPath);
    LoadLegend(mXPCardMaterialLegend, XPMaterialLegendPath);
    LoadLegend(mXPClassImageLegend, XPClassTextureLegendPath);
    LoadLegend(mGearMaterialLegend, GearMaterialLegendPath);
    LoadLegend(mCurrencyIconLegend, CurrencyIconLegendPath);
    LoadLegend(mViewerMenuLegend, ViewerMenuLegendPath);
    LoadLegend(mMPTierAssetLegend, MPTierAssetLegendPath);
}

void UUIAssetManager::LoadFightModifierIcons() {
    const UDataTable* Table = LoadAsset<UDataTable>(FightModifierIconLegendPath);
    if (!Table) return;
    for (const FFightModifierIconTableRow* Row : Table->GetAllRows<FFightModifierIconTableRow>()) {
        // A modifier type without a slot in FightModifierIconRefs is skipped. When two rows name
        // the same type, the later row wins. Only the reference is copied here; the icon is not
        // loaded.
        if (TAssetPtr<UTexture2D>* Icon = FindAt(FightModifierIconRefs, Row->FightModifierType)) *Icon = Row->Icon;
    }
}

// ---- Characters and classes

UUICharacterAssetLegend* UUIAssetManager::GetCharacterAssetLegend(FName CharacterName) const {
    const auto* Legend = FindValue(CharacterNameToAssetLegendMap, CharacterName);
    return Legend ? Legend->Get() : nullptr;
}

UCharacterVisualTemplate* UUIAssetManager::GetCharacterVisualTemplate(FName CharacterName) const {
    const auto* Template = FindValue(CharacterNameToViewerBlueprintAssetReferenceMap, CharacterName);
    return Template ? Template->LoadSynchronous() : nullptr;
}

void UUIAssetManager::LoadBlueprintClassAsync(const TAssetSubclassOf<UObject>& Class) {
    // Stored before the request goes out, so that the callback finds it however soon it runs. A
    // newer request overwrites the class still waiting here.
    m_PendingBlueprintClass = Class;
    FStreamableManager::RequestAsyncLoad(Class, {this, &UUIAssetManager::OnBlueprintClassLoaded});
}

void UUIAssetManager::OnBlueprintClassLoaded() {
    // Requests that replaced one another are answered once.
    if (const auto Pending = std::exchange(m_PendingBlueprintClass, std::nullopt)) {
        // The pending class is taken out before the broadcast, so a listener can request another
        // class from its handler without losing it. If A and then B are requested, the first
        // completion announces B, with LoadSynchronous making sure it is loaded, and the second
        // finds nothing pending.
        OnBPAsyncLoadComplete.Broadcast(Pending->LoadSynchronous());
    }
}

// ---- Item widgets

UItemBase* UUIAssetManager::CreateItemWidget(UItemData* Data, UObject* Owner) const {
    return Data ? CreateWidgetForItem(GetItemWidgetPath(*Data), Data, Owner) : nullptr;
}

UItemBase* UUIAssetManager::CreateRewardItemWidget(UItemData* Data, UObject* Owner) const {
    // Rewards use one widget class for every kind of item. Unlike CreateItemWidget, this does not
    // stop at null data but passes it on to SetData.
    return CreateWidgetForItem(RewardItemBPPath, Data, Owner);
}

FString UUIAssetManager::GetItemWidgetPath(const UItemData& Data) const {
    // Character cards are handled before the class lookup because their widget depends on the card
    // type as well as the class. The cast also accepts classes derived from UCharacterCardData.
    if (const UCharacterCardData* Card = Cast<UCharacterCardData>(&Data)) {
        switch (Card->CardType) {
            case ECharacterCardType::MINIMAL_DETAILS: return CharacterCardSmallBPPath;
            case ECharacterCardType::MERCENARY_INTERNAL:
            case ECharacterCardType::MERCENARY_EXTERNAL: return MercenaryCardBPPath;
            default: return CharacterCardBPPath;
        }
    }
    // The lookup is by exact class: a class derived from a listed one is not found unless it has
    // its own entry, and yields an empty path.
    const FString* Path = FindValue(ItemClassToBlueprintPathMap, Data.GetClass());
    return Path ? *Path : FString();
}

// ---- Art

UTexture2D* UUIAssetManager::GetCharacterClassImage(ECharacterCardClasses Class) const {
    return LoadTextureAt(mCharacterClassImageLegend, Class);
}

UTexture2D* UUIAssetManager::GetCharacterEffectImage(ECharacterEffectIcon Icon) const {
    return LoadTextureAt(mCharacterEffectImageLegend, Icon);
}

UMaterialInterface* UUIAssetManager::GetCharacterClassMaterial(ECharacterCardTiers Tier) const {
    // Indexed by the tier's value, while the card and shard border materials below are searched by
    // a stored tier.
    return LoadMaterialAt(mCharacterClassMaterialLegend, Tier);
}

UMaterialInterface* UUIAssetManager::GetCharacterCardMaterial(ECharacterCardTiers Tier) const {
    return LoadTierMaterial(mCharacterCardMaterialLegend, Tier);
}

UMaterialInterface* UUIAssetManager::GetLockedCharacterCardMaterial(ECharacterCardTiers Tier) const {
    return LoadTierMaterial(mLockedCharacterCardMaterialLegend, Tier);
}

UMaterialInterface* UUIAssetManager::GetCharacterShardBorderMaterial(ECharacterCardTiers Tier) const {
    return LoadTierMaterial(mCharacterShardBorderMaterialLegend, Tier);
}

UMaterialInterface* UUIAssetManager::GetXPCardMaterial(EXPCurrencyAmount Size) const {
    return LoadMaterialAt(mXPCardMaterialLegend, Size);
}

UTexture2D* UUIAssetManager::GetXPClassImage(ECharacterCardClasses Class) const {
    return LoadTextureAt(mXPClassImageLegend, Class);
}

UMaterialInterface* UUIAssetManager::GetGearCardMaterial(EGearRarity Rarity) const {
    return LoadMaterialAt(mGearMaterialLegend, Rarity);
}

UTexture2D* UUIAssetManager::GetGearSlotDefaultTexture(EGearSlotType Slot) const {
    // This legend is not among those kept by LoadLegends; it is requested by path on each call.
    return LoadTextureAt(LoadAsset<UGearTypeDefaultTextureLegend>(GearSlotDefaultTextureLegendPath), Slot);
}

// Shared by the icon and the display text, so both come from the same entry for a currency.
const FCurrencyTypeAndTextureAssetPair* UUIAssetManager::FindCurrency(ECurrencyType Currency) const {
    if (!mCurrencyIconLegend) return nullptr;
    return FindBy(mCurrencyIconLegend->CurrencyTextures, &FCurrencyTypeAndTextureAssetPair::Type, Currency);
}

UTexture2D* UUIAssetManager::GetCurrencyIcon(ECurrencyType Currency) const {
    const FCurrencyTypeAndTextureAssetPair* Pair = FindCurrency(Currency);
    return Pair ? Pair->Icon.LoadSynchronous() : nullptr;
}

// Position is used directly as the index into TierAssets, and a position without an entry gives
// null. The icon and the name both go through here.
const FMPTierAssets* UUIAssetManager::FindMPTier(int32 Position) const {
    return mMPTierAssetLegend ? FindAt(mMPTierAssetLegend->TierAssets, Position) : nullptr;
}

UTexture2D* UUIAssetManager::GetMPTierAsset(int32 Position) const {
    const FMPTierAssets* Tier = FindMPTier(Position);
    return Tier ? Tier->Icon.LoadSynchronous() : nullptr;
}

// Returns an unloaded reference, which lets GetHeadTextureFromMeshType choose between it and the
// character's own head before loading just one of them.
TAssetPtr<UTexture2D> UUIAssetManager::GetDefaultHeadTexture() const {
    return DefaultHeadTexturePath;
}

const FMenuSpecifics* UUIAssetManager::GetMenuSpecifics(EMenuType Menu) const {
    // The result points into the legend's map, so it must not be kept beyond the life of that
    // legend or a change to the map.
    return mViewerMenuLegend ? FindValue(mViewerMenuLegend->MenuMap, Menu) : nullptr;
}

// Hands out the reference rather than the texture, leaving the caller to decide when to load it.
TAssetPtr<UTexture2D> UUIAssetManager::GetFightModifierIconRef(EFightModifierType Type) const {
    return ValueAt(FightModifierIconRefs, Type);
}

// ---- Texts

FText UUIAssetManager::GetCurrencyDisplayText(ECurrencyType Currency) const {
    const FCurrencyTypeAndTextureAssetPair* Pair = FindCurrency(Currency);
    return Pair ? Pair->NameTxt : FText();
}

FText UUIAssetManager::GetMPTierName(int32 Position) const {
    const FMPTierAssets* Tier = FindMPTier(Position);
    // A position without an entry gets this visible marker instead of an empty label.
    return Tier ? Tier->Name : FText::FromString("#BUGME");
}

FText UUIAssetManager::GetTierText(ECharacterCardTiers Tier) const {
    // The tier's value picks the key, so this order must follow ECharacterCardTiers: value 0 reads
    // the Silver text. A tier inserted in the enum needs its key at the same place.
    const std::array Keys{TextKey::Silver, TextKey::Gold, TextKey::Legendary};
    return OwningGameInstance->GetText(TextTable::Tiers, ValueAt(Keys, Tier));
}

FText UUIAssetManager::GetCharacterClassText(ECharacterCardClasses Class) const {
    // Same rule as for the tiers: the keys must stay in the order of ECharacterCardClasses, or
    // classes would show each other's names.
    const std::array Keys{TextKey::AgilityClass, TextKey::MagicClass, TextKey::UltrakinClass, TextKey::MightClass,
                          TextKey::TechClass};
    return OwningGameInstance->GetText(TextTable::General, ValueAt(Keys, Class));
}

// Only shards and gear get a title here; other items, and null, give empty text.
FText UUIAssetManager::GetItemTitleText(const UItemData* Data) const {
    if (const UCharacterShardData* Shards = Cast<UCharacterShardData>(Data)) {
        return MakeCharacterItemName(Shards->CharacterName,
                                     OwningGameInstance->GetText(TextTable::ItemDescriptors, TextKey::CharacterShards));
    }
    if (const UGearCardData* Gear = Cast<UGearCardData>(Data)) {
        // Ordered by the slot type's value, so index 1 is the torso text.
        const std::array Keys{TextKey::Head, TextKey::Torso, TextKey::Legs, TextKey::Arms, TextKey::Equipment};
        return MakeCharacterItemName(Gear->CharacterName,
                                     OwningGameInstance->GetText(TextTable::Gear, ValueAt(Keys, Gear->SlotType)));
    }
    return {};
}

FText UUIAssetManager::MakeCharacterItemName(FName CharacterName, const FText& Suffix) const {
    // Without a character there is no name to build on, so the suffix is not shown alone either.
    if (CharacterName.IsNone()) return {};

    // The result reads variant, display name, suffix. With the variant "Dark", the name "Ranger"
    // and the suffix "Arms" it becomes "Dark Ranger Arms". Empty variants and suffixes are left
    // out before joining, so they leave no stray spaces.
    std::vector<FString> Words{
        OwningGameInstance->m_CharacterLibrary->GetCharacterDisplayName(CharacterName).ToString()};
    if (!Suffix.IsEmpty()) Words.push_back(Suffix.ToString());
    if (const UUICharacterAssetLegend* Legend = GetCharacterAssetLegend(CharacterName);
        Legend && !Legend->VariantName.IsEmpty()) {
        Words.insert(Words.begin(), Legend->VariantName.ToString());
    }
    return FText::FromString(Join(Words, " "));
}

FText UUIAssetManager::GetCharacterFullName(FName CharacterName) const {
    // An empty suffix leaves just the variant, if there is one, and the display name.
    return MakeCharacterItemName(CharacterName, FText());
}

int32 UUIAssetManager::GetCharacterNotificationCount(const UCharacterCardData* Card,
                                                     const UTalvornGameInstance* GameInstance) {
    // The library comes with the game data; before that, nothing can be unlocked or promoted.
    const UCharacterLibrary* Library = GameInstance ? GameInstance->m_CharacterLibrary.Get() : nullptr;
    // Being able to unlock and being able to promote share a single notification: three new pieces
    // of gear plus either one gives 4. Card must not be null, since its gear count is read even
    // when there is no library.
    const bool bCanAdvance = Library && (Library->CanUnlockCharacter(Card) || Library->CanPromoteCharacter(Card));
    return Card->NewGearCount + (bCanAdvance ? 1 : 0);
}

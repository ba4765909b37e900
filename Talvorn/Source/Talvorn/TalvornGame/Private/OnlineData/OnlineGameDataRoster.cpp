// What the collection, gear, experience and upgrade menus show.

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"

#include <algorithm>
#include <tuple>

namespace {

/// Owned characters by name, then the locked ones by how many shards they have.
void SortCollection(FCharacterCards& Cards, const UCharacterLibrary& Characters) {
    // Owned cards give false and sort first, and their shards are flattened to 0 so that only the
    // name orders them. Locked cards negate the count to put the largest first: 40 shards become
    // -40 and come before 10, which becomes -10. Equal counts fall back to the lower-cased name.
    std::ranges::sort(Cards, {}, [&](const UCharacterCardData* Card) {
        return std::tuple(!Card->IsOwned(), Card->IsOwned() ? 0 : -int64{Card->Shards},
                          FString(Characters.GetCharacterDisplayName(Card->Name).ToLower().ToString()));
    });
}

struct FConsumableStack {
    ECharacterCardClasses Class;
    EXPCurrencyAmount Size;
    int32 Count;
};

/// By class and then by size, without the empty stacks.
std::vector<FConsumableStack> GetConsumables(const UPlayerProfile& Profile) {
    std::vector<FConsumableStack> Stacks;
    // Both loops include their last enumerator, so None counts as a class of its own. They rely on
    // the enumerators running from 0 up to these two without gaps.
    for (int32 Class = 0; Class <= int32(ECharacterCardClasses::None); ++Class) {
        for (int32 Size = 0; Size <= int32(EXPCurrencyAmount::ExtraExtraLarge); ++Size) {
            // The table takes the size first and the class second, the reverse of the loop order.
            const int32 Count = Profile.GetXPConsumableTable(Size, Class);
            if (Count >= 1) Stacks.push_back({ECharacterCardClasses(Class), EXPCurrencyAmount(Size), Count});
        }
    }
    return Stacks;
}

UXPConsumableContainerData* MakeConsumableEntry(const FConsumableStack& Stack, int32 XPAmount) {
    auto* Entry = NewObject<UXPConsumableContainerData>();
    Entry->cardData = NewObject<UXPCardData>();
    Entry->cardData->CharacterClass = Stack.Class;
    Entry->cardData->AmountType = Stack.Size;
    Entry->cardData->XPAmount = XPAmount;
    return Entry;
}

// Null stands for nothing to pay: no price was found, its currency is invalid, or its amount is
// below 1.
UPrice* GetPromotePrice(const UCharacterLibrary& Characters, FName CharacterID, int32 StarRating) {
    UCurrencyPrice* Price = Characters.GetPromotionPrice(Characters.GetCharacterBaseStats(CharacterID), StarRating);
    return Price && Price->CurrencyType != ECurrencyType::Invalid && Price->Amount >= 1 ? Price : nullptr;
}

}  // namespace

void UOnlineGameData::GetCollectionMenuData(TCompletion<UCollectionMenuData*> OnComplete) {
    // OnComplete is captured by value, because the queued work may run after this call has
    // returned.
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<UCollectionMenuData>(GetOwnerOf(OnComplete));
        Data->CharacterCollection =
            GetCharacters().GetCharacterCardDataList(&Profile, {}, /*bIncludeOnMission=*/true, /*bIncludeLocked=*/true);
        SortCollection(Data->CharacterCollection, GetCharacters());
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetGearRosterMenuData(TCompletion<UGearRosterMenuData*> OnComplete) {
    Enqueue([this, OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<UGearRosterMenuData>(GetOwnerOf(OnComplete));
        for (UGearCardData* Card : GetOwnerGameInstance()->m_GearLibrary->CreateGearCards(&Profile)) {
            auto* Entry = NewObject<UGearRosterContainerData>(GetOwnerOf(OnComplete));
            Entry->cardData = Card;
            Data->GearCollection.push_back(Entry);
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetXPConsumableMenuData(FName CharacterID, TCompletion<UXPConsumableMenuData*> OnComplete) {
    Enqueue([this, CharacterID, OnComplete](UPlayerProfile& Profile) {
        auto* Data = NewObject<UXPConsumableMenuData>(GetOwnerOf(OnComplete));
        const ECharacterCardClasses OwnClass = GetCharacters().GetCharacterBaseStats(CharacterID).Class;
        for (const FConsumableStack& Stack : GetConsumables(Profile)) {
            const FXPConsumableAmount Worth = GetCharacters().GetXPConsumableAmount(Stack.Size);
            // The chosen character's class decides the amount, so the same stack can show
            // different XP for two characters.
            const int32 XPAmount = Stack.Class == OwnClass ? Worth.AmountWhenClassMatches : Worth.NormalAmount;
            // The menu gets one entry per unit, not per stack: a stack of 3 and a stack of 2 add 5
            // entries, each with its own card.
            for (int32 Unit = 0; Unit < Stack.Count; ++Unit)
                Data->XPConsumableCollection.push_back(MakeConsumableEntry(Stack, XPAmount));
        }
        OnComplete.ExecuteIfBound(true, Data);
    });
}

void UOnlineGameData::GetUpgradeMenuData(TCompletion<UUpgradeMenuData*> OnComplete, FName CharacterID) {
    Enqueue([this, CharacterID, OnComplete](UPlayerProfile& Profile) {
        OnComplete.ExecuteIfBound(true, CreateUpgradeMenuData(Profile, CharacterID));
    });
}

// Gathers what the upgrade menu shows for one character, owned or not. The record drives the
// talents, skills and promotion price, and the card drives the gear match. The two lambdas read
// the record by reference, so it must be settled before either is called.
UUpgradeMenuData* UOnlineGameData::CreateUpgradeMenuData(const UPlayerProfile& Profile, FName CharacterID) const {
    const UCharacterLibrary& Characters = GetCharacters();
    UCharacterCardData* Card = Characters.GetCharacterCardData(CharacterID, &Profile);
    bool bOwned = false;
    FCharacterRecord Record = Profile.GetCharacterRecord(CharacterID, &bOwned);
    // A character the player does not own gets a default record, so that the talents, skills and
    // price below are worked out in the same way.
    if (!bOwned) Record = UCharacterLibrary::MakeDefaultCharacterRecord(CharacterID);

    const auto Talent = [&](int32 Index) {
        const FTalentSlot& Slot = Record.talentSlots[Index];
        UTalentEntryData* Entry = CreateTalentEntry(Record, Index, Slot.talentID, Slot.rarity);
        // The requirement rises by one star per slot: index 0 asks for 1 and index 4 for 5.
        // Whether the slot is unlocked comes from the purchase, not from the star rating.
        Entry->StarRequirement = Index + 1;
        Entry->bUnlocked = Slot.purchased;
        return Entry;
    };
    const auto Skill = [&](ESpecialAbilities Ability) {
        USkillEntryData* Entry = CreateSkillEntry(CharacterID, Record, Ability);
        Entry->CharacterData = Card;
        // Ownership only narrows what CreateSkillEntry decided: an entry can lose its upgrade here
        // but never gain one.
        Entry->bCanUpgrade = Entry->bCanUpgrade && bOwned;
        // A rating equal to the skill's value is enough: with a value of 3, a rating of 2 is
        // locked and 3 is not.
        Entry->bLocked = Record.starRating < Characters.GetSkillDataValue(EnumIndex(Ability));
        return Entry;
    };

    auto* Data = NewObject<UUpgradeMenuData>();
    for (UGearCardData* Gear : GetOwnerGameInstance()->m_GearLibrary->CreateGearCards(&Profile)) {
        // Without a card no gear can match, and the list stays empty.
        if (Card && Gear->CharacterName == Card->Name) Data->AvailableGear.push_back(Gear);
    }
    Data->PromotePrice = GetPromotePrice(Characters, CharacterID, Record.starRating);
    Data->TalentData0 = Talent(0);
    Data->TalentData1 = Talent(1);
    Data->TalentData2 = Talent(2);
    Data->TalentData3 = Talent(3);
    Data->TalentData4 = Talent(4);
    Data->SkillData0 = Skill(ESpecialAbilities::SPECIAL1);
    Data->SkillData1 = Skill(ESpecialAbilities::SPECIAL2);
    Data->SkillData2 = Skill(ESpecialAbilities::SPECIAL3);
    Data->SuperData = Skill(ESpecialAbilities::SUPER);
    Data->PassiveData = Skill(ESpecialAbilities::PASSIVE);
    // Consumables of every class count, not just the character's own, which agrees with what
    // GetXPConsumableMenuData lists.
    Data->bHasXPConsumables = !GetConsumables(Profile).empty();
    return Data;
}

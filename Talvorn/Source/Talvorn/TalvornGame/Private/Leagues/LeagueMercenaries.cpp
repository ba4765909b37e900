// The characters that members lend one another as mercenaries.

#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"

namespace {

// The starting value of RemainingHires on the player's own cards; the cards of other members are
// not given a count here.
constexpr int32 HiresPerMercenary = 2;

/// A mercenary is hired for twice what it threatens.
UCurrencyPrice* HirePrice(const UCharacterCardData& Card) {
    // A card with a threat value of 150 costs 300 soft currency.
    return UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 2 * Card.ThreatValue);
}

// Creates the info on first use, so that callers can write to it without a null test. Info that
// the card already has is kept, and the callers then overwrite the fields they need.
FMercenaryCardInfo& MercenaryInfo(UCharacterCardData& Card) {
    if (!Card.MercenaryInfo) Card.MercenaryInfo = std::make_shared<FMercenaryCardInfo>();
    return *Card.MercenaryInfo;
}

bool IsOfType(const UCharacterCardData& Card, const FString& CharacterType) {
    return Card.BaseCharacterName.ToString() == CharacterType;
}

}  // namespace

void ULeagueManager::GetOwnMercenaryCards(const UCharacterLibrary& Characters,
                                          std::vector<TObjectPtr<UCharacterCardData>>& OutCards) const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    // Emptied before the profile test, so that a caller never sees cards from an earlier call.
    OutCards.clear();
    if (!Profile) return;
    OutCards = Characters.GetCharacterCardDataFromRecords(Profile->GetCharacterRecords(),
                                                          {ECharacterCardDecorations::Merc_Internal});
    // Only an unlocked fighter can be lent: one held as shards alone is not the player's yet.
    std::erase_if(OutCards, [](const UCharacterCardData* Card) { return !Card || !Card->IsOwned(); });
    const FOrvexLeagueMember* Me = FindLocalMember();
    const std::vector<FLeagueMercenarySlot> NoSlots;
    // A player without a member record still gets all their owned cards, but with no slots to
    // match, and so each keeps INDEX_NONE. NoSlots is a named local because the reference needs
    // something that lives as long as it does.
    const std::vector<FLeagueMercenarySlot>& Slots = Me ? Me->server_data.MercenarySlots : NoSlots;
    std::vector<bool> Taken(Slots.size(), false);
    for (UCharacterCardData* Card : OutCards) {
        Card->CardType = ECharacterCardType::MERCENARY_INTERNAL;
        FMercenaryCardInfo& Info = MercenaryInfo(*Card);
        Info.OwnerDisplayName = Profile->GetDisplayName();
        Info.Earned = 0;
        Info.Hired = 0;
        Info.HirePrice = HirePrice(*Card);
        Info.RemainingHires = HiresPerMercenary;
        Info.CurrentMercSlot = INDEX_NONE;
        // Two cards of one character never show the same slot.
        for (size_t Slot = 0; Slot < Slots.size(); ++Slot) {
            // With slots holding Knight, Knight and Mage, the first Knight card gets slot 0, the
            // second slot 1 and a third keeps INDEX_NONE.
            if (!Taken[Slot] && IsOfType(*Card, Slots[Slot].CharacterType)) {
                Taken[Slot] = true;
                Info.CurrentMercSlot = int32(Slot);
                break;
            }
        }
    }
}

void ULeagueManager::GetLeagueMercenaryCards(const UCharacterLibrary& Characters,
                                             std::vector<TObjectPtr<UCharacterCardData>>& OutCards) const {
    OutCards.clear();
    const UPlayerProfile* Profile = GetPlayerProfile();
    const FString AccountId = Profile ? Profile->GetAccountId() : FString();
    // The player's own record is skipped too, since GetOwnMercenaryCards deals with those cards.
    for (const FOrvexLeagueMember& Member : PlayerLeague.Members) {
        // Applicants and kicked members keep records in the league, but lend nothing to it.
        if (Member.account_id == AccountId || Member.status != LeagueNames::ActiveStatus) continue;
        const std::vector<TObjectPtr<UCharacterCardData>> Cards = Characters.GetCharacterCardDataFromRecords(
            Member.profile.server_data.collection.characterArr, {ECharacterCardDecorations::Merc_External});
        const auto& Slots = Member.server_data.MercenarySlots;
        // The slots drive the loop, not the cards, so a member's collection yields just the
        // characters that are lent, in slot order.
        for (size_t Slot = 0; Slot < Slots.size(); ++Slot) {
            const auto Found = std::ranges::find_if(
                Cards, [&](const UCharacterCardData* Card) { return IsOfType(*Card, Slots[Slot].CharacterType); });
            // A slot that is unfilled, or names a character the member's collection has no card
            // for, adds nothing, but the slots after it keep their own numbers.
            if (Found == Cards.end()) continue;
            UCharacterCardData* Card = *Found;
            Card->CardType = ECharacterCardType::MERCENARY_EXTERNAL;
            FMercenaryCardInfo& Info = MercenaryInfo(*Card);
            Info.OwnerDisplayName = Member.profile.data.displayName;
            Info.Earned = 0;
            Info.CurrentMercSlot = int32(Slot);
            Info.HirePrice = HirePrice(*Card);
            OutCards.push_back(Card);
        }
    }
}

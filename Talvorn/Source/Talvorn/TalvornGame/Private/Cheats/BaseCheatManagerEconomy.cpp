// The console's commands for currencies, characters, gear and the roster.

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Cheats/BaseCheatManager.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/CharacterData.h"
#include "Profile/Records/GearData.h"
#include "Progression/EnergyManager.h"
#include "Progression/ServerReplies.h"

namespace {

/// 1 below 1, else at most the cap.
int32 ClampToCap(int32 Value, int32 Cap) {
    // The lower bound is tested before the cap, so a value below 1 gives 1 whatever the cap is.
    // With a cap of 30, the values -4, 12 and 99 give 1, 12 and 30. Unlike std::clamp, this stays
    // defined when the cap is below 1.
    return Value < 1 ? 1 : std::min(Value, Cap);
}

}  // namespace

// The currency goes out as the text of its enum value, not as its number, so what is sent does not
// depend on the order of ECurrencyType. The amount is passed as typed, with no lower or upper
// bound here; the cast only turns it into a JSON number.
void UBaseCheatManager::CheatAddCurrency(ECurrencyType type, int32 amount) {
    CallCheatForProfile("add_currency_cheat",
                        WithAccount({{"currencyType", GetEnumValueName(type)}, {"amount", double(amount)}}));
}

// The same request shape as CheatAddCurrency without a currency type. The amount is not clamped
// here either, so zero or a negative number is sent unchanged.
void UBaseCheatManager::CheatAddAllCurrency(int32 amount) {
    CallCheatForProfile("add_all_currency_cheat", WithAccount({{"amount", double(amount)}}));
}

void UBaseCheatManager::IHaveMoney() {
    CheatAddAllCurrency(1000);
}

// The character and the amount go out as a plain object, without the WithAccount step that the
// currency commands use.
void UBaseCheatManager::CheatAddHeroShards(FName CharacterID, int32 Amount) {
    CallCheatForProfile("add_hero_shards_cheat",
                        FJsonObject{{"characterID", ToWireText(CharacterID)}, {"amount", double(Amount)}});
}

void UBaseCheatManager::CheatAddAllHeroShards(int32 Amount) {
    CallCheatForProfile("add_all_hero_shards_cheat", FJsonObject{{"amount", double(Amount)}});
}

// The star and skill arguments are taken and not sent: everything follows the clamped level.
void UBaseCheatManager::CheatAddChar(FName charID, int32 level, int32, int32, int32, int32, int32, int32) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    const UCharacterLibrary& Characters = *Game->m_CharacterLibrary;
    const FCharacterGlobalData& Caps = Characters.GetCharacterGlobalData();
    // The level is clamped before anything else is worked out, because the star rating and the
    // five skill levels below are derived from this result and not from the typed number.
    const int32 Level = ClampToCap(level, Caps.MaxCharacterCardLevel);
    // Each skill slot has its own cap, applied on top of the card's cap. With a card cap of 30 and
    // a slot cap of 10, a typed level of 40 becomes level 30 and skill 10; a typed level of 6
    // gives 6 for both.
    const auto Skill = [&](ESpecialAbilities Slot) {
        return double(ClampToCap(Level, Characters.GetMaxSkillLevel(Slot)));
    };
    // Converted once, so that the request and both result messages name the character in the same
    // form.
    const FString Name = ToWireText(charID);
    CallCheatForProfile("add_character_cheat",
                        FJsonObject{{"characterID", Name},
                                    {"startingLevel", double(Level)},
                                    {"starRating", double(ClampToCap(Level, Caps.MaxCharacterCardStarRating))},
                                    {"passiveLevel", Skill(ESpecialAbilities::PASSIVE)},
                                    {"sp1Level", Skill(ESpecialAbilities::SPECIAL1)},
                                    {"sp2Level", Skill(ESpecialAbilities::SPECIAL2)},
                                    {"sp3Level", Skill(ESpecialAbilities::SPECIAL3)},
                                    {"supLevel", Skill(ESpecialAbilities::SUPER)}},
                        "Added char: " + Name, "Failed to add char: " + Name);
}

// Sends one request for the whole roster instead of calling CheatAddChar for each character. No
// skill levels are sent, and the star rating again follows the clamped level. The two flags are
// passed on as they are, so this command itself filters nothing.
void UBaseCheatManager::CheatAddAllCharsDebug(int32 level, int32, bool includeDisabledCharacters,
                                              bool includeNonPlayableCharacters) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    const FCharacterGlobalData& Caps = Game->m_CharacterLibrary->GetCharacterGlobalData();
    // Same order as in CheatAddChar: the card's level cap first, then the star cap on the result.
    // A typed 50 with a level cap of 30 and a star cap of 7 sends level 30 and 7 stars.
    const int32 Level = ClampToCap(level, Caps.MaxCharacterCardLevel);
    CallCheatForProfile("add_all_characters_cheat",
                        FJsonObject{{"level", double(Level)},
                                    {"starRating", double(ClampToCap(Level, Caps.MaxCharacterCardStarRating))},
                                    {"includeDisabledCharacters", includeDisabledCharacters},
                                    {"includeNonPlayableCharacters", includeNonPlayableCharacters}},
                        "Added all characters", "Failed to add all characters!");
}

// The everyday form of CheatAddAllCharsDebug, with both include flags off.
void UBaseCheatManager::CheatAddAllChars(int32 level, int32 starRating) {
    CheatAddAllCharsDebug(level, starRating, false, false);
}

// The cap comes from the gear library and not from the character library, so gear and characters
// can have different highest levels.
void UBaseCheatManager::CheatAddAllGearInternal(int32 level, bool includeDisabledCharactersGear) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    const int32 Level = ClampToCap(level, Game->m_GearLibrary->GetGearData().MaxGearLevel);
    CallCheatForProfile(
        "add_all_gear_cheat",
        FJsonObject{{"level", double(Level)}, {"includeDisabledCharactersGear", includeDisabledCharactersGear}},
        "Added all gear", "Failed to add all gear!");
}

// Leaves the flag for disabled characters' gear off; CheatAddAllGearInternal has to be called
// directly to set it.
void UBaseCheatManager::CheatAddAllGear(int32 level) {
    CheatAddAllGearInternal(level, false);
}

// Both enums are sent as text, and the quantity is sent without a clamp.
void UBaseCheatManager::CheatAddXPConsumable(EXPCurrencyAmount amount, ECharacterCardClasses cardClass,
                                             int32 quantity) {
    CallCheatForProfile("add_xp_consumables_cheat", FJsonObject{{"amount", GetEnumValueName(amount)},
                                                                {"cardClass", GetEnumValueName(cardClass)},
                                                                {"quantity", double(quantity)}});
}

// Has no arguments to send, so the request's body is left empty. ClearAccountEnergy, its
// counterpart, goes through the profile's energy manager instead of this call.
void UBaseCheatManager::RefillAccountEnergy() {
    CallCheatForProfile("refill_account_energy_cheat", {});
}

void UBaseCheatManager::CheatSetProfileType(EProfileType _type) {
    // Held in a local because the request and both messages use the same text.
    const FString Type = GetEnumValueName(_type);
    CallCheatForProfile("set_profile_type_cheat", FJsonObject{{"profileType", Type}},
                        "Successfully Set Profile Type As " + Type, "Failed To Set Profile Type As " + Type);
}

void UBaseCheatManager::ClearAccountEnergy() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->GetEnergyManager()->ClearAccountEnergyCheat();
}

// Picks one owned piece for each gear slot and sends the whole set in one call. Level and points
// are not compared: if the collection holds two pieces for the same slot, the later one overwrites
// the earlier.
void UBaseCheatManager::CheatEquipCharGear(FName characterID) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Game || !Profile) return;
    std::array<FName, NumGearSlots> Slots{};
    for (const FGearRecord& Record : Profile->GetGearCollection()) {
        // The record's ID finds the shared definition, which tells the character and the slot,
        // while the record's GUID names the owned piece and is what goes into the array. A record
        // with no definition in the library is skipped.
        const UGearBaseStats* Definition = Game->m_GearLibrary->FindGearBaseStats(Record.ID);
        if (Definition && Definition->characterName == characterID)
            Slots[static_cast<size_t>(Definition->gearSlot)] = Record.GUID;
    }
    // Runs even if no piece matched. Slots without a match are sent as default names, so the call
    // describes the full set and not just the slots that were found.
    GetOnlineGameData()->SetAllGear(characterID, Slots, {});
}

void UBaseCheatManager::UseXPConsumable(FName characterID, EXPCurrencyAmount amount, ECharacterCardClasses cardClass,
                                        int32 quantity) {
    // The callee takes a list of consumables; this command fills it with a single entry.
    if (UOnlineGameData* Data = GetOnlineGameData())
        Data->UseXPConsumables(characterID, {{.Class = cardClass, .AmountType = amount, .Count = quantity}}, {});
}

// Shared by the two commands below, which differ only in the team type. The three names keep the
// order in which they were typed, and are not checked here for duplicates or ownership.
void UBaseCheatManager::SetTeam(FName firstChar, FName secondChar, FName thirdChar, ETeamType teamType) {
    if (UOnlineGameData* Data = GetOnlineGameData())
        Data->SetTeam({.TeamMembers = {firstChar, secondChar, thirdChar}, .TeamType = teamType}, {});
}

void UBaseCheatManager::SetSingleplayerTeam(FName firstChar, FName secondChar, FName thirdChar) {
    SetTeam(firstChar, secondChar, thirdChar, ETeamType::Singleplayer);
}

void UBaseCheatManager::SetMultiplayerTeam(FName firstChar, FName secondChar, FName thirdChar) {
    SetTeam(firstChar, secondChar, thirdChar, ETeamType::Multiplayer);
}

// Takes the GUID of an owned piece, not the ID of its definition; the inner braces make a list of
// one.
void UBaseCheatManager::MarkGearAsSeen(FName GUID) {
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->MarkNewGearAsSeen({GUID}, {});
}

// The slot index is handed over as typed, with no range check at this level.
void UBaseCheatManager::UnlockTalentSlot(FName characterID, int32 slotIndex) {
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->UnlockTalentSlot(characterID, slotIndex, {});
}

void UBaseCheatManager::RerollTalent(FName characterID, int32 slotIndex) {
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->RerollTalent(characterID, slotIndex, {});
}

// Passes on just the answer. Unlike RerollTalent, it takes no character and no slot.
void UBaseCheatManager::ConfirmTalentReroll(bool accept) {
    if (UOnlineGameData* Data = GetOnlineGameData()) Data->ConfirmTalentReroll(accept, {});
}

void UBaseCheatManager::PurchaseSkill(FName) {}

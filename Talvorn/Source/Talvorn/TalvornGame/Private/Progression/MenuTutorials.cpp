/*
 * Gives menu tutorials their own rules for when they may start and, for two of them, when they end
 * early. The start rules look at the player's characters and gear or at the menu being opened, and
 * refuse a tutorial that is no longer in its first state. The gear tutorial remembers the piece
 * its start check found and stores it as data before the base class begins. The other two let the
 * base class act first, then complete themselves if the player's progress already meets their
 * condition.
 */
#include "Progression/MenuTutorials.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/ItemData.h"
#include "Core/Containers.h"
#include "Profile/PlayerProfile.h"
#include "Progression/CampaignManager.h"
#include "Progression/TutorialManager.h"

REFLECT(UEquipGearTutorialData) {
    FIELDS(GearGUID, CharacterName, GearSlot);
}
REFLECT(UMenuTutorialEquipGear) {
    FIELDS(GearToTutorialize);
}
REFLECT(UMenuTutorialPromoteCharacter) {}
REFLECT(UMenuTutorialPurchaseChest) {}
REFLECT(UMenuTutorialStartChecklistFight) {}
REFLECT(UMenuTutorialUnlockCharacter) {}
REFLECT(UMenuTutorialViewDailyLoginMenu) {}
REFLECT(UMenuTutorialViewUpgradeMenu) {}

namespace {

// Having a record is not enough: a character with 30 shards and no star has one, but is not owned.
bool IsOwned(const FCharacterRecord& Record) {
    return Record.starRating > 0;
}

UCharacterLibrary* GetCharacters(const UPlayerProfile* Profile) {
    const UTalvornGameInstance* Game = Profile ? Profile->GetGameInstance() : nullptr;
    return Game ? Game->m_CharacterLibrary.Get() : nullptr;
}

/// Whether some character's record passes the test, which is also given the shards for their next star (never -1).
bool AnyCharacter(const UPlayerProfile* Profile,
                  const std::function<bool(const FCharacterRecord&, int32 ShardsForNextStar)>& Test) {
    const UCharacterLibrary* Characters = GetCharacters(Profile);
    if (!Characters) return false;
    return std::ranges::any_of(Profile->GetCharacterRecords(), [&](const FCharacterRecord& Record) {
        const FCharacterBaseStats* Stats = Characters->FindCharacterBaseStats(Record.ID);
        const int32 Needed = Stats ? Characters->GetShardsRequired(*Stats, Record.starRating) : -1;
        // Characters without base stats are left out here. Otherwise their -1 would make any
        // number of shards look sufficient.
        return Needed >= 0 && Test(Record, Needed);
    });
}

}  // namespace

// ---- Gear

bool UMenuTutorialEquipGear::CanStart(EMenuType) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    const UTalvornGameInstance* Game = Profile ? Profile->GetGameInstance() : nullptr;
    if (!IsNotStarted() || !Game) return false;

    // Kept in a local because FindBy returns a pointer into this vector.
    const std::vector<FCharacterRecord> Characters = Profile->GetCharacterRecords();
    const auto IsForOwnedCharacter = [&](const UGearCardData* Gear) {
        const FCharacterRecord* Owner = FindBy(Characters, &FCharacterRecord::ID, Gear->CharacterName);
        return Owner && IsOwned(*Owner);
    };
    for (UGearCardData* Gear : Game->m_GearLibrary->CreateGearCards(Profile)) {
        if (Gear && IsForOwnedCharacter(Gear)) {
            // The check has a lasting effect: BeginTutorial later describes the piece stored here,
            // which is the first one that fits.
            GearToTutorialize = Gear;
            return true;
        }
    }
    return false;
}

void UMenuTutorialEquipGear::BeginTutorial() {
    auto* Chosen = NewObject<UEquipGearTutorialData>(this);
    if (GearToTutorialize) {
        Chosen->GearGUID = GearToTutorialize->GUID;
        Chosen->CharacterName = GearToTutorialize->CharacterName;
        Chosen->GearSlot = GearToTutorialize->SlotType;
    }
    // Data has to be in place before the base class begins, since that sets the tutorial menu and
    // may already start the first step. Without a chosen piece it holds default values.
    Data = Chosen;
    Super::BeginTutorial();
}

// ---- Characters

bool UMenuTutorialPromoteCharacter::CanStart(EMenuType) {
    return IsNotStarted() && AnyCharacter(GetPlayerProfile(), [](const FCharacterRecord& Record, int32 Needed) {
               // If the next star needs 50 shards, an owned character with 50 qualifies and one
               // with 49 does not.
               return IsOwned(Record) && Record.shards >= Needed;
           });
}

bool UMenuTutorialUnlockCharacter::CanStart(EMenuType) {
    return IsNotStarted() && AnyCharacter(GetPlayerProfile(), [](const FCharacterRecord& Record, int32 Needed) {
               // The same shard test as for promotion, but for characters that have no star yet.
               return !IsOwned(Record) && Record.shards >= Needed;
           });
}

// ---- The store

void UMenuTutorialPurchaseChest::BeginTutorial() {
    // The base class sets the state to Begun, so completing before this call would be undone.
    Super::BeginTutorial();
    const UPlayerProfile* Profile = GetPlayerProfile();
    // With no steps to show, the base class may already have completed the tutorial, hence the
    // test.
    if (!IsRunning() || !Profile) return;
    const std::vector<FCharacterRecord> Characters = Profile->GetCharacterRecords();
    const FCharacterRecord* Tutorial =
        FindBy(Characters, &FCharacterRecord::ID, UTutorialManager::GetTutorialCharacterName());
    if (Tutorial && IsOwned(*Tutorial)) Complete();
}

// ---- The first campaign battle

void UMenuTutorialStartChecklistFight::OnMenuChanged(EMenuType Menu) {
    Super::OnMenuChanged(Menu);
    using enum EMenuType;
    // Tested after the base call, which can itself complete the tutorial.
    if (!IsRunning() || (Menu != EMT_MainMenu && Menu != EMT_CampaignMenu)) return;

    const UPlayerProfile* Profile = GetPlayerProfile();
    const UTutorialManager* Tutorials = Profile ? Profile->GetTutorialManager() : nullptr;
    if (!Tutorials || Tutorials->bTutorialBattleRequested) return;
    // A progression that has not arrived, or has no first campaign, is a battle not reached.
    const FCampaignModeProgressionData& Progress = Profile->GetCampaignManager()->CampaignModeProgressionData;
    const FCampaignProgressionData* First = FindAt(Progress.campaignProgressionDatas, 0);
    const FCampaignProgressionDataPerDifficulty* Normal =
        First ? FindAt(First->perDifficultyProgressionDatas, 0) : nullptr;
    // Index 0 means that the first battle is still ahead; from 1 on there is nothing left to lead
    // the player to.
    if (Normal && Normal->currentBattleIndex >= 1) Complete();
}

// ---- Menus to look at

bool UMenuTutorialViewDailyLoginMenu::CanStart(EMenuType Menu) {
    return IsNotStarted() && Menu == EMenuType::EMT_DailyLoginMenu;
}

bool UMenuTutorialViewUpgradeMenu::CanStart(EMenuType Menu) {
    return IsNotStarted() && Menu == EMenuType::EMT_UpgradeMenu;
}

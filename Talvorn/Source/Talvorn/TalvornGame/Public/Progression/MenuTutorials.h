#pragma once

#include "GameEnums.h"
#include "Progression/MenuTutorialBase.h"

class UGearCardData;
class UPlayerProfile;

// The menu tutorials with a rule of their own: when they may begin by themselves, or when they are over before their
// last step. Each rule reads the player's data as the last reply left it.

/// The piece of gear that the equip tutorial is about, for the upgrade menu to point at.
class UEquipGearTutorialData : public UMenuTutorialData {
    DECLARE_CLASS(UEquipGearTutorialData, UMenuTutorialData)
public:
    FName GearGUID;
    /// Whom it is made for.
    FName CharacterName;
    EGearSlotType GearSlot = EGearSlotType::Head;
};

/// Once the player has gear for a character they own.
class UMenuTutorialEquipGear : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialEquipGear, UMenuTutorialBase)
public:
    bool CanStart(EMenuType Menu) override;
    void BeginTutorial() override;

    /// The first such piece in the collection, chosen by CanStart.
    TObjectPtr<UGearCardData> GearToTutorialize;
};

/// Once an owned character has the shards for their next star.
class UMenuTutorialPromoteCharacter : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialPromoteCharacter, UMenuTutorialBase)
public:
    bool CanStart(EMenuType Menu) override;
};

/// Buying the first chest, which holds the tutorial's character. Nothing to teach a player who has her already.
class UMenuTutorialPurchaseChest : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialPurchaseChest, UMenuTutorialBase)
public:
    void BeginTutorial() override;
};

/// Into the first campaign battle. A player who has won it already, as after a restart, is past it.
class UMenuTutorialStartChecklistFight : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialStartChecklistFight, UMenuTutorialBase)
public:
    void OnMenuChanged(EMenuType Menu) override;
};

/// Once a character that the player lacks has the shards to be unlocked.
class UMenuTutorialUnlockCharacter : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialUnlockCharacter, UMenuTutorialBase)
public:
    bool CanStart(EMenuType Menu) override;
};

/// The first time the daily login opens after the first-time sequence.
class UMenuTutorialViewDailyLoginMenu : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialViewDailyLoginMenu, UMenuTutorialBase)
public:
    bool CanStart(EMenuType Menu) override;
};

/// The first time the upgrade menu opens after the first-time sequence.
class UMenuTutorialViewUpgradeMenu : public UMenuTutorialBase {
    DECLARE_CLASS(UMenuTutorialViewUpgradeMenu, UMenuTutorialBase)
public:
    bool CanStart(EMenuType Menu) override;
};

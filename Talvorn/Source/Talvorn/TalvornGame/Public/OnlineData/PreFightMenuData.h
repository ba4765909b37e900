#pragma once

#include "Profile/ProfileRecords.h"
#include "Profile/Records/BattleRecords.h"
#include "UI/Framework/MenuTypes.h"

class UCharacterCardData;

DECLARE_ENUM(EPrefightMenuCachedStateType, Story, Campaign, Resource, Challenge, Arena);

/// Names the battle that the pre-fight menu is opened for.
class UBasePreFightMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UBasePreFightMenuCachedState, UMenuCachedState)
public:
    /// The index into the battle's per-difficulty tables.
    virtual int32 GetDifficulty() const { return 0; }

    FName BattleName;
    /// Fixed by each subclass.
    EPrefightMenuCachedStateType Type = EPrefightMenuCachedStateType::Story;
};

class UPreFightMenuCachedState_Story : public UBasePreFightMenuCachedState {
    DECLARE_CLASS(UPreFightMenuCachedState_Story, UBasePreFightMenuCachedState)
public:
    FName ChapterName;
};

class UPreFightMenuCachedState_Campaign : public UBasePreFightMenuCachedState {
    DECLARE_CLASS(UPreFightMenuCachedState_Campaign, UBasePreFightMenuCachedState)
public:
    UPreFightMenuCachedState_Campaign() { Type = EPrefightMenuCachedStateType::Campaign; }
    int32 GetDifficulty() const override { return EnumIndex(Difficulty); }

    FName CampaignName;
    EDifficulty Difficulty = EDifficulty::Normal;
    /// Set from the battle when the menu's data is built.
    bool bRepeatable = false;
};

class UPreFightMenuCachedState_Resource : public UBasePreFightMenuCachedState {
    DECLARE_CLASS(UPreFightMenuCachedState_Resource, UBasePreFightMenuCachedState)
public:
    UPreFightMenuCachedState_Resource() { Type = EPrefightMenuCachedStateType::Resource; }

    /// By EWeekday.
    uint8 dayOfTheWeek = 0;
    /// By EResourceMissionDifficulty.
    uint8 difficulty = 0;
    FName missionName;
};

class UPreFightMenuCachedState_Challenge : public UBasePreFightMenuCachedState {
    DECLARE_CLASS(UPreFightMenuCachedState_Challenge, UBasePreFightMenuCachedState)
public:
    UPreFightMenuCachedState_Challenge() { Type = EPrefightMenuCachedStateType::Challenge; }
    int32 GetDifficulty() const override { return EnumIndex(Difficulty); }

    FName ChallengeID;
    int32 BattleIndex = 0;
    EDifficulty Difficulty = EDifficulty::Normal;
};

class UPreFightMenuCachedState_Arena : public UBasePreFightMenuCachedState {
    DECLARE_CLASS(UPreFightMenuCachedState_Arena, UBasePreFightMenuCachedState)
public:
    UPreFightMenuCachedState_Arena() { Type = EPrefightMenuCachedStateType::Arena; }
};

class UMultiplayerOpponentData : public UObject {
    DECLARE_CLASS(UMultiplayerOpponentData, UObject)
public:
    std::vector<TObjectPtr<UCharacterCardData>> CharacterCards;
    FString DisplayName;
    FString AccountID;
    TAssetPtr<UTexture2D> AvatarTextureAssetPtr;
    int32 TeamThreatLevel = 0;
};

/// For a battle that the game data lacks, only the player's team and name are filled.
class UPreFightMenuData : public UObject {
    DECLARE_CLASS(UPreFightMenuData, UObject)
public:
    bool BattleCanBeSimulated = false;
    bool BattleIsUnlockedForSimulation = false;
    int32 NumPlayerSimTickets = 0;
    int32 EnergyCost = 0;
    std::vector<TObjectPtr<UCharacterCardData>> PlayerCharacterData;
    std::vector<TObjectPtr<UCharacterCardData>> OpponentCharacterData;
    std::vector<TObjectPtr<UMultiplayerOpponentData>> ArenaOpponentData;
    FString PlayerDisplayName;
    std::vector<TObjectPtr<UFightModifierBase>> FightModifiers;
};

struct FMPPreFightMenuData {
    DECLARE_STRUCT(FMPPreFightMenuData)
    std::vector<TObjectPtr<UCharacterCardData>> PlayerClientChars;
    /// Null for an opponent who is not on offer.
    TObjectPtr<UMultiplayerOpponentData> OpponentData;
};

struct FTeam {
    DECLARE_STRUCT(FTeam)
    std::vector<FName> TeamMembers;
    ETeamType TeamType = ETeamType::Singleplayer;
};

struct FEditTeamMenuData {
    DECLARE_STRUCT(FEditTeamMenuData)
    std::vector<TObjectPtr<UCharacterCardData>> CharacterCollection;
    /// The team set as the profile held it; empty for a remote mission.
    FTeam CurrentTeam;
};

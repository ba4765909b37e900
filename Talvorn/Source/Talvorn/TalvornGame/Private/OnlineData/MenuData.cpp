/*
 * Registers the data types of the main, campaign, challenge, team, match and upgrade menus with
 * the reflection system. Nothing here fills them or checks a value: each block only names the
 * fields that reflection lists for one type.
 */
#include "Catalogue/CharacterCardData.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Effects/FightModifierBase.h"
#include "OnlineData/OnlineGameData.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/PanelData.h"

// ReadWallet fills CurrencyAmounts with the value of ECurrencyType as the index, so the array and
// that enum have to keep the same order.
REFLECT(FPersistentMenuData) {
    FIELDS(CurrencyAmounts);
}

REFLECT(FPlayerModuleData) {
    FIELDS(DisplayName, AvatarTexture, AccountXP, AccountXPToNextLevel, AccountLevel);
}

REFLECT(UChallengeDataAsset) {
    FIELDS(Title, Description, MainMenuImage);
}

REFLECT(UPromotionalTileData) {
    FIELDS(TextureRef, TitleText, DescriptionText, MenuToOpen, CachedState, ExpirationDateTime);
}

REFLECT(UWidgetCarouselData) {
    FIELDS(Promotions);
}

REFLECT(UMainMenuData) {
    FIELDS(LeagueID, IsArenaSeasonActive, PromotionalData, NumNewObjectivesMenuItems, NumNewInboxMenuItems,
           NumCompletedRemoteMissionsPending, NumRosterActionsAvailable, NumStoreNotifications,
           ActiveChallengeStartTime, ActiveChallengeEndTime, ActiveChallengeData);
}

REFLECT(UCalendarDateData) {
    FIELDS(ItemData, isCurrentDay, DayComplete);
}

REFLECT(FDailyLoginMenuData) {
    FIELDS(LoginCount, CalendarDateDataArr, TimeBasedCurrencyPackRewards);
}

REFLECT(UEnergyReplenishPopupData) {
    FIELDS(curPips, maxPips, Price);
}

REFLECT(UPlayerIconPopupData) {
    FIELDS(IconTextures, SelectedIcon, playerStr, playerXP, playerXPToNextLevel, level);
}

REFLECT(FCampaignNodeData) {
    FIELDS(progressionState, battleType, iconID, battleID, LootTableIDsPerDifficulty, battleIndex, bossName,
           playerRating, repeatable, retriesRemaining, retriesPurchased, nextRetryPurchaseCost, BattleCanBeSimulated,
           BattleIsUnlockedForSimulation, EnergyCost, ModifiersPerDifficulty);
}

REFLECT(FCampaignNodeListData) {
    FIELDS(battleList);
}

REFLECT(FCampaignTabData) {
    FIELDS(titleText, campaignIndex, numberOfDifficulties, battleListByDifficulty, campaignID);
}

REFLECT(FCampaignMenuData) {
    FIELDS(heroicRetriesMax, heroicRetriesReset, mostRecentlyProgressedChapter, numPlayerSimTickets, campaignList,
           LastBattleInfo);
}

REFLECT(UChallengeDifficultyData) {
    FIELDS(Difficulty, NumCompletionsAvailable, ProgressionState, NumBattlesCompleted, BattleName, BattleIndex,
           NumCompletionRefillsPurchased);
}

REFLECT(UChallengeMenuData) {
    FIELDS(ChallengeID, ChallengeCharacterCardData, Title, Description, EventExpiration, DifficultyData);
}

// The _Story, _Campaign, _Resource, _Challenge and _Arena types below name only fields of their
// own and repeat neither BattleName nor Type; _Arena has none to name.
REFLECT(UBasePreFightMenuCachedState) {
    FIELDS(BattleName, Type);
}

REFLECT(UPreFightMenuCachedState_Story) {
    FIELDS(ChapterName);
}

REFLECT(UPreFightMenuCachedState_Campaign) {
    FIELDS(CampaignName, Difficulty, bRepeatable);
}

REFLECT(UPreFightMenuCachedState_Resource) {
    FIELDS(dayOfTheWeek, difficulty, missionName);
}

REFLECT(UPreFightMenuCachedState_Challenge) {
    FIELDS(ChallengeID, BattleIndex, Difficulty);
}

REFLECT(UPreFightMenuCachedState_Arena) {}

REFLECT(UMultiplayerOpponentData) {
    FIELDS(CharacterCards, DisplayName, AccountID, AvatarTextureAssetPtr, TeamThreatLevel);
}

REFLECT(UPreFightMenuData) {
    FIELDS(BattleCanBeSimulated, BattleIsUnlockedForSimulation, NumPlayerSimTickets, EnergyCost, PlayerCharacterData,
           OpponentCharacterData, ArenaOpponentData, PlayerDisplayName, FightModifiers);
}

REFLECT(FMPPreFightMenuData) {
    FIELDS(PlayerClientChars, OpponentData);
}

// SetTeam builds its request from these two members by hand, so a field added here does not reach
// the back end by itself.
REFLECT(FTeam) {
    FIELDS(TeamMembers, TeamType);
}

REFLECT(FEditTeamMenuData) {
    FIELDS(CharacterCollection);
}

// Account level, battle rating and characters each come as a pair, from before and after the
// match.
REFLECT(UMatchResultsMenuData) {
    FIELDS(mode, preMatchAccountLevel, postMatchAccountLevel, PlayerAvatarTexturePtr, preMatchBattleRating,
           postMatchBattleRating, bWin, bWasSimlulated, preMatchClientCharacters, postMatchClientCharacters, rewards,
           rewardsNote);
}

REFLECT(FSimulateBattleMenuResponse) {
    FIELDS(Rewards);
}

// CreateSkillEntry fills entries of this type: SlotIndex is the index of the ability's enum value,
// and UpgradePrice is set only for a skill of level 1 or more.
REFLECT(USkillEntryData) {
    FIELDS(CharacterID, SkillKey, SlotIndex, SkillLevel, PowerCost, SkillName, SkillDescription, CharacterData, Effects,
           SkillTextureStringReference, bCanUpgrade, bLocked, bMaxed, UpgradePrice);
}

// CreateTalentEntry sets these fields except StarRequirement, which RerollTalent sets on the
// rerolled entry to the slot index plus one.
REFLECT(UTalentEntryData) {
    FIELDS(Rarity, StarRequirement, CharacterStarRating, bUnlocked, TalentEffects, RerollPrice, PurchasePrice,
           SlotIndex);
}

// UseXPConsumables sends a list of these as JSON, under consumablesToUse.
REFLECT(FXPConsumableUseCommand) {
    FIELDS(Class, AmountType, Count);
}

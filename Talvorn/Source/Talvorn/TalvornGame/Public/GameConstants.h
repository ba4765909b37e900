/*
 * Gives one C++ constant to each name that code must share with skeletons, materials, attack
 * scripts, matinees, text tables and the back end. A misspelt constant fails to compile, while a
 * misspelt literal would only miss its target at run time. The namespaces keep equal words with
 * different uses apart, and being inline, each constant is a single object however many source
 * files include it. To rename a C++ identifier is a matter for the code alone; to change a string
 * means changing the data with it.
 */
#pragma once

#include "Core/CoreTypes.h"
#include "Core/Name.h"

// The names that the game shares with its content and its back end. Their spelling is fixed by that data.

/// Bones, sockets and animation slots.
namespace SkeletonName {
inline const FName Reference{"Reference"};
inline const FName Hips{"Hips"};
inline const FName Head{"Head"};
inline const FName Neck{"Neck"};
inline const FName Spine1{"Spine1"};
inline const FName Spine2{"Spine2"};
inline const FName RightHand{"RightHand"};
inline const FName LeftHand{"LeftHand"};
inline const FName RightPalm{"RightPalm"};
inline const FName LeftPalm{"LeftPalm"};
// Keep this spelling, although it does not mirror LeftForeArm: the string is matched against the
// skeleton's data, and tidying it would make the lookup miss.
inline const FName RighForeArm{"RighForeArm"};
inline const FName LeftForeArm{"LeftForeArm"};
inline const FName RefFX{"RefFX"};
inline const FName FullBody{"FullBody"};
}  // namespace SkeletonName

namespace BodyTag {
inline const FName Female{"Female"};
inline const FName Boss{"Boss"};
// A name is compared whole, so a test for Boss matches neither this one nor LargeBoss. Code that
// means every kind of boss has to ask for each tag.
inline const FName MiniBoss{"MiniBoss"};
inline const FName LargeBoss{"LargeBoss"};
inline const FName Veyric{"Veyric"};
inline const FName MediumMale{"MediumMale"};
inline const FName LargeMale{"LargeMale"};
}  // namespace BodyTag

namespace FighterMaterialParam {
inline const FName BloodColorTint{"BloodColorTint"};
inline const FName BloodOnOff{"BloodOnOff"};
inline const FName Gradient{"Gradient"};
inline const FName RimBrightness{"RimBrightness"};
inline const FName FresnelExp{"FresnelExp"};
}  // namespace FighterMaterialParam

/// The script events of the attack objects; each plays one montage.
namespace AttackEvent {
// The name grows by one _T for each further hit of the chain: the first hit is Attack_T, the
// second Attack_T_T, the third Attack_T_T_T.
inline const FName Attack_T{"Attack_T"};
inline const FName Attack_T_T{"Attack_T_T"};
inline const FName Attack_T_T_T{"Attack_T_T_T"};
inline const FName StartLowAttack{"StartLowAttack"};
inline const FName StartJumpAttack{"StartJumpAttack"};
inline const FName StartTagAttack{"StartTagAttack"};
inline const FName StartProjDashAttack{"StartProjDashAttack"};
inline const FName StartDashBack{"StartDashBack"};
// Carries no number, unlike Special1 to Special3 in TextKey, so the event name alone does not tell
// which special is meant.
inline const FName StartSpecial{"StartSpecial"};
inline const FName StartSuper{"StartSuper"};
}  // namespace AttackEvent

/// The groups of a fight matinee that fighters are bound to.
namespace MatineeGroup {
// A separate group from the two below, not a prefix that covers them: binding a fighter to
// Character leaves AttackingCharacter and VictimCharacter unbound.
inline const FName Character{"Character"};
inline const FName AttackingCharacter{"AttackingCharacter"};
inline const FName VictimCharacter{"VictimCharacter"};
}  // namespace MatineeGroup

/// Rows of the text table Sorts.
namespace SortTextKey {
// Look these up together with TextTable::Sorts. A row name finds its text only in the right table.
inline const FName Ascending{"Ascending"};
inline const FName Descending{"Descending"};
}  // namespace SortTextKey

namespace CardMaterialParam {
// Not interchangeable with Portrait below: the two are different parameters, and a value set under
// one name does not reach the other.
inline const FName CharPortrait{"CharPortrait"};
inline const FName LockLevel{"LockLevel"};
inline const FName Icon{"Icon"};
inline const FName Portrait{"Portrait"};
}  // namespace CardMaterialParam

namespace CampaignID {
inline const FName MainCampaign{"MainCampaign"};
inline const FName StoryCampaign{"StoryCampaign"};
}  // namespace CampaignID

namespace LeagueRole {
// The values of this group are lower case while the constants are capitalized. Compare with the
// constant, and do not build the value from its C++ name.
inline const FName Leader{"leader"};
inline const FName Officer{"officer"};
inline const FName User{"user"};
}  // namespace LeagueRole

namespace DataKey {
// A plain string where the other groups use FName. The two keys follow no common pattern, one
// ending in "datas" and the other in "data", so neither can be derived from the other.
inline const FString CampaignModeDatas{"campaignmodedatas"};
inline const FString StoryModeData{"storymodedata"};
}  // namespace DataKey

/// The tables of the text database.
namespace TextTable {
inline const FName CharacterBaseNames{"CharacterBaseNames"};
inline const FName CharacterEffectDefinitions{"CharacterEffectDefinitions"};
// The same word is also a row, TextKey::Campaign, as are Challenge and Gear. Table and row are
// both FName, so the compiler does not notice when the two are passed in the wrong order; the
// namespace at the call is what shows it.
inline const FName Campaign{"Campaign"};
inline const FName Challenge{"Challenge"};
inline const FName Effects{"Effects"};
inline const FName Gear{"Gear"};
inline const FName General{"General"};
inline const FName Stats{"Stats"};
inline const FName Tiers{"Tiers"};
inline const FName FightModifiers{"FightModifiers"};
inline const FName Sorts{"Sorts"};
inline const FName InboxMessages{"InboxMessages"};
inline const FName Attacks{"Attacks"};
inline const FName GameModes{"GameModes"};
inline const FName ItemDescriptors{"ItemDescriptors"};
inline const FName Purchases{"Purchases"};
inline const FName ErrorsAndWarnings{"ErrorsAndWarnings"};
inline const FName PlayerNotifications{"PlayerNotifications"};
inline const FName TutorialPopup{"TutorialPopup"};
inline const FName UI{"UI"};
}  // namespace TextTable

/// Rows of the text tables.
namespace TextKey {
// A key, not the label itself: the wording that players read is in the text tables. Rows for many
// purposes stand together here without a note of their table, so the caller has to supply it.
inline const FName PromoteBtn{"PromoteBtn"};
inline const FName UnlockBtn{"UnlockBtn"};
inline const FName Gold{"Gold"};
inline const FName Silver{"Silver"};
inline const FName Legendary{"Legendary"};
inline const FName Upgrade{"Upgrade"};
inline const FName MaxedSkill{"MaxedSkill"};
inline const FName CappedSkill{"CappedSkill"};
// The capsule rows are a class name followed by XPCapsule: Tech gives TechXPCapsule. None follows
// the pattern too, as NoneXPCapsule, so a capsule without a class needs no special spelling.
inline const FName MightXPCapsule{"MightXPCapsule"};
inline const FName TechXPCapsule{"TechXPCapsule"};
inline const FName AgilityXPCapsule{"AgilityXPCapsule"};
inline const FName MagicXPCapsule{"MagicXPCapsule"};
inline const FName UltrakinXPCapsule{"UltrakinXPCapsule"};
inline const FName NoneXPCapsule{"NoneXPCapsule"};
inline const FName ConnectedAs{"ConnectedAs"};
inline const FName FacebookConnect{"FacebookConnect"};
inline const FName GameCenterConnect{"GameCenterConnect"};
inline const FName Basic{"Basic"};
inline const FName ProjDash{"ProjDash"};
inline const FName Jump{"Jump"};
inline const FName Low{"Low"};
// The numbered rows and the plain Special further down are separate entries. Dropping the number
// gives another row, not a fallback for this one.
inline const FName Special1{"Special1"};
inline const FName Special2{"Special2"};
inline const FName Special3{"Special3"};
inline const FName Super{"Super"};
inline const FName Tag{"Tag"};
inline const FName DashBack{"DashBack"};
inline const FName Special{"Special"};
inline const FName Directional{"Directional"};
inline const FName Dash{"Dash"};
inline const FName Story{"Story"};
inline const FName Campaign{"Campaign"};
inline const FName Resource{"Resource"};
inline const FName Challenge{"Challenge"};
inline const FName Arena{"Arena"};
inline const FName Raid{"Raid"};
inline const FName CharacterShards{"CharacterShards"};
inline const FName Gear{"Gear"};
inline const FName XPConsumables{"XPConsumables"};
inline const FName Currency{"Currency"};
inline const FName Arms{"Arms"};
inline const FName Equipment{"Equipment"};
// Equal in text to SkeletonName::Head, so the two compare equal as names. Only the namespace shows
// whether a body slot for gear or a bone is meant.
inline const FName Head{"Head"};
inline const FName Legs{"Legs"};
inline const FName Torso{"Torso"};
// This row and the three after it have no Title beside them, unlike the dialogue texts that
// follow.
inline const FName TalentUnlockDesc{"TalentUnlockDesc"};
inline const FName TalentRerollDesc{"TalentRerollDesc"};
inline const FName GearEffectRerollDesc{"GearEffectRerollDesc"};
inline const FName RemoteMissionUpgradeDesc{"RemoteMissionUpgradeDesc"};
inline const FName CampaignHeroicRetriesTitle{"CampaignHeroicRetriesTitle"};
inline const FName CampaignHeroicRetriesDesc{"CampaignHeroicRetriesDesc"};
inline const FName RefillUnavailableTitle{"RefillUnavailableTitle"};
inline const FName RefillUnavailableDesc{"RefillUnavailableDesc"};
// Texts that belong together share a stem. Here StarPromote has a Title, a Desc and a Button, as
// GearBreakdown does, while other stems stop at Title and Desc.
inline const FName StarPromoteTitle{"StarPromoteTitle"};
inline const FName StarPromoteDesc{"StarPromoteDesc"};
inline const FName StarPromoteButton{"StarPromoteButton"};
inline const FName GearBreakdownTitle{"GearBreakdownTitle"};
inline const FName GearBreakdownDesc{"GearBreakdownDesc"};
inline const FName GearBreakdownButton{"GearBreakdownButton"};
// The five classes appear in three forms: with Class, bare, and with XPCapsule. A new class needs
// a row in each form, or one of its texts will be missing.
inline const FName MightClass{"MightClass"};
inline const FName TechClass{"TechClass"};
inline const FName AgilityClass{"AgilityClass"};
inline const FName MagicClass{"MagicClass"};
inline const FName UltrakinClass{"UltrakinClass"};
inline const FName Might{"Might"};
inline const FName Tech{"Tech"};
inline const FName Agility{"Agility"};
inline const FName Magic{"Magic"};
inline const FName Ultrakin{"Ultrakin"};
inline const FName SelectAllXP{"SelectAllXP"};
inline const FName DupeCharacterErrorTitle{"DupeCharacterErrorTitle"};
inline const FName DupeCharacterErrorDesc{"DupeCharacterErrorDesc"};
inline const FName RemoteMissionSlottingTeamCharacterErrorTitle{"RemoteMissionSlottingTeamCharacterErrorTitle"};
inline const FName RemoteMissionSlottingTeamCharacterErrorDesc{"RemoteMissionSlottingTeamCharacterErrorDesc"};
inline const FName HeroicMaxRetryPurchaseTitle{"HeroicMaxRetryPurchaseTitle"};
inline const FName HeroicMaxRetryPurchaseDesc{"HeroicMaxRetryPurchaseDesc"};
inline const FName NotEnoughArenaCurrencyTitle{"NotEnoughArenaCurrencyTitle"};
inline const FName NotEnoughArenaCurrencyDesc{"NotEnoughArenaCurrencyDesc"};
inline const FName EarnToEquipGearTitle{"EarnToEquipGearTitle"};
inline const FName EarnToEquipGearDesc{"EarnToEquipGearDesc"};
inline const FName StoreKillSwitchTitle{"StoreKillSwitchTitle"};
inline const FName StoreKillSwitchDesc{"StoreKillSwitchDesc"};
inline const FName StorePurchaseFailedTitle{"StorePurchaseFailedTitle"};
inline const FName StorePurchaseFailedDesc{"StorePurchaseFailedDesc"};
inline const FName ArenaKillSwitchTitle{"ArenaKillSwitchTitle"};
inline const FName ArenaKillSwitchDesc{"ArenaKillSwitchDesc"};
inline const FName NoActiveConnectionTitle{"NoActiveConnectionTitle"};
inline const FName NoActiveConnectionDesc{"NoActiveConnectionDesc"};
inline const FName ServerErrorTitle{"ServerErrorTitle"};
// Ends in Description where the other pairs end in Desc, so adding Desc to the stem ServerError
// would not find it.
inline const FName ServerErrorDescription{"ServerErrorDescription"};
inline const FName ClaimYourRewards{"ClaimYourRewards"};
inline const FName ClaimDailySeasonRewards{"ClaimDailySeasonRewards"};
inline const FName PreFightNeedAtLeastOneCharacterOnTeamTitle{"PreFightNeedAtLeastOneCharacterOnTeamTitle"};
inline const FName PreFightNeedAtLeastOneCharacterOnTeamDesc{"PreFightNeedAtLeastOneCharacterOnTeamDesc"};
inline const FName PreFightNeedAtLeastOneOpponentTitle{"PreFightNeedAtLeastOneOpponentTitle"};
inline const FName PreFightNeedAtLeastOneOpponentDesc{"PreFightNeedAtLeastOneOpponentDesc"};
inline const FName PreFightNeedFullTeamTitle{"PreFightNeedFullTeamTitle"};
inline const FName PreFightNeedFullTeamDesc{"PreFightNeedFullTeamDesc"};
inline const FName HeroShardMaxRefreshTitle{"HeroShardMaxRefreshTitle"};
inline const FName HeroShardMaxRefreshDesc{"HeroShardMaxRefreshDesc"};
inline const FName DailyObjectiveCompleted{"DailyObjectiveCompleted"};
inline const FName AchievementCompleted{"AchievementCompleted"};
inline const FName HeroUnlockAvailable{"HeroUnlockAvailable"};
inline const FName StarPromotionAvailable{"StarPromotionAvailable"};
inline const FName RemoteMissionComplete{"RemoteMissionComplete"};
// The Aggregate rows cannot be formed by putting that word before a single notification:
// AchievementCompleted stands beside AggregateAchievementsComplete, with a plural and another
// ending.
inline const FName AggregateCharacterUpgradesAvailable{"AggregateCharacterUpgradesAvailable"};
inline const FName AggregateObjectivesComplete{"AggregateObjectivesComplete"};
inline const FName AggregateAchievementsComplete{"AggregateAchievementsComplete"};
inline const FName OK{"OK"};
inline const FName Yes{"Yes"};
inline const FName No{"No"};
inline const FName Retry{"Retry"};
// The one row in this namespace whose string differs from its constant. Search the text data for
// PLUS_TEXT, since PlusText will not be found there.
inline const FName PlusText{"PLUS_TEXT"};
}  // namespace TextKey

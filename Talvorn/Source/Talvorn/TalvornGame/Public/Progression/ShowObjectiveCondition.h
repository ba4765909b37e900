#pragma once

#include "Object/Object.h"

class UPlayerProfile;
class UTalvornGameInstance;
enum class EAchievement : int32;

/// Decides whether an objective is listed yet. None holds while nobody is signed in.
class UShowObjectiveCondition : public UObject {
    DECLARE_CLASS(UShowObjectiveCondition, UObject)
public:
    /// Asks in order, up to the first no. A condition of an unknown type is null, and is passed over.
    static bool AllHold(const std::vector<TObjectPtr<UShowObjectiveCondition>>& Conditions);

    virtual bool ShouldShow() const { return false; }
    /// The game data that holds a condition belongs to no world, so this is the one being played.
    UWorld* GetWorld() const override;

protected:
    static UTalvornGameInstance* GetConditionGameInstance();
    static UPlayerProfile* GetSignedInPlayerProfile();
};

class UShowObjectiveAtAccountLevel : public UShowObjectiveCondition {
    DECLARE_CLASS(UShowObjectiveAtAccountLevel, UShowObjectiveCondition)
public:
    bool ShouldShow() const override;

    int32 AtAccountLevel = 0;
};

class UShowObjectiveIfAchievementClaimed : public UShowObjectiveCondition {
    DECLARE_CLASS(UShowObjectiveIfAchievementClaimed, UShowObjectiveCondition)
public:
    bool ShouldShow() const override;

    EAchievement AchievementType{};
};

class UHideAfterAchievementClaimed : public UShowObjectiveCondition {
    DECLARE_CLASS(UHideAfterAchievementClaimed, UShowObjectiveCondition)
public:
    bool ShouldShow() const override;

    EAchievement AchievementType{};
};

class UShowObjectiveIfHeroicCampaignUnlocked : public UShowObjectiveCondition {
    DECLARE_CLASS(UShowObjectiveIfHeroicCampaignUnlocked, UShowObjectiveCondition)
public:
    bool ShouldShow() const override;
};

class UShowObjectiveIfConsoleLinked : public UShowObjectiveCondition {
    DECLARE_CLASS(UShowObjectiveIfConsoleLinked, UShowObjectiveCondition)
public:
    bool ShouldShow() const override;
};

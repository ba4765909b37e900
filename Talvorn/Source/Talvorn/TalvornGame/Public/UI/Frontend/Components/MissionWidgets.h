#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/MissionMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UCharacterCardData;
class UTexture2D;

// The remote and resource missions' pieces. Each shows what its view-model holds, and counts down on the server's
// clock where it has a deadline.

/// The character that runs a remote mission.
class URemoteMissionCharacterSlot : public UComponentBase {
    DECLARE_CLASS(URemoteMissionCharacterSlot, UComponentBase)
public:
    void SetData(URemoteMissionCharacterSlotData* Data);
    /// Unassigned without data.
    ERemoteMissionCharacterSlotState GetState() const;
    void FillOutEntry();

    SCRIPT_EVENT(SetState, void(ERemoteMissionCharacterSlotState state));
    SCRIPT_EVENT(SetBaseName, void(FText baseName));
    SCRIPT_EVENT(SetVariantName, void(FText variantName));
    SCRIPT_EVENT(SetThreat, void(int32 threat));
    SCRIPT_EVENT(SetCharacterCardSmall, void(UCharacterCardData* cardData));

    TObjectPtr<URemoteMissionCharacterSlotData> mData;

protected:
    void NativeConstruct() override;
};

/// The mission that a character runs, with its countdown while it runs.
class URemoteMissionMissionSlot : public UComponentBase {
    DECLARE_CLASS(URemoteMissionMissionSlot, UComponentBase)
public:
    void SetData(URemoteMissionMissionSlotData* Data);
    /// Unassigned without data.
    ERemoteMissionMissionSlotState GetState() const;
    void FillOut();
    void HandleClicked();

    SCRIPT_EVENT(SetState, void(ERemoteMissionMissionSlotState state));
    SCRIPT_EVENT(SetName, void(FText name));
    SCRIPT_EVENT(SetBackgroundImage, void(UTexture2D* image));
    SCRIPT_EVENT(SetProgress, void(float progress));
    SCRIPT_EVENT(SetDuration, void(FTimespan duration));
    SCRIPT_EVENT(SetTimer, void(FTimespan timeRemaining, FTimespan duration));
    SCRIPT_EVENT(SetThreat, void(int32 threat));
    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UWidget>> rewards));

    TObjectPtr<URemoteMissionMissionSlotData> mData;
    TDelegate<void(URemoteMissionMissionSlotData*)> ClickDelegate;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void UpdateTimer();

    FTimerHandle m_Countdown;
};

/// A character slot and a mission slot, in the state of the whole.
class URemoteMissionEntry : public UComponentBase {
    DECLARE_CLASS(URemoteMissionEntry, UComponentBase)
public:
    void SetData(URemoteMissionEntryData* Data);
    void FillOutEntry();

    SCRIPT_EVENT(SetState, void(ERemoteMissionState state));
    SCRIPT_EVENT(SetCharacterData, void(URemoteMissionCharacterSlotData* data));
    SCRIPT_EVENT(SetMissionData, void(URemoteMissionMissionSlotData* data));

    TObjectPtr<URemoteMissionEntryData> mData;

protected:
    void NativeConstruct() override;
};

/// One day's event of resource missions, with the time it has left.
class UResourceEventButton : public UComponentBase {
    DECLARE_CLASS(UResourceEventButton, UComponentBase)
public:
    void SetData(UResourceEventButtonData* InData);
    void FillOut();

    SCRIPT_EVENT(SetState, void(EResourceEventState state));
    SCRIPT_EVENT(SetTitle, void(FText title));
    SCRIPT_EVENT(SetDescription, void(FText description));
    SCRIPT_EVENT(SetBackground, void(UTexture2D* background));
    SCRIPT_EVENT(SetRewardIcon, void(UTexture2D* icon));
    SCRIPT_EVENT(SetTime, void(FTimespan timeRemaining, FDateTime expiration));
    SCRIPT_EVENT(SetMissionData, void(std::vector<TObjectPtr<UResourceMissionButtonData>> missionData));
    SCRIPT_EVENT(SetNumAvailablePlays, void(int32 numPlays));

    /// Its day's short name, for the layout.
    FText DayOfWeekNameAbbreviation;
    TObjectPtr<UResourceEventButtonData> Data;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void UpdateTimer();

    FTimerHandle m_Countdown;
};

/// One difficulty of a resource mission.
class UResourceMissionButton : public UComponentBase {
    DECLARE_CLASS(UResourceMissionButton, UComponentBase)
public:
    void SetData(UResourceMissionButtonData* InData);
    void FillOut();

    SCRIPT_EVENT(SetState, void(EResourceMissionState state));
    SCRIPT_EVENT(SetDifficulty, void(EResourceMissionDifficulty difficulty));
    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UItemData>> rewards));
    SCRIPT_EVENT(SetBackground, void(UTexture2D* background));

    TObjectPtr<UResourceMissionButtonData> Data;

protected:
    void NativeConstruct() override;
};

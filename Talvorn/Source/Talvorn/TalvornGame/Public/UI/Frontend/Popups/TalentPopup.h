#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UTalentEntry;
class UTalentEntryData;

/// A slot's current talent beside the one just rolled for it; the player keeps one of the two.
class UTalentPopup : public UCommonPopup {
    DECLARE_CLASS(UTalentPopup, UCommonPopup)
public:
    void SetCharID(FName inID) { mCharID = inID; }
    void SetCurrentTalentData(UTalentEntryData* currentTalentData) { CurrentTalentData = currentTalentData; }
    void SetNewTalentData(UTalentEntryData* newTalentData) { NewTalentData = newTalentData; }
    UTalentEntryData* GetCurrentData() const { return CurrentTalentData; }
    UTalentEntryData* GetNewData() const { return NewTalentData; }
    FName GetCharID() const { return mCharID; }

    /// Keeping the current talent is an answer too, and is sent.
    void SelectCurrentClick() { Select(false); }
    void SelectNewClick() { Select(true); }
    void OnTalentSelectComplete(bool inSuccess);

    /// Told only of an answer that the back end took.
    TDelegate<void(bool)> OnResponse;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }
    void PostAddedToViewport() override;

private:
    void Select(bool bTakeNew);

    TObjectPtr<UTalentEntry> CurrentTalent, NewTalent;
    TObjectPtr<UTalentEntryData> CurrentTalentData, NewTalentData;
    FName mCharID;
};

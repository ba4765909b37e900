#pragma once

#include "OrvexEnvironment.h"
#include "Profile/Records/GlobalGameData.h"

/// The game data as typed records.
class UOnlineGameDataManagerPrivateImp : public UObject {
    DECLARE_CLASS(UOnlineGameDataManagerPrivateImp, UObject)
public:
    FOrvexEnvironment OrvexEnvironment;
    FGlobalGameData GlobalGameData;
    std::vector<FCharacterBaseStats> Characters;
    std::vector<TObjectPtr<UGearBaseStats>> Gear;
    std::vector<FAIGearSet> AIGearSets;
    std::vector<TObjectPtr<UTalent>> Talents;
    std::vector<FLootTable> LootTables;
};

/// The game data of the back end, cached in a save slot.
class UOnlineGameDataManager : public UObject {
    DECLARE_CLASS(UOnlineGameDataManager, UObject)
public:
    /// OnLoaded runs later, and only when the refresh succeeded.
    static void LoadCachedDataAndRefresh(TDelegate<void(UOnlineGameDataManager*)> OnLoaded);

    const FOrvexEnvironment& GetOrvexEnvironment() const { return m_PrivateImp->OrvexEnvironment; }
    const FGlobalGameData& GetGlobalGameData() const { return m_PrivateImp->GlobalGameData; }
    const std::vector<FCharacterBaseStats>& GetCharacters() const { return m_PrivateImp->Characters; }
    const std::vector<TObjectPtr<UGearBaseStats>>& GetGear() const { return m_PrivateImp->Gear; }
    const std::vector<FAIGearSet>& GetAIGearSets() const { return m_PrivateImp->AIGearSets; }
    const std::vector<TObjectPtr<UTalent>>& GetTalents() const { return m_PrivateImp->Talents; }
    const std::vector<FLootTable>& GetLootTables() const { return m_PrivateImp->LootTables; }

    TObjectPtr<UOnlineGameDataManagerPrivateImp> m_PrivateImp = NewObject<UOnlineGameDataManagerPrivateImp>();
};

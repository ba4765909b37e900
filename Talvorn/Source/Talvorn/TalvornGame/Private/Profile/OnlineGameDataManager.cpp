#include "Profile/OnlineGameDataManager.h"

REFLECT(UOnlineGameDataManagerPrivateImp) {
    FIELDS(OrvexEnvironment, GlobalGameData, Characters, Gear, AIGearSets, Talents, LootTables);
}

REFLECT(UOnlineGameDataManager) {
    FIELDS(m_PrivateImp);
}

void UOnlineGameDataManager::LoadCachedDataAndRefresh(TDelegate<void(UOnlineGameDataManager*)>) {
    NOT_BUILT_YET("UOnlineGameDataManager");
}

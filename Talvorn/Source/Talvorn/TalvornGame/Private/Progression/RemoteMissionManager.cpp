#include "Progression/RemoteMissionManager.h"

#include "GameCore/ServerTime.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"

REFLECT(FRemoteMissionSlot) {
    FIELDS(CharacterID, EndTime, MissionID, Locked);
}

REFLECT(URemoteMissionManager) {}

void URemoteMissionManager::RefreshMissionSlots() {
    m_slots = ConvertOrvexFieldToStructArray<FRemoteMissionSlot>(GetTypedOuter<UPlayerProfile>()->GetServerData(),
                                                                 "remoteMissionData.MissionSlots");
}

bool URemoteMissionManager::IsCharacterOnMission(FName CharacterId) const {
    return std::ranges::any_of(m_slots, [&](const FRemoteMissionSlot& Slot) {
        if (Slot.CharacterID != CharacterId) return false;
        return CharacterId.IsNone() || Slot.Locked || (!Slot.MissionID.IsNone() && Slot.EndTime > GetOrvexServerTime());
    });
}

int32 URemoteMissionManager::GetNumCompletedMissionsPending() const {
    const FDateTime Now = GetOrvexServerTime();
    return static_cast<int32>(std::ranges::count_if(m_slots, [&](const FRemoteMissionSlot& Slot) {
        return !Slot.Locked && !Slot.MissionID.IsNone() && Slot.EndTime <= Now;
    }));
}

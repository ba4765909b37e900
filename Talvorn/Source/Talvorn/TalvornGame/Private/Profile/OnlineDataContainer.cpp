/*
 * Registers the online records and their container for reflection, and shapes the JSON of the
 * refresh round trip. ToBody strips the contents from the cached records before they are sent.
 * FromReply gives each new record a root made from the record itself before the typed conversion,
 * so that GetSource can later hand out the whole record as well as its data or server data.
 */
#include "Profile/OnlineDataContainer.h"

REFLECT(FOnlineData) {
    FIELDS(id, unique_key, updated_at, root, data, server_data);
}

REFLECT(FOnlineDataContainer) {
    FIELDS(m_OrvexEnvironment, m_GlobalGameData, m_StoryModeData, m_CampaignModeData, m_RemoteMissions,
           m_ResourceMissionsData, m_Challenges, m_ChallengeTemplates, m_LeagueRaidTactics, m_LeaguePerks,
           m_LeaguePerkTrees, m_LeagueRaidTemplates, m_ArenaSeasons);
    FIELDS(m_ArenaSeasonTemplates, m_Promotions, m_PromotionTemplates, m_Characters, m_CharacterSkills, m_Gear,
           m_AIGearSets, m_AIBehaviorDefinitions, m_Talents, m_StoreItems, m_LootTables, m_DailyBonusCalendar,
           m_DeviceProfiles);
}

REFLECT(FOnlineDataContainerDiff) {
    FIELDS(m_NewOnlineDataContainer, m_DeletedOnlineDataContainer);
}

REFLECT(FGetOnlineDataContainerRequest) {
    FIELDS(m_OrvexEnvironment, m_OnlineDataContainer);
}

REFLECT(FGetOnlineDataContainerResponse) {
    FIELDS(m_OnlineDataContainerDiff);
}

namespace {

/// Edits every record of a container in its JSON form, whether it stands alone or in a list.
void EditRecords(FJsonValue& Container, void (*Edit)(FJsonObject& Record)) {
    const auto EditIfRecord = [Edit](FJsonValue& Value) {
        if (Value.IsObject()) Edit(Value.EditObject());
    };
    for (const auto& Kind : Container.AsObject()) {
        FJsonValue& Member = *Container.EditObject().Find(Kind.first);
        if (Member.IsArray()) std::ranges::for_each(Member.EditArray(), EditIfRecord);
        // A list is not an object, so after the line above this call acts only on a member that is
        // a single record.
        EditIfRecord(Member);
    }
}

// Null goes in and comes out, so lookups can be nested without a check in between, as FromReply
// does. The case of the key does not matter.
FJsonValue* FindMember(FJsonValue* Object, std::string_view Key) {
    return Object ? const_cast<FJsonValue*>(Object->AsObject().FindIgnoreCase(Key)) : nullptr;
}

}  // namespace

const FJsonValue& FOnlineData::GetSource(EDataSource Source) const {
    // Any source other than data and server_data falls back to root.
    return Source == EDataSource::data ? data : Source == EDataSource::server_data ? server_data : root;
}

FJsonValue FGetOnlineDataContainerRequest::ToBody() const {
    FJsonValue Body = ToJson(*this);
    EditRecords(*FindMember(&Body, "m_OnlineDataContainer"), [](FJsonObject& Record) {
        // Of the fields of FOnlineData, this leaves id, unique_key and updated_at in the request.
        for (const char* Contents : {"root", "data", "server_data"}) Record.Remove(Contents);
    });
    return Body;
}

FGetOnlineDataContainerResponse FGetOnlineDataContainerResponse::FromReply(FJsonValue Reply) {
    // Only new records get a root, since deleted ones are matched by key and id alone. A reply
    // without this part is converted as it stands.
    if (FJsonValue* NewRecords =
            FindMember(FindMember(&Reply, "m_OnlineDataContainerDiff"), "m_NewOnlineDataContainer"))
        EditRecords(*NewRecords, [](FJsonObject& Record) { Record.Set("root", Record); });
    return FromJson<FGetOnlineDataContainerResponse>(Reply);
}

/*
 * Sends the player's actions to the back end's server functions and reports each outcome to a
 * completion. Most go through PutAction, which refuses without a profile, and MakeActionHandler,
 * which applies the returned profile before the action's own reply handler runs. Handlers that
 * build entries or cards can therefore read the updated records from the profile.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Core/Containers.h"
#include "Effects/CharacterEffectDefinition.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/ItemDataAssets.h"

namespace {

/// Stands in for the legend of a skill that the game data lacks.
constexpr const char* FallbackSkillLegend = "/Game/UI/Assets/Skills/TestSkillAssetLegend.TestSkillAssetLegend";

// OnComplete is taken and captured by value, since the reply may come long after the caller has
// returned.
auto TellSuccess(UOnlineGameData::TCompletion<> OnComplete) {
    return [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.IsSuccess()); };
}

auto TellResult(UOnlineGameData::FOnResult OnComplete) {
    return [OnComplete](const FOrvexResponse& Response) { OnComplete.ExecuteIfBound(Response.Result); };
}

FJsonArray ToWireTexts(const std::vector<FName>& Names) {
    FJsonArray Texts;
    for (const FName& Name : Names) Texts.emplace_back(ToWireText(Name));
    return Texts;
}

}  // namespace

FOrvexResponseDelegate UOnlineGameData::MakeActionHandler(FReplyHandler OnReply, EApplyProfile When,
                                                          FString ProfilePath) {
    // The profile is looked up again when the reply comes, because it may have gone since the
    // request; the action then sees a refusal, whatever the server said.
    return {this, [this, OnReply, When, ProfilePath](const FOrvexResponse& Response) {
                UPlayerProfile* Profile = GetPlayerProfile();
                if (!Profile) return OnReply(FOrvexResponse::Refusal());
                // Always also applies a failed answer; OnSuccess leaves the local profile as it
                // was after a failure.
                if (Response.IsSuccess() || When == EApplyProfile::Always) {
                    UOrvexIntegration::ApplyProfileResponse(Profile, Response, ProfilePath);
                }
                // Last, so that the handler reads the profile with the answer already applied.
                OnReply(Response);
            }};
}

void UOnlineGameData::PutAction(const FString& Function, FJsonValue Body, FReplyHandler OnReply, EApplyProfile When,
                                FString ProfilePath) {
    // With no profile nothing is sent, and the handler gets its refusal before this call returns.
    if (!GetPlayerProfile()) return OnReply(FOrvexResponse::Refusal());
    UOrvexIntegration::Get().InvokeServerCodePut(Function, std::move(Body),
                                                 MakeActionHandler(std::move(OnReply), When, std::move(ProfilePath)));
}

// ---- The account and its teams

void UOnlineGameData::ClaimTimedCurrencyPackRewards(TCompletion<> OnComplete) {
    PutAction("claim_timed_currency_pack_rewards", {}, TellSuccess(OnComplete));
}

void UOnlineGameData::SetTeam(const FTeam& Team, TCompletion<> OnComplete) {
    PutAction("set_team",
              FJsonObject{{"TeamMembers", ToWireTexts(Team.TeamMembers)}, {"TeamType", ToJson(Team.TeamType)}},
              TellSuccess(OnComplete));
}

void UOnlineGameData::SetScreenName(const FString& DisplayName, TCompletion<> OnComplete) {
    if (!GetPlayerProfile()) return OnComplete.Execute(false);
    GetOwnerGameInstance()->m_PlayerAccountManager->SetDisplayName(DisplayName, OnComplete);
}

void UOnlineGameData::SetAvatar(const TAssetPtr<UTexture2D>& Image, FOnResult OnComplete) {
    PutAction("set_avatar", FJsonObject{{"imagePath", Image.ToString()}}, TellResult(OnComplete));
}

// ---- Characters

void UOnlineGameData::PromoteCharacter(FName CharacterID, TCompletion<> OnComplete) {
    // This function is called with GET arguments rather than a PUT body, so it bypasses PutAction
    // and checks for the profile itself.
    if (!GetPlayerProfile()) return OnComplete.Execute(false);
    UOrvexIntegration::Get().InvokeServerCodeGetWithArgs(
        "promote_character", {{"characterID", ToWireText(CharacterID)}},
        MakeActionHandler(TellSuccess(OnComplete), EApplyProfile::OnSuccess, {}));
}

void UOnlineGameData::UseXPConsumables(FName CharacterID, const std::vector<FXPConsumableUseCommand>& Consumables,
                                       FOnResult OnComplete) {
    PutAction("use_xp_consumable",
              FJsonObject{{"characterID", ToWireText(CharacterID)}, {"consumablesToUse", ToJson(Consumables)}},
              TellResult(OnComplete));
}

// ---- Skills

void UOnlineGameData::PurchaseSkillUpgrade(FName CharacterID, ESpecialAbilities Ability,
                                           TCompletion<USkillEntryData*> OnComplete) {
    PutAction(
        "purchase_skill_upgrade", FJsonObject{{"characterID", ToWireText(CharacterID)}, {"ability", ToJson(Ability)}},
        [this, CharacterID, Ability, OnComplete](const FOrvexResponse& Response) {
            // The entry is built from the record after the answer was applied. A refused purchase
            // still returns one, showing the skill as it stands; it is null only without a
            // profile.
            const UPlayerProfile* Profile = GetPlayerProfile();
            OnComplete.ExecuteIfBound(
                Response.IsSuccess(),
                Profile ? CreateSkillEntry(CharacterID, Profile->GetCharacterRecord(CharacterID), Ability) : nullptr);
        });
}

USkillEntryData* UOnlineGameData::CreateSkillEntry(FName CharacterID, const FCharacterRecord& Record,
                                                   ESpecialAbilities Ability) const {
    const UCharacterLibrary& Characters = GetCharacters();
    // Skill is null if the character has nothing under this ability; the entry then gets no key,
    // cost or effects.
    const UCharacterSkill* Skill =
        ValueAt(Characters.GetCharacterBaseStats(CharacterID).Skills, Ability, TObjectPtr<UCharacterSkill>());

    auto* Entry = NewObject<USkillEntryData>();
    Entry->CharacterID = CharacterID;
    Entry->SlotIndex = EnumIndex(Ability);
    Entry->SkillLevel = ValueAt(Record.specialLevels, Ability, 0);
    // The fallback is used only when there is no skill; a skill without a legend leaves name,
    // description and icon unset.
    if (const USkillAssetLegend* Legend = Skill ? UCharacterLibrary::GetSkillAssetLegend(Skill)
                                                : TAssetPtr<USkillAssetLegend>(FallbackSkillLegend).LoadSynchronous()) {
        Entry->SkillName = Legend->TitleTxt;
        Entry->SkillDescription = Legend->DescriptionTxt;
        Entry->SkillTextureStringReference = Legend->IconTexture;
    }
    if (Skill) {
        Entry->SkillKey = Skill->uniqueKey;
        Entry->PowerCost = Skill->PowerCost;
        Entry->Effects = Skill->Effects;
    }

    // The level data is indexed from zero: a skill at level 3 reads entry 2. At level 0 no price
    // is set, and bCanUpgrade needs one.
    if (Entry->SkillLevel >= 1) Entry->UpgradePrice = Characters.GetSkillLevelData(Ability, Entry->SkillLevel - 1);
    // A passive is capped by the character's stars, any other ability by the character's level. At
    // character level 5, a skill at level 4 may still rise to 5, but one at level 5 may not.
    const int32 Cap = Ability == ESpecialAbilities::PASSIVE ? Record.starRating : Record.level;
    Entry->bMaxed = Entry->SkillLevel >= Characters.GetMaxSkillLevel(Ability);
    Entry->bCanUpgrade = !Entry->bMaxed && Entry->UpgradePrice && Entry->SkillLevel < Cap;
    return Entry;
}

// ---- Talents

void UOnlineGameData::UnlockTalentSlot(FName CharacterID, int32 SlotIndex, TCompletion<> OnComplete) {
    // This one function takes the slot as text.
    PutAction("unlock_talent_slot",
              FJsonObject{{"characterID", ToWireText(CharacterID)}, {"slotIndex", std::to_string(SlotIndex)}},
              TellSuccess(OnComplete), EApplyProfile::Always);
}

void UOnlineGameData::RerollTalent(FName CharacterID, int32 SlotIndex,
                                   TCompletion<UTalentEntryData*, UTalentEntryData*> OnComplete) {
    const auto OnReply = [this, CharacterID, OnComplete](const FOrvexResponse& Response) {
        const UPlayerProfile* Profile = GetPlayerProfile();
        if (!Profile) return OnComplete.Execute(false, nullptr, nullptr);

        // The back end refuses a reroll while an earlier one awaits its answer, so that one is offered again.
        const FTalentReroll Pending = Profile->GetPendingRerolledTalent();
        // A pending reroll of another character does not count, as its slot index would be read
        // against the wrong record.
        const bool bStillPending = Profile->HasPendingRerolledTalent() && Pending.characterID == CharacterID;
        const FCharacterRecord Record = Profile->GetCharacterRecord(CharacterID);
        // The slot comes from the pending reroll and not from the request, since an earlier reroll
        // may concern another slot.
        const FTalentSlot* Slot = FindAt(Record.talentSlots, Pending.slotIndex);
        if (!Slot || !(Response.IsSuccess() || bStillPending)) return OnComplete.Execute(false, nullptr, nullptr);

        UTalentEntryData* Rerolled = CreateTalentEntry(Record, Pending.slotIndex, Pending.talentID, Pending.rarity);
        // Slot indexes start at 0 and the stars at 1, so slot 2 needs three stars.
        Rerolled->StarRequirement = Pending.slotIndex + 1;
        // The talent now in the slot goes first, the rerolled one second.
        OnComplete.ExecuteIfBound(true, CreateTalentEntry(Record, Pending.slotIndex, Slot->talentID, Slot->rarity),
                                  Rerolled);
    };
    PutAction("reroll_talent", FJsonObject{{"characterID", ToWireText(CharacterID)}, {"slotIndex", SlotIndex}},
              OnReply);
}

void UOnlineGameData::ConfirmTalentReroll(bool bAcceptPendingTalent, TCompletion<> OnComplete) {
    // With Always, even a refused confirmation applies the answer to the profile, which is where
    // RerollTalent looks for a pending talent.
    PutAction("confirm_talent_reroll", FJsonObject{{"acceptPendingTalent", bAcceptPendingTalent}},
              TellSuccess(OnComplete), EApplyProfile::Always);
}

UTalentEntryData* UOnlineGameData::CreateTalentEntry(const FCharacterRecord& Record, int32 SlotIndex,
                                                     const FString& TalentID, ETalentRarity Rarity) const {
    const UCharacterLibrary& Characters = GetCharacters();
    auto* Entry = NewObject<UTalentEntryData>();
    Entry->Rarity = Rarity;
    Entry->CharacterStarRating = Record.starRating;
    // Set without a test, as the caller has already found the slot in the record.
    Entry->bUnlocked = true;
    Entry->RerollPrice = Characters.GetTalentRerollPrice(Record);
    Entry->PurchasePrice = Characters.GetTalentPurchasePrice(Record.ID);
    // A slot with an empty talent ID gets an entry without effects, and GetTalentEffects gives the
    // same for a null definition.
    if (!TalentID.empty()) Entry->TalentEffects = GetTalentEffects(Characters.FindTalentDefinition(TalentID), Rarity);
    Entry->SlotIndex = SlotIndex;
    return Entry;
}

std::vector<TObjectPtr<UCharacterEffectDefinition>> UOnlineGameData::GetTalentEffects(const UTalent* Talent,
                                                                                      ETalentRarity Rarity) {
    if (!Talent) return {};
    return Talent->GetEffects(Rarity);
}

// ---- Gear

void UOnlineGameData::SetAllGear(FName CharacterID, const std::array<FName, NumGearSlots>& GearGUIDs,
                                 TCompletion<> OnComplete) {
    // Captures by reference, as it is used only while the body is built. GearGUIDs has to be
    // ordered by EGearSlotType, because the enum value picks the element.
    const auto Worn = [&](EGearSlotType Slot) { return ToWireText(GearGUIDs[EnumIndex(Slot)]); };
    PutAction("set_all_gear",
              FJsonObject{{"characterID", ToWireText(CharacterID)},
                          {"Head", Worn(EGearSlotType::Head)},
                          {"Torso", Worn(EGearSlotType::Torso)},
                          {"Arms", Worn(EGearSlotType::Arms)},
                          {"Equipment", Worn(EGearSlotType::Equipment)},
                          {"Legs", Worn(EGearSlotType::Legs)}},
              TellSuccess(OnComplete), EApplyProfile::Always);
}

void UOnlineGameData::BreakdownGear(const std::vector<FName>& GearGUIDs, FName TargetGUID,
                                    TDelegate<void(const FBreakdownGearResponse&, UGearCardData*)> OnComplete) {
    const auto OnReply = [this, TargetGUID, OnComplete](const FOrvexResponse& Response) {
        FBreakdownGearResponse Reply;
        if (Response.IsSuccess()) Reply = FromJson<FBreakdownGearResponse>(Response.GetJsonValue());
        // Set after parsing, which replaces the whole reply and would wipe out a result set
        // earlier.
        Reply.Result = Response.Result;
        // The profile is already updated, so the card shows the target after the breakdown.
        OnComplete.ExecuteIfBound(Reply, Response.IsSuccess() ? FindGearCard(TargetGUID) : nullptr);
    };
    // The profile in this answer is found under updatedPlayerProfile, hence the path.
    PutAction("breakdown_gear",
              FJsonObject{{"breakdownGearIDs", ToWireTexts(GearGUIDs)}, {"targetGearID", ToWireText(TargetGUID)}},
              OnReply, EApplyProfile::OnSuccess, "updatedPlayerProfile");
}

void UOnlineGameData::RerollRandomGearEffect(FName GearGUID, int32 EffectIndex,
                                             TCompletion<UGearCardData*> OnComplete) {
    PutAction("reroll_random_gear_effect", FJsonObject{{"gearGUID", ToWireText(GearGUID)}, {"index", EffectIndex}},
              [this, GearGUID, OnComplete](const FOrvexResponse& Response) {
                  OnComplete.ExecuteIfBound(Response.IsSuccess(),
                                            Response.IsSuccess() ? FindGearCard(GearGUID) : nullptr);
              });
}

void UOnlineGameData::MarkNewGearAsSeen(const std::vector<FName>& GearGUIDs, TCompletion<> OnComplete) {
    PutAction("mark_new_gear_as_seen", FJsonObject{{"gearGUIDs", ToWireTexts(GearGUIDs)}}, TellSuccess(OnComplete));
}

UGearCardData* UOnlineGameData::FindGearCard(FName GearGUID) const {
    bool bFound = false;
    // A profile must exist: the callers come here only after a success, and MakeActionHandler
    // turns a missing profile into a refusal. The ID is looked up by its text, and bFound tells a
    // missing item from a found record.
    const FGearRecord Record = GetPlayerProfile()->FindGearRecord(GearGUID.ToString(), &bFound);
    return bFound ? GetOwnerGameInstance()->m_GearLibrary->CreateGearCardData(Record) : nullptr;
}

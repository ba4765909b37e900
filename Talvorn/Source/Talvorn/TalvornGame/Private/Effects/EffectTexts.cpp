/*
 * Builds the texts that describe effects: percentages, attack lists, health ranges, game modes and
 * chance upgrades. The sentences are templates looked up by key through GetEffectText and filled
 * with named arguments, while single attack and mode names come from tables of their own. An empty
 * list or a range open at both ends gives an empty text.
 */
#include "Effects/EffectTexts.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "GameConstants.h"

namespace {

using enum ECombatAttackType;
using FAttackList = std::vector<ECombatAttackType>;

FString GetAttackWord(FName Key) {
    return GetGameText(TextTable::Attacks, Key).ToString();
}

FString GetAttackName(ECombatAttackType Type) {
    // Built once, on the first call. A type without an entry, such as None, is looked up under the
    // empty name.
    static const std::map<ECombatAttackType, FName> Keys{
        {NormalAttack, TextKey::Basic},      {DashForwardAttack, TextKey::ProjDash},
        {JumpAttack, TextKey::Jump},         {LowAttack, TextKey::Low},
        {SpecialAttack1, TextKey::Special1}, {SpecialAttack2, TextKey::Special2},
        {SpecialAttack3, TextKey::Special3}, {SuperMove, TextKey::Super},
        {TagAttack, TextKey::Tag},           {ProjDashBackAttack, TextKey::DashBack}};
    const FName* Key = FindValue(Keys, Type);
    return GetAttackWord(Key ? *Key : FName());
}

/// The name of a special stands alone; any other needs the word "attacks" after it.
bool IsPlainAttack(ECombatAttackType Type) {
    return Type < SpecialAttack1 || Type > SuperMove;
}

/// Takes the group's members off the list, if it has them all.
bool TakeGroup(FAttackList& List, const FAttackList& Group) {
    // All or nothing: if a single member is missing, the list stays as it was and its attacks are
    // named one by one.
    if (!std::ranges::all_of(Group, [&](ECombatAttackType Type) { return HasElement(List, Type); })) return false;
    std::erase_if(List, [&](ECombatAttackType Type) { return HasElement(Group, Type); });
    return true;
}

// Takes whole groups out of its own copy of the list, so that each shows as one word, and names
// what is left singly. Both dashes alone give the dash word; with jump and low added they give the
// directional word instead.
FString ListAttacks(FAttackList Singles, bool bJoinWithAnd) {
    const bool bSpecials = TakeGroup(Singles, {SpecialAttack1, SpecialAttack2, SpecialAttack3, SuperMove});
    // The directional group must be tried before the dash group: it contains both dashes, and
    // taking those first would leave it incomplete.
    const bool bDirectional = TakeGroup(Singles, {JumpAttack, LowAttack, DashForwardAttack, ProjDashBackAttack});
    const bool bDash = TakeGroup(Singles, {DashForwardAttack, ProjDashBackAttack});
    const bool bAnyGroup = bSpecials || bDirectional || bDash;

    const FString Or = fmt::format(" {} ", GetEffectText("Or").ToString());
    const FString BeforeLast = bJoinWithAnd ? " & " : Or;
    const FString BeforeGroup = bJoinWithAnd ? ", " : Or;

    FString List;
    const auto Append = [&](const FString& Separator, const FString& Word) {
        List += List.empty() ? Word : Separator + Word;
    };
    for (size_t Index = 0; Index < Singles.size(); ++Index) {
        // The last single gets the final joiner only if no group word follows: three singles read
        // A, B & C, but with the specials behind them they are parted by commas alone.
        Append(Index + 1 == Singles.size() && !bAnyGroup ? BeforeLast : ", ", GetAttackName(Singles[Index]));
    }
    if (bDirectional) Append(BeforeGroup, GetAttackWord(TextKey::Directional));
    if (bDash) Append(BeforeGroup, GetAttackWord(TextKey::Dash));
    if (!bDirectional && std::ranges::any_of(Singles, IsPlainAttack)) Append(" ", GetEffectText("Attacks").ToString());
    if (bSpecials) Append(BeforeGroup, GetAttackWord(TextKey::Special));
    return List;
}

FText GetGameModeName(EGameModeType Mode) {
    const bool bNamed = Mode != EGameModeType::Debug && Mode != EGameModeType::Tutorial;
    return GetGameText(TextTable::GameModes, bNamed ? FName(EnumName(Mode)) : FName());
}

}  // namespace

FText GetEffectText(FName Key, const FFormatNamedArguments& Arguments) {
    return FText::Format(GetGameText(TextTable::CharacterEffectDefinitions, Key), Arguments);
}

FText GetPercentText(float Fraction) {
    return FText::AsPercent(Fraction, {.MaximumFractionalDigits = 2});
}

FText GetAttackTypesText(const std::vector<ECombatAttackType>& AttackTypes, FName TemplateKey, bool bJoinWithAnd) {
    if (AttackTypes.empty()) return {};
    return GetEffectText(TemplateKey, {{"attack", ListAttacks(AttackTypes, bJoinWithAnd)}});
}

FText GetHealthRangeText(const FFloatRange& Range) {
    const auto& [Lower, Upper] = Range;
    if (Lower.IsOpen() && Upper.IsOpen()) return {};

    // A bound at or beyond the end of the health scale is no limit: 0 to 0.3 reads as below, 0.5
    // to 1 as above, and 0.2 to 0.5 uses both numbers.
    const bool bHasMin = !Lower.IsOpen() && Lower.Value > 0.0f;
    const bool bHasMax = !Upper.IsOpen() && Upper.Value < 1.0f;
    const FName Key = !bHasMax ? "AboveHealth" : bHasMin ? "AtHealth" : "BelowHealth";
    return GetEffectText(Key, {{"min", GetPercentText(Lower.Value)}, {"max", GetPercentText(Upper.Value)}});
}

FText GetGameModesText(const std::vector<EGameModeType>& GameModes) {
    if (GameModes.empty()) return {};

    std::vector<FString> Names;
    for (const EGameModeType Mode : GameModes) Names.push_back(GetGameModeName(Mode).ToString());
    return GetEffectText("InMode", {{"mode", fmt::format("{}", fmt::join(Names, " & "))}});
}

FText GetChanceUpgradeText(float OldChance, float NewChance) {
    // The comparison is exact, so two chances that round to the same shown percentage still read
    // as an upgrade.
    if (OldChance == NewChance) return GetEffectText("ChanceNoUpgrade", {{"val", GetPercentText(NewChance)}});
    return GetEffectText("ChanceUpgrade",
                         {{"oldVal", GetPercentText(OldChance)}, {"newVal", GetPercentText(NewChance)}});
}

FText FormatNewLines(const FText& Text) {
    return FText::Format(Text, FFormatNamedArguments{{"nl", "\n"}});
}

/*
 * Checks that the roster's content agrees with itself: the library's rows, the assets and texts
 * for each card, the sample stats, and the battles that put cards in the field. The fixture
 * launches the game before each test, and the tests then only read from the character library, the
 * game data and the asset paths. Several of them first gather names or counts over the whole
 * content and compare afterwards, so a fighter, class or tier that is missing altogether is
 * noticed too.
 */
#include <gmock/gmock.h>

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Object/Assets.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/Records/CharacterData.h"
#include "Profile/Records/ModeRecords.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Services/UIAssetLegends.h"

#include <map>
#include <set>

namespace {

class RosterContent : public FOnlineGameFixture {
protected:
    void SetUp() override { Launch(); }

    static const UCharacterLibrary& Library() { return *Game().m_CharacterLibrary; }
    // The part before the first underscore, shared by the cards of one fighter: Veyric_B gives
    // Veyric.
    static FString BaseName(FName Card) { return Split(Card.ToString(), "_")[0]; }
    static bool Loads(const FString& Path) { return FStringAssetReference(Path).TryLoad(); }
};

// Whatever a card needs to be shown and fought with, made from the content, the library row and the sample data.
TEST_F(RosterContent, EveryCardHasItsFigureKitLegendTextsAndPassive) {
    std::set<FString> Characters;
    for (const FCharacterTypeDefinition& Row : GetDefault<UCharacterLibrary>()->Characters) {
        const FString Card = Row.CharacterType.ToString();
        SCOPED_TRACE(Card);
        Characters.insert(BaseName(Row.CharacterType));
        // The patterns are picked at run time, so fmt needs them wrapped in fmt::runtime. They are
        // expectations, so one run reports each asset the card lacks.
        for (const char* Path : {"/Game/Characters/Meshes/{}_Elite", "/Game/Characters/Portraits/{}_Card_Basic",
                                 "/Game/Characters/Portraits/{}_Head_Elite", "/Game/Characters/Fighters/{}"})
            EXPECT_TRUE(Loads(fmt::format(fmt::runtime(Path), Card))) << Path;
        EXPECT_FALSE(Game().GetText("CharacterBaseNames", FName(BaseName(Row.CharacterType))).IsEmpty());

        const FCharacterBaseStats& Stats = Library().GetCharacterBaseStats(Row.CharacterType);
        // The lookup hands back a reference and cannot answer null, so a missing line shows only
        // in a key that differs from the one asked for. The assertion ends the whole test, as the
        // checks below would read the wrong stats.
        ASSERT_EQ(Stats.uniqueKey, Row.CharacterType) << "the sample data has no line for it";
        EXPECT_EQ(EnumName(Stats.BaseCharacterType), BaseName(Row.CharacterType));
        const UCharacterSkill* Passive = Stats.Skills[EnumIndex(ESpecialAbilities::PASSIVE)];
        ASSERT_TRUE(Passive);
        EXPECT_FALSE(Passive->Effects.empty());
        // The loop covers each slot, the passive included, so a card with an empty slot fails
        // here.
        for (const UCharacterSkill* Skill : Stats.Skills) {
            ASSERT_TRUE(Skill);
            EXPECT_TRUE(UCharacterLibrary::GetSkillAssetLegend(Skill)) << Skill->uniqueKey.ToString();
        }
        // Cards that are not playable, the thugs, need neither a super level name nor a legend.
        if (IsPlayable(Stats.BaseCharacterType)) {
            EXPECT_FALSE(Row.SuperLevelName.IsNone());
            const auto* Legend = Cast<UUICharacterAssetLegend>(
                FStringAssetReference("/Game/UI/Assets/Characters/" + Card + "/Legend").LoadObject());
            ASSERT_TRUE(Legend);
            EXPECT_FALSE(Legend->VariantName.IsEmpty());
        }
    }
    // The opposite direction to the loop above: a fighter added to the enum without a row in the
    // library would otherwise go unnoticed. Entries that start with MAX are bounds and not
    // fighters.
    for (const FEnum::FEntry& Entry : DescribeEnum(EBaseCharacterType{}).GetEntries()) {
        if (Entry.Name.starts_with("MAX")) continue;
        EXPECT_TRUE(Characters.contains(Entry.Name)) << Entry.Name << " has no card";
    }
}

TEST_F(RosterContent, EachDescribedPassiveIsOnTheCardItNames) {
    // Pirouel_A stands here twice, because one passive skill can carry several effects. That is
    // why the check below searches the list and does not look at its first entry.
    const std::pair<const char*, const char*> Passives[] = {
        {"VeyricBPassive", "Veyric_B"},   {"TarnexBPassive", "Tarnex_B"},     {"QuessaBPassive", "Quessa_B"},
        {"BrakkusBPassive", "Brakkus_B"}, {"PirouelAPassive", "Pirouel_A"},   {"PirouelBPassive", "Pirouel_B"},
        {"PirouelSurprise", "Pirouel_A"}, {"GaunwickAPassive", "Gaunwick_A"}, {"AmaraelBPassive", "Amarael_B"},
    };
    for (const auto& [Passive, Card] : Passives) {
        const UCharacterSkill* Skill =
            Library().GetCharacterBaseStats(Card).Skills[EnumIndex(ESpecialAbilities::PASSIVE)];
        ASSERT_TRUE(Skill) << Card;
        const FString Class = FString("CharacterEffectDefinition_") + Passive;
        // The effect is matched by the name of its class, and null entries in the list are stepped
        // over.
        EXPECT_TRUE(std::ranges::any_of(
            Skill->Effects, [&](const auto& Effect) { return Effect && Effect->GetClass()->GetName() == Class; }))
            << Card << " lacks " << Passive;
    }
}

// Five cards or more to a class, two or more to every tier below the bosses', and the campaign's bosses from those.
TEST_F(RosterContent, ClassesAndTiersAreFilledAndBossesAreBosses) {
    std::map<ECharacterCardClasses, int32> ByClass;
    std::map<ECharacterCardTiers, int32> ByTier;
    for (const FCharacterBaseStats& Stats : Library().GetAllCharacterBaseStats()) {
        if (!IsPlayable(Stats.BaseCharacterType)) continue;
        ++ByClass[Stats.Class];
        ++ByTier[Stats.CharacterTier];
    }
    // Indexing the map adds a zero for a class that no card has, so an empty class fails the
    // comparison and is not skipped. The tiers below work the same way.
    for (const ECharacterCardClasses Class :
         {ECharacterCardClasses::Agility, ECharacterCardClasses::Magic, ECharacterCardClasses::Ultrakin,
          ECharacterCardClasses::Might, ECharacterCardClasses::Tech})
        EXPECT_GE(ByClass[Class], 5) << EnumName(Class);
    // Relies on the enum's order: the tiers numbered below Boss are the ones that must be filled.
    for (int32 Tier = 0; Tier < EnumIndex(ECharacterCardTiers::Boss); ++Tier)
        EXPECT_GE(ByTier[static_cast<ECharacterCardTiers>(Tier)], 2)
            << EnumName(static_cast<ECharacterCardTiers>(Tier));

    // Counted so that the test cannot pass merely because no battle marks a foe as a boss.
    int32 Bosses = 0;
    for (const FCampaign& Campaign : GameData().GetCampaignModeData().Campaigns)
        for (const FBattleDefinition& Battle : Campaign.BattleList)
            for (const FBattleAIDefinition& Foe : Battle.AI)
                if (Foe.IsBoss) {
                    ++Bosses;
                    EXPECT_EQ(Library().GetCharacterBaseStats(Foe.AICharacterID).CharacterTier,
                              ECharacterCardTiers::Boss)
                        << Foe.AICharacterID.ToString();
                }
    EXPECT_GT(Bosses, 0);
}

// A thug is nobody's card, so a thug that no battle names is never seen at all.
TEST_F(RosterContent, EveryThugIsFoughtInSomeBattle) {
    // Holds full card ids and not base names, so each card of a thug must be fought somewhere, in
    // a campaign or in a challenge.
    std::set<FName> Foes;
    const auto Meet = [&](const std::vector<FBattleDefinition>& Battles) {
        for (const FBattleDefinition& Battle : Battles)
            for (const FBattleAIDefinition& Foe : Battle.AI) Foes.insert(Foe.AICharacterID);
    };
    for (const FCampaign& Campaign : GameData().GetCampaignModeData().Campaigns) Meet(Campaign.BattleList);
    for (const FChallengeTemplate& Challenge : GameData().GetChallengeTemplates()) Meet(Challenge.BattleList);
    for (const FCharacterBaseStats& Stats : Library().GetAllCharacterBaseStats()) {
        if (IsPlayable(Stats.BaseCharacterType)) continue;
        EXPECT_TRUE(Foes.contains(Stats.uniqueKey)) << Stats.uniqueKey.ToString();
    }
}

// A story tells the player whom they are about to meet: by name, or by a card's title brought in with an article ("the
// warlord" is the Iron Warlord, "an engineer" the Arc Engineer). Whoever it speaks of must be in the line-up.
TEST_F(RosterContent, EveryFighterABattleStorySpeaksOfIsFoughtThere) {
    // Each word leads to a set, because two fighters may have titles that end in the same word.
    // The keys are lower case to match the words cut from the story.
    std::map<FString, std::set<FString>> ByName, ByTitle;
    for (const FCharacterTypeDefinition& Row : GetDefault<UCharacterLibrary>()->Characters) {
        const FString Fighter = BaseName(Row.CharacterType);
        ByName[ToLower(Fighter)].insert(Fighter);
        const auto* Legend = Cast<UUICharacterAssetLegend>(
            FStringAssetReference("/Game/UI/Assets/Characters/" + Row.CharacterType.ToString() + "/Legend")
                .LoadObject());
        // Only the last word of the title is kept. Cards without a legend or a title add nothing
        // here and can still be found by name.
        if (Legend && !Legend->VariantName.IsEmpty())
            ByTitle[ToLower(Split(Legend->VariantName.ToString(), " ").back())].insert(Fighter);
    }

    for (const FCampaign& Campaign : GameData().GetCampaignModeData().Campaigns) {
        for (const FBattleDefinition& Battle : Campaign.BattleList) {
            const FString Story = Game().GetText("Campaign", FName(Battle.BattleName.ToString() + "_Desc")).ToString();
            SCOPED_TRACE(Battle.BattleName.ToString() + ": " + Story);
            std::set<FString> Foes;
            for (const FBattleAIDefinition& Foe : Battle.AI) Foes.insert(BaseName(Foe.AICharacterID));
            // One fighter of the set is enough, so a title shared by two is satisfied by either of
            // them.
            const auto ExpectFought = [&](const std::set<FString>& Fighters, const FString& Word) {
                EXPECT_TRUE(
                    std::ranges::any_of(Fighters, [&](const FString& Fighter) { return Foes.contains(Fighter); }))
                    << "it speaks of \"" << Word << "\", who is not fought there";
            };

            FString Word, Before;
            // The added space ends the last word, which would otherwise be dropped when a story
            // stops on a letter.
            for (const char Letter : Story + " ") {
                // The cast is needed because isalpha is undefined for negative values, which bytes
                // outside ASCII can have as plain char. An apostrophe ends a word, so a name in
                // the possessive is still found.
                if (std::isalpha(static_cast<unsigned char>(Letter))) {
                    Word += static_cast<char>(std::tolower(static_cast<unsigned char>(Letter)));
                    continue;
                }
                // A run of spaces and punctuation counts as one break, and Before keeps the last
                // real word through it.
                if (Word.empty()) continue;
                if (const auto Found = ByName.find(Word); Found != ByName.end()) ExpectFought(Found->second, Word);
                // A name counts wherever it stands, a title only right after its article. In "the
                // warlord" Before is "the" when the title is looked up; in "the iron warlord" it
                // is "iron", and the word is passed over.
                const bool bIntroduced = Before == "a" || Before == "an" || Before == "the";
                if (const auto Found = ByTitle.find(Word); Found != ByTitle.end() && bIntroduced)
                    ExpectFought(Found->second, Word);
                // Moves the finished word into Before and leaves Word empty for the next one.
                Before = std::exchange(Word, FString());
            }
        }
    }
}

}  // namespace

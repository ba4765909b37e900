// The campaign: battles in order, on three difficulties. Above the first, a battle can be replayed only so often a day.

#include "Rules/Battles.h"
#include "Rules/Days.h"
#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

namespace {

// Difficulties are numbered from 0, so requests may name 0 to 2. A campaign can offer fewer, which
// is checked separately.
constexpr int64 NumDifficulties = 3;
// The highest rating that a report may carry, and the one a battle needs before it can be
// simulated.
constexpr int64 FullStars = 3;

const FJsonValue& Mode(FCall& Call) {
    return Call.Data("GameData.Campaigns");
}

int64 GetDailyRetries(FCall& Call) {
    return Mode(Call)["MaxNumRetries"].AsInteger(3);
}

// Attempts are set to the daily number, not added to it, so unused ones do not pile up. With the
// purchases back at 0, the next one costs the first price again.
void RenewRetries(FCall& Call, FDocument Record) {
    if (!RenewsToday(Call, Record["lastRetryUpdateTime"])) return;
    Record["retriesAvailable"] = GetDailyRetries(Call);
    Record["retriesPurchased"] = 0;
}

/// The player's way through every campaign and difficulty, as of today.
FDocument Progression(FCall& Call) {
    const FDocument Root = Call.Document("campaign");
    for (const FJsonValue& Campaign : Mode(Call)["Campaigns"].AsArray()) {
        // A campaign that the player has no entry for, such as one new to the game data, gets its
        // entry here, so the code below can rely on finding one for each campaign.
        FDocument Entry = Root["campaignProgressionDatas"].FindBy("campaignName", Campaign["CampaignName"]);
        if (!Entry.Exists()) {
            const FJsonObject Unplayed{
                {"currentBattleIndex", 0}, {"completed", false}, {"repeatableBattleProgressionDatas", FJsonArray()}};
            // Each entry has a run for all three difficulties, even when the campaign offers
            // fewer, so a difficulty can be used as an index directly.
            Entry = FJsonObject{{"campaignName", Campaign["CampaignName"]},
                                {"perDifficultyProgressionDatas", FJsonArray(NumDifficulties, Unplayed)}};
        }
        for (const FDocument& Run : Entry["perDifficultyProgressionDatas"].Children()) {
            // Reading the progression also renews it. Everything that goes through here, Record
            // and Run among them, therefore sees today's attempts without asking for the renewal
            // itself.
            for (const FDocument& Record : Run["repeatableBattleProgressionDatas"].Children())
                RenewRetries(Call, Record);
        }
    }
    return Root;
}

/// The battle that a request names, and how far the player has come with it.
class FBattle {
public:
    explicit FBattle(FCall& Call)
        : m_Call(Call),
          m_Campaign(FindRecord(Mode(Call)["Campaigns"], "CampaignName", Call.Args["campaignName"].Text())),
          m_Battle(FindRecord(m_Campaign["BattleList"], "BattleName", Call.Args["battleName"].Text())),
          m_Difficulty(Call.Args["difficulty"].Int(0, NumDifficulties - 1)) {
        // An unknown campaign or battle name arrives here as a null record and is refused before
        // anything uses it. A campaign with two difficulties accepts 0 and 1.
        RequireFound(!m_Battle.IsNull() && m_Difficulty < m_Campaign["NumberOfDifficulties"].AsInteger(),
                     "There is no such battle.");
    }
    // Checks nothing. Both records must be the elements of the game data themselves, not copies,
    // because GetIndex and IsOpen work out positions from their addresses.
    FBattle(FCall& Call, const FJsonValue& Campaign, const FJsonValue& Battle, int64 Difficulty)
        : m_Call(Call), m_Campaign(Campaign), m_Battle(Battle), m_Difficulty(Difficulty) {}

    // Identifies a fight in the stored match, so the same battle on another difficulty counts as
    // another fight.
    FString GetKey() const {
        return fmt::format("{}/{}/{}", m_Campaign["CampaignName"].AsString(), m_Battle["BattleName"].AsString(),
                           m_Difficulty);
    }
    const FJsonValue& GetDefinition() const { return m_Battle; }

    /// It does not exist until the battle has been won.
    FDocument Record() const {
        // Win and RecordWin bring the record into being by writing to what this returns, so
        // whether it exists has to be asked before the first write.
        return Run(m_Campaign, m_Difficulty)["repeatableBattleProgressionDatas"].FindBy("battleName",
                                                                                        m_Battle["BattleName"]);
    }

    // The lowest difficulty has no limit, and neither has a battle that is still to be won for the
    // first time.
    bool LimitsRetries() const { return m_Difficulty > 0 && Record().Exists(); }

    /// Checks that the player may play it, and charges them.
    void Enter() const {
        // All the checks come before the charge. No attempt is taken here: Win takes it, so a lost
        // fight costs its energy but no attempt.
        Require(IsOpen(), "That battle is locked.");
        Require(!Record().Exists() || m_Battle["BattleData"]["Repeatable"].AsBool(true),
                "That battle cannot be replayed.");
        Require(!LimitsRetries() || Record()["retriesAvailable"].Int() > 0, "You have no attempts left today.");
        Spend(m_Call, "AccountEnergy", ForDifficulty(m_Battle["EnergyCost"]).AsInteger());
    }

    FJsonObject DescribeFight(const FJsonArray& Team) const {
        return DescribeBattle(m_Call, m_Battle, m_Difficulty, Team);
    }

    /// Records a victory that pays nothing, as if it had been won long ago.
    void RecordWin(int64 Stars) const {
        const FDocument Won = Record();
        const bool bFirst = !Won.Exists();
        Won["battleName"] = m_Battle["BattleName"];
        Won["completionCount"] += 1;
        Won["lastCompletionTime"] = m_Call.Now;
        // The best rating is kept: two stars after three leave three.
        Won["starRating"] = std::max(Won["starRating"].Int(), Stars);
        Won["retriesAvailable"] = GetDailyRetries(m_Call);
        Won["lastRetryUpdateTime"] = PlayersToday(m_Call);
        if (!bFirst) return;
        const FDocument Way = Run(m_Campaign, m_Difficulty);
        if (GetIndex() + 1 < std::ssize(m_Campaign["BattleList"].AsArray())) {
            // The player is never moved back: recording the battle at index 3 for someone already
            // at 7 leaves them at 7.
            Way["currentBattleIndex"] = std::max(Way["currentBattleIndex"].Int(), GetIndex() + 1);
        } else {
            Way["completed"] = true;
            Way["completionTime"] = m_Call.Now;
        }
    }

    /// Pays for a victory, and records it. True when it was the first.
    bool Win(int64 Stars, const FJsonArray& Team, FLoot& Loot) const {
        const FDocument Won = Record();
        const bool bFirst = !Won.Exists();
        // Has to stay ahead of the writes below. They create the record, and LimitsRetries would
        // then take a first victory for a replay and charge an attempt for it.
        if (LimitsRetries()) Won["retriesAvailable"] -= 1;
        Won["battleName"] = m_Battle["BattleName"];
        Won["completionCount"] += 1;
        Won["lastCompletionTime"] = m_Call.Now;
        Won["starRating"] = std::max(Won["starRating"].Int(), Stars);

        PayForWin(m_Call, m_Battle, m_Difficulty, bFirst, Team, Loot);
        CountDeed(m_Call, m_Difficulty == 0 ? EDeed::CampaignBattleWon : EDeed::HeroicBattleWon);
        // Only a first victory moves the player on, so replaying the last battle does not pay the
        // campaign's completion reward again.
        if (bFirst) Advance(Loot);
        return bFirst;
    }

private:
    const FJsonValue& ForDifficulty(const FJsonValue& List) const { return ElementAt(List, m_Difficulty); }
    // The distance between the battle's address and the start of the list is its index, which
    // holds only while m_Battle refers into that very list.
    int64 GetIndex() const { return &m_Battle - m_Campaign["BattleList"].AsArray().data(); }

    FDocument Run(const FJsonValue& Campaign, int64 Difficulty) const {
        const FDocument Entry =
            Progression(m_Call)["campaignProgressionDatas"].FindBy("campaignName", Campaign["CampaignName"]);
        return Entry["perDifficultyProgressionDatas"][Difficulty];
    }

    /// A difficulty opens when the one below it is completed, and a campaign when the one before it is.
    bool IsOpen() const {
        // Battles up to the one reached are open, so those already won stay open for a replay.
        if (GetIndex() > Run(m_Campaign, m_Difficulty)["currentBattleIndex"].Int()) return false;
        // Above the first difficulty only the one below counts; the campaign before is not looked
        // at.
        if (m_Difficulty > 0) return Run(m_Campaign, m_Difficulty - 1)["completed"].Bool();

        const FJsonValue& Campaigns = Mode(m_Call)["Campaigns"];
        // The place before this campaign's own, again by address. For the first campaign that is
        // -1, which finds nothing and leaves it open; for the third it is 1, the second campaign.
        const FJsonValue& Previous = ElementAt(Campaigns, &m_Campaign - Campaigns.AsArray().data() - 1);
        return Previous.IsNull() || Run(Previous, 0)["completed"].Bool();
    }

    void Advance(FLoot& Loot) const {
        const FDocument Way = Run(m_Campaign, m_Difficulty);
        // In a campaign of ten battles, winning index 3 opens index 4. Winning index 9 has nothing
        // to open, and completes the difficulty and pays its reward instead.
        if (GetIndex() + 1 < std::ssize(m_Campaign["BattleList"].AsArray())) {
            Way["currentBattleIndex"] = GetIndex() + 1;
            return;
        }
        Way["completed"] = true;
        Way["completionRewardsGiven"] = true;
        Way["completionTime"] = m_Call.Now;
        Loot.GrantTable(ForDifficulty(m_Campaign["CompletionRewardTableID"]).AsString());
    }

    FCall& m_Call;
    const FJsonValue& m_Campaign;
    const FJsonValue& m_Battle;
    int64 m_Difficulty;
};

FJsonObject WithProgress(FCall& Call, FJsonObject Reply, const char* ProgressionKey = "campaignProgressionData") {
    // Read at the end, after the caller's changes, so that the reply shows them. The key is a
    // parameter because complete_campaign_battle sends the same data under another name.
    Reply.Set(ProgressionKey, Progression(Call));
    Reply.Set("playerProfile", Call.ProfileRecord());
    return Reply;
}

}  // namespace

SERVER_FUNCTION(get_campaignmode_progression_data) {
    return Progression(Call).Get().AsObject();
}

SERVER_FUNCTION(start_campaign_battle) {
    const FBattle Battle(Call);
    FDocument Match = Call.Document("campaign_match");
    // A start that is sent again, or whose fight never ended, is paid for already.
    if (Match["battle"].Text() != Battle.GetKey() || Match["result"].Exists()) {
        Battle.Enter();
        // The new record has no result, which opens it for one report. Its token goes out as
        // sslVersion and must come back as timeStamp; a start that is sent again keeps the old
        // token, so either reply can be used to report.
        Match = FJsonObject{{"battle", Battle.GetKey()}, {"token", Call.Dice.Roll(1, INT32_MAX)}};
    }
    // Stored on every start, also a repeated one, so that the victory is paid to the team that
    // went into the fight, even if the player changes it before the report.
    Match["team"] = GetSingleplayerTeam(Call);

    FJsonObject Reply = Battle.DescribeFight(GetSingleplayerTeam(Call));
    Reply.Set("sslVersion", Match["token"]);
    return WithProgress(Call, std::move(Reply));
}

SERVER_FUNCTION(complete_campaign_battle) {
    const FBattle Battle(Call);
    const FDocument Match = Call.Document("campaign_match");
    Require(Match["battle"].Text() == Battle.GetKey() && Match["token"].Int() == Call.Args["timeStamp"].Int(),
            "That battle was not started.");

    // The outcome is stored with the match, so a report sent again gets the same receipt and is
    // not paid twice.
    if (!Match["result"].Exists()) {
        FLoot Loot(Call);
        const FJsonArray Team = Match["team"].Get().AsArray();
        const bool bWon = Call.Args["matchSummary"]["bPlayerWon"].Bool();
        // After a loss Win is not called at all: nothing is recorded, no attempt is used, and the
        // receipt is that of an empty loot.
        const bool bProgressed = bWon && Battle.Win(Call.Args["starRating"].Int(0, FullStars), Team, Loot);
        Match["result"] = FJsonObject{{"rewardsReceipt", Loot.GetReceipt()}, {"causedProgression", bProgressed}};
    }
    return WithProgress(Call, Match["result"].Get().AsObject(), "campaignModeProgressionData");
}

SERVER_FUNCTION(simulate_campaign_battle) {
    const FBattle Battle(Call);
    // Asked before the checks, since the first request may have used the last attempt, energy or
    // key, and its repetition would then be refused.
    if (auto Again = ReplyToResend(Call, SimulationKey)) return WithProgress(Call, *Again);
    Require(Battle.Record()["starRating"].Int() >= FullStars, "Win the battle with three stars first.");
    Battle.Enter();
    SpendSimKey(Call, Battle.GetDefinition());

    FLoot Loot(Call);
    Battle.Win(FullStars, GetSingleplayerTeam(Call), Loot);
    // Only the receipt is kept. The progression and the profile are added afresh each time, so a
    // repeated reply shows them as they are then.
    return WithProgress(Call, KeepReply(Call, SimulationKey, {{"rewardsReceipt", Loot.GetReceipt()}}));
}

SERVER_FUNCTION(purchase_campaign_battle_retries) {
    const FBattle Battle(Call);
    const FDocument Record = Battle.Record();
    // Attempts can be bought only once none are left, since a purchase sets them to the daily
    // number and would waste any remaining.
    Require(Battle.LimitsRetries() && Record["retriesAvailable"].Int() <= 0, "You still have attempts left.");
    // The price rises along the list with each purchase of the day: the third costs entry 2, and
    // past the end no more can be bought.
    const FJsonValue& Cost = ElementAt(Mode(Call)["RetryCost"], Record["retriesPurchased"].Int());
    Require(!Cost.IsNull(), "You cannot buy more attempts today.");

    Spend(Call, "HardCurrency", Cost.AsInteger());
    Record["retriesPurchased"] += 1;
    Record["retriesAvailable"] = GetDailyRetries(Call);
    return WithProgress(Call, {});
}

// ---- For developers

namespace {

/// Every battle that comes before the named one: the earlier campaigns' at its difficulty and below, the lower
/// difficulties of its own campaign, and the battles before it at its difficulty. Battle names are unique.
std::vector<FBattle> BattlesBefore(FCall& Call) {
    const FString Name = Call.Args["battleName"].Text();
    const int64 Difficulty = Call.Args["difficulty"].Int(0, NumDifficulties - 1);
    std::vector<FBattle> Before;
    for (const FJsonValue& Campaign : Mode(Call)["Campaigns"].AsArray()) {
        const FJsonArray& Battles = Campaign["BattleList"].AsArray();
        const auto Target = std::ranges::find_if(
            Battles, [&](const FJsonValue& Battle) { return Battle["BattleName"].AsString() == Name; });
        const int64 Levels = std::min(Difficulty, Campaign["NumberOfDifficulties"].AsInteger() - 1);
        for (int64 Level = 0; Level <= Levels; ++Level) {
            // Only the run at the requested difficulty stops short of the battle; lower ones are
            // taken whole. For the battle at index 2 on difficulty 1 of the second campaign, that
            // is the first campaign on 0 and 1, all of the second on 0, then its battles 0 and 1
            // on difficulty 1.
            const bool bTargetRun = Target != Battles.end() && Level == Difficulty;
            for (auto Battle = Battles.begin(); Battle != (bTargetRun ? Target : Battles.end()); ++Battle)
                Before.emplace_back(Call, Campaign, *Battle, Level);
        }
        if (Target != Battles.end()) {
            RequireFound(Difficulty < Campaign["NumberOfDifficulties"].AsInteger(), "There is no such battle.");
            return Before;
        }
    }
    // Reached only when no campaign has a battle of that name; the list gathered so far is then of
    // no use.
    RequireFound(false, "There is no such battle.");
    return Before;
}

}  // namespace

CHEAT_FUNCTION(unlock_all_campaign_progression_cheat) {
    for (const FJsonValue& Campaign : Mode(Call)["Campaigns"].AsArray()) {
        const FDocument Entry =
            Progression(Call)["campaignProgressionDatas"].FindBy("campaignName", Campaign["CampaignName"]);
        for (const FDocument& Run : Entry["perDifficultyProgressionDatas"].Children()) {
            // Opens every battle by position alone. No battle gets a record, so each still counts
            // as unwon and pays as a first victory. The lower bound keeps an empty campaign at 0.
            Run["currentBattleIndex"] = std::max<int64>(std::ssize(Campaign["BattleList"].AsArray()) - 1, 0);
            Run["completed"] = true;
        }
    }
    return WithProgress(Call, {});
}

CHEAT_FUNCTION(clear_all_campaign_progression_cheat) {
    Call.Document("campaign").Remove();
    // The stored match goes too, or a fight started before the reset could still be reported and
    // recorded.
    Call.Document("campaign_match").Remove();
    return WithProgress(Call, {});
}

CHEAT_FUNCTION(unlock_campaign_progression_to_battle_cheat) {
    const int64 Stars = Call.Args["starRating"].Int(1, FullStars);
    // The named battle itself is not recorded, so it is left as the next to play.
    for (const FBattle& Battle : BattlesBefore(Call)) Battle.RecordWin(Stars);
    return WithProgress(Call, {});
}

CHEAT_FUNCTION(simulate_campaign_progression_to_battle_cheat) {
    const int64 Stars = Call.Args["starRating"].Int(1, FullStars);
    const int64 Times = Call.Args["numTimesToRepeat"].Int(1, 100);
    FLoot Loot(Call);
    // Calls Win without Enter, so no energy is spent and no lock is checked. The first round for
    // an unwon battle pays as a first victory, and the others as replays.
    for (const FBattle& Battle : BattlesBefore(Call))
        for (int64 Time = 0; Time < Times; ++Time) Battle.Win(Stars, GetSingleplayerTeam(Call), Loot);
    return WithProgress(Call, {{"rewardsReceipt", Loot.GetReceipt()}});
}

CHEAT_FUNCTION(reset_campaign_battle_retries_cheat) {
    for (const FDocument& Campaign : Progression(Call)["campaignProgressionDatas"].Children()) {
        for (const FDocument& Run : Campaign["perDifficultyProgressionDatas"].Children()) {
            for (const FDocument& Record : Run["repeatableBattleProgressionDatas"].Children()) {
                // RenewRetries leaves a record alone when its attempts were already renewed today;
                // an empty date makes the last renewal look long past, so that it acts.
                Record["lastRetryUpdateTime"] = FDateTime();
                RenewRetries(Call, Record);
            }
        }
    }
    return WithProgress(Call, {});
}

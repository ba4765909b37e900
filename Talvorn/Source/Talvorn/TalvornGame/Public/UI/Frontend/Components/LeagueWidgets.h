#pragma once

#include "Leagues/LeagueRecords.h"
#include "UI/Button.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

#include <memory>

class UButton;
class UCheckBox;
class UImage;
class UQuorlTextWidget;
class UTextBlock;
class UTexture2D;
class UVerticalBox;

/// What the league screens do to their widgets, each of which may be missing from a layout.
namespace LeagueUI {
/// Construction recurs each time a widget is shown again, so a binding made there replaces the one before.
template <class T, class F>
void BindClick(UButton* Button, T* Owner, F Handler) {
    if (!Button) return;
    Button->OnClicked.RemoveAll(Owner);
    Button->OnClicked.Add(Owner, Handler);
}
inline void SetText(UTextBlock* Widget, const FText& Text) {
    if (Widget) Widget->SetText(Text);
}
inline void SetText(UTextBlock* Widget, const FString& Text) {
    SetText(Widget, FText::FromString(Text));
}
}  // namespace LeagueUI

/// Where the league icons are, as the assets of one folder.
namespace LeagueIcons {
inline constexpr const char* Folder = "/Game/UI/Assets/TempLeagueIcons";
/// The icon of that name, or null. The names come from other players, so only a plain asset name is looked up: an
/// empty one, one with a separator or one with ".." loads nothing.
UTexture2D* Load(FName IconName);
/// Shows the icon of that name in the image; a name that loads nothing leaves the image as it was.
void Show(UImage* Image, FName IconName);
/// The names of the folder's icons, in the order they are listed.
std::vector<FName> ListNames();
}  // namespace LeagueIcons

/// One icon of the league icon popup, lit while it is the chosen one.
class ULeagueIconPopupIconContainer : public UUserWidget {
    DECLARE_CLASS(ULeagueIconPopupIconContainer, UUserWidget)
public:
    void SetIconName(FName Name);
    FName GetIconName() const { return m_IconName; }
    /// Hidden keeps the room, so the row does not move.
    void SetHighlighted(bool bHighlighted);

    TObjectPtr<UWidget> mHighlight;
    TObjectPtr<UImage> mLeagueIcon;
    TObjectPtr<UButton> mBtn;

    TDelegate<void(FName)> ClickDelegate;

protected:
    void NativeConstruct() override;

private:
    void OnClick();

    FName m_IconName;
};

/// A player who has applied to the league, with the leader's accept and reject.
class ULeaguePendingEntry : public UUserWidget {
    DECLARE_CLASS(ULeaguePendingEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FLeagueMemberData> Data) { m_Data = std::move(Data); }
    const std::shared_ptr<FLeagueMemberData>& GetData() const { return m_Data; }
    void FillOutEntry();

    TObjectPtr<UButton> AcceptButton;
    TObjectPtr<UButton> RejectButton;
    TObjectPtr<UImage> ProfileIconImage;
    TObjectPtr<UTextBlock> ProfileNameText;

    TDelegate<void(ULeaguePendingEntry*)> AcceptDelegate;
    TDelegate<void(ULeaguePendingEntry*)> RejectDelegate;

protected:
    void NativeConstruct() override;

private:
    void OnAcceptClick() { AcceptDelegate.ExecuteIfBound(this); }
    void OnRejectClick() { RejectDelegate.ExecuteIfBound(this); }

    std::shared_ptr<FLeagueMemberData> m_Data;
};

/// A rank in the player's words.
FText RankText(ELeagueRank Rank);
/// A fighter's name as the fight shows it, from its character id; the id itself before the game data has come.
FText FighterName(FName CharacterId);
/// A raid enemy's level and stars.
FString EnemyStatsText(int32 Level, int32 Stars);

/// A member of the league: name and rank, when last seen, and today's check-in.
class ULeagueRosterEntry : public UUserWidget {
    DECLARE_CLASS(ULeagueRosterEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FLeagueMemberData> Data) { m_Data = std::move(Data); }
    const std::shared_ptr<FLeagueMemberData>& GetData() const { return m_Data; }
    void FillOutEntry();
    /// Whether a member of that rank may manage this one: a leader anyone, an officer those below officers, a member
    /// nobody. Other ranks leave the button as it is.
    void SetEntryButtonState(ELeagueRank memberRank);

    TObjectPtr<UButton> EditButton;
    TObjectPtr<UImage> ProfileIconImage;
    TObjectPtr<UTextBlock> ProfileNameText;
    TObjectPtr<UTextBlock> LastOnlineText;
    TObjectPtr<UImage> RankImage;
    TObjectPtr<UCheckBox> CheckedInCheckbox;

    TDelegate<void(ULeagueRosterEntry*)> ClickDelegate;

protected:
    void NativeConstruct() override;

private:
    void OnEditClick() { ClickDelegate.ExecuteIfBound(this); }

    std::shared_ptr<FLeagueMemberData> m_Data;
};

/// What can be done to the selected member; the roster menu decides which buttons show.
class ULeagueRosterEntryButtons : public UUserWidget {
    DECLARE_CLASS(ULeagueRosterEntryButtons, UUserWidget)
public:
    TObjectPtr<UButton> PromoteButton;
    TObjectPtr<UButton> DemoteButton;
    TObjectPtr<UButton> ViewRosterButton;
    TObjectPtr<UButton> TransferOwnerButton;
    TObjectPtr<UButton> KickButton;
    TObjectPtr<UVerticalBox> ManageButtonBox;
};

/// A league that the player may join or apply to.
class ULeagueSearchEntry : public UUserWidget {
    DECLARE_CLASS(ULeagueSearchEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FLeaguePublicData> Data) { m_Data = std::move(Data); }
    const std::shared_ptr<FLeaguePublicData>& GetData() const { return m_Data; }
    void FillOutEntry();
    void OnApplyClick();

    TObjectPtr<UImage> Icon;
    TObjectPtr<UTextBlock> NameText;
    TObjectPtr<UTextBlock> ThreatValueText;
    TObjectPtr<UTextBlock> MemberCountText;
    TObjectPtr<UTextBlock> DescriptionText;
    TObjectPtr<UTextBlock> LeaderText;
    TObjectPtr<UTextBlock> RatingText;
    TObjectPtr<UTextBlock> LanguageText;
    TObjectPtr<UTextBlock> IDText;
    TObjectPtr<UTextBlock> TypeText;
    TObjectPtr<UButton> ApplyButton;
    TObjectPtr<UQuorlTextWidget> ArmoryLevelText;
    TObjectPtr<UQuorlTextWidget> PerksLevelText;

    TDelegate<void(ULeagueSearchEntry*)> ClickDelegate;

protected:
    void NativeConstruct() override;

private:
    std::shared_ptr<FLeaguePublicData> m_Data;
};

class UHorizontalBox;
class UProgressBar;

/// A perk of a tier: its name, what it does at its level, and the button that spends a point on it.
class UPerkEntry : public UUserWidget {
    DECLARE_CLASS(UPerkEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FPerkData> Data) { m_Data = std::move(Data); }
    const std::shared_ptr<FPerkData>& GetData() const { return m_Data; }
    void FillOutEntry();
    void OnButtonClicked();

    TObjectPtr<UButton> PerkButton;
    TObjectPtr<UTextBlock> PerkButtonText;
    TObjectPtr<UTextBlock> PerkNameText;
    TObjectPtr<UTextBlock> PerkDescriptionText;
    TObjectPtr<UTextBlock> PerkProgressText;
    TObjectPtr<UProgressBar> PerkProgressBar;
    /// Not named by the records: the perk's picture.
    TObjectPtr<UImage> PerkImage;

    TDelegate<void(const std::shared_ptr<FPerkData>&)> ClickDelegate;

protected:
    void NativeConstruct() override;

private:
    std::shared_ptr<FPerkData> m_Data;
};

/// A row of perks that opens once the player has spent enough points in its tree.
class UPerkTier : public UUserWidget {
    DECLARE_CLASS(UPerkTier, UUserWidget)
public:
    void SetData(std::shared_ptr<FPerkTierData> Data) { m_Data = std::move(Data); }
    void FillOutEntry();
    const std::vector<TObjectPtr<UPerkEntry>>& GetEntries() const { return m_Entries; }

    TSubclassOf<UPerkEntry> PerkEntryBlueprint;
    TObjectPtr<UHorizontalBox> PerkBox;
    TObjectPtr<UImage> LockedOverImage;
    TObjectPtr<UTextBlock> LockedText;

private:
    std::vector<TObjectPtr<UPerkEntry>> m_Entries;
    std::shared_ptr<FPerkTierData> m_Data;
};

/// One perk tree, tier under tier.
class UPerkTree : public UUserWidget {
    DECLARE_CLASS(UPerkTree, UUserWidget)
public:
    void SetData(std::shared_ptr<FPerkTreeData> Data);
    void FillOutEntry();
    const std::vector<TObjectPtr<UPerkTier>>& GetTiers() const { return m_Tiers; }

    TSubclassOf<UPerkTier> PerkTierBlueprint;
    TObjectPtr<UVerticalBox> TierBox;

private:
    std::vector<TObjectPtr<UPerkTier>> m_Tiers;
    std::shared_ptr<FPerkTreeData> m_Data;
};

/// An enemy of the raid: its picture, level and stars, and whether the league has beaten it.
class URaidEnemySetupEntry : public UUserWidget {
    DECLARE_CLASS(URaidEnemySetupEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FLeagueRaidEnemyData> Data) { m_Data = std::move(Data); }
    const std::shared_ptr<FLeagueRaidEnemyData>& GetData() const { return m_Data; }
    void FillOutEntry();
    void OnLogClicked();

    TObjectPtr<UButton> StartOrLogButton;
    TObjectPtr<UTextBlock> StartOrLogButtonText;
    TObjectPtr<UImage> EnemyImage;
    TObjectPtr<UImage> DefeatedImage;
    TObjectPtr<UTextBlock> CharStatsText;

    TDelegate<void(const std::shared_ptr<FLeagueRaidEnemyData>&)> ClickDelegate;

protected:
    void NativeConstruct() override;

private:
    std::shared_ptr<FLeagueRaidEnemyData> m_Data;
};

/// One member's damage on a raid enemy.
class URaidLogEntry : public UUserWidget {
    DECLARE_CLASS(URaidLogEntry, UUserWidget)
public:
    void SetData(std::shared_ptr<FLeagueRaidEnemyLogEntryData> Data) { m_Data = std::move(Data); }
    void FillOutEntry();

    TObjectPtr<UImage> ProfileImage;
    TObjectPtr<UTextBlock> ProfileNameText;
    TObjectPtr<UTextBlock> RankText;
    TObjectPtr<UTextBlock> DamageText;
    TObjectPtr<UTextBlock> TacticsText;

protected:
    void NativeConstruct() override;

private:
    std::shared_ptr<FLeagueRaidEnemyLogEntryData> m_Data;
};

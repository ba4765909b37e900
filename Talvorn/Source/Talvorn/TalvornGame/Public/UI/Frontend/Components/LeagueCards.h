#pragma once

#include "UI/Frontend/Components/ItemBase.h"

#include <memory>

class UCharacterCardData;
class UImage;
class UTextBlock;
struct FLeagueRaidTacticUIData;

/// A character that a league member offers for hire.
class UMercenaryCard : public UItemBase {
    DECLARE_CLASS(UMercenaryCard, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnMercSelectedButtonClicked();

    TDelegate<void(UCharacterCardData*)> OnMercSelectedCallback;

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UCharacterCardData> mData;
    TObjectPtr<UImage> CardImage;
    TObjectPtr<UButton> Btn;
    /// Shown while the mercenary has a price, which it shows in HirePriceTxt.
    TObjectPtr<UButton> SelectBtn;
    TObjectPtr<UTextBlock> HirePriceTxt;
    TObjectPtr<UTextBlock> BaseNameTxt;
    TObjectPtr<UTextBlock> VariantTxt;
    TObjectPtr<UTextBlock> ThreatValueTxt;
    TObjectPtr<UTextBlock> MercHiredTxt;
};

/// A mercenary as a row: portrait, class, name, threat value, and what hiring it has earned. The layout hands over its
/// child widgets by SetReferences.
class UMercenaryEntry : public UItemBase {
    DECLARE_CLASS(UMercenaryEntry, UItemBase)
public:
    void SetReferences(UImage* inCardImage, UImage* inBGImage, UTextBlock* inNameText, UTextBlock* inTVText,
                       UTextBlock* inEarnedText, UTextBlock* inHiredText);
    /// Null clears the card. Shown at once when the entry is in a panel.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

    TObjectPtr<UImage> mCardImage;
    TObjectPtr<UImage> mBGImage;
    TObjectPtr<UTextBlock> mNameText;
    TObjectPtr<UTextBlock> mTVText;
    TObjectPtr<UTextBlock> mEarnedText;
    TObjectPtr<UTextBlock> mHiredText;

protected:
    void FillOut() override;

    TObjectPtr<UCharacterCardData> mData;
};

/// One level of a tactic: empty, full, or just gained.
class UTacticPip : public UUserWidget {
    DECLARE_CLASS(UTacticPip, UUserWidget)
public:
    /// Shows the one picture.
    void Show(UImage* Picture);

    TObjectPtr<UImage> TacticEmpty;
    TObjectPtr<UImage> TacticFull;
    TObjectPtr<UImage> TacticNew;

protected:
    void NativeConstruct() override;
};

/// A raid enemy's tactic, with a pip for each level.
class UTacticEntry : public UUserWidget {
    DECLARE_CLASS(UTacticEntry, UUserWidget)
public:
    /// The record is shared with the raid screen.
    void SetData(std::shared_ptr<FLeagueRaidTacticUIData> Data);
    /// For scripts, which hold records by value.
    void SetTacticData(const FLeagueRaidTacticUIData& Data);
    void FillOut();

    std::vector<TObjectPtr<UTacticPip>> Pips;

protected:
    void NativeConstruct() override;

    TObjectPtr<UTextBlock> TitleText;
    TObjectPtr<UTextBlock> DescriptionText;
    TObjectPtr<UTextBlock> ActivationText;
    TObjectPtr<UImage> TacticImage;
    TObjectPtr<UImage> TacticImageNew;

private:
    std::shared_ptr<FLeagueRaidTacticUIData> m_Data;
};

/// A tactic that the player can pick for a raid.
class UTacticsCard : public UUserWidget {
    DECLARE_CLASS(UTacticsCard, UUserWidget)
public:
    void SetReferences(UImage* tacticsImage, UButton* btn, UTextBlock* tacticsNameTxt);
    void OnClick();

    TDelegate<void(UTacticsCard*)> OnTacticsClickedCallback;

protected:
    TObjectPtr<UImage> mTacticsImage;
    TObjectPtr<UButton> mBtn;
    TObjectPtr<UTextBlock> mTacticsNameTxt;
};

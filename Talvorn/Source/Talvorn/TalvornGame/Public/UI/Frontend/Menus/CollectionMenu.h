#pragma once

#include "UI/Framework/MenuBase.h"

class UCharacterCardData;
class UCollectionMenuData;
class UItemBase;
class USortAndFilterButton;
class USortPanel;
class UUniformGridPanel;

/// The player's characters, owned or not, as cards in a grid of two rows that the sort panel orders and filters. A
/// card opens the upgrade menu on its character.
class UCollectionMenu : public UMenuBase {
    DECLARE_CLASS(UCollectionMenu, UMenuBase)
public:
    /// Where the card at that place of the sorted list stands, as row and column, when the whole collection has
    /// that many cards. A filter leaves the columns as wide apart as the whole collection would have them.
    static std::pair<int32, int32> GetCardCell(int32 Index, int32 CollectionSize);

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    void LayOutCards(const std::vector<TObjectPtr<UCharacterCardData>>& Cards);
    void OnCardClicked(UItemBase* Card);
    /// Marks the first card that the running tutorial wants tapped, and no other.
    void RefreshTutorialMarks();
    bool IsWantedByTutorial(UItemBase& Card) const;

    TObjectPtr<USortPanel> mSortPanel;
    TObjectPtr<USortAndFilterButton> mSortAndFilterBtn;
    TObjectPtr<UCollectionMenuData> mCollectionMenuData;
    TObjectPtr<UUniformGridPanel> mCardBox;
};

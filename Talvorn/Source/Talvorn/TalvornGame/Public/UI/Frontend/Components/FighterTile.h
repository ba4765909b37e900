#pragma once

#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Frontend/Components/ItemBase.h"

class UTexture2D;

/// One place in a line-up: a fighter at a glance, or an empty frame.
class UFighterTile : public UItemBase {
    DECLARE_CLASS(UFighterTile, UItemBase)
public:
    /// Anything but a character's card empties the tile.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override { return m_Card; }

    SCRIPT_EVENT(ShowFighter, void(UCharacterCardData* Card, FText Name, UTexture2D* Portrait));
    SCRIPT_EVENT(ShowEmpty, void());

private:
    TObjectPtr<UCharacterCardData> m_Card;
};

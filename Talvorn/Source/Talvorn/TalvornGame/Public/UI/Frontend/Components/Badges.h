#pragma once

#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/MenuAnchor.h"

class UImage;

class UStarRatingData : public UObject {
    DECLARE_CLASS(UStarRatingData, UObject)
public:
    int32 NumStars = 0;
    /// Otherwise the stars are drawn as shadows.
    bool bEnabled = true;
};

class UStarRating : public UComponentBase {
    DECLARE_CLASS(UStarRating, UComponentBase)
public:
    using FWidgets = std::vector<TObjectPtr<UWidget>>;

    /// One of each for every position.
    void SetReferences(const FWidgets& InStars, const FWidgets& InStarShadows);
    void SetData(UStarRatingData* itemData);
    UStarRatingData* GetData() const { return mData; }
    /// SetData with a new data object.
    void SetStars(int32 NumStars, bool bEnabled);

    SCRIPT_EVENT_WITH_DEFAULT(SetStarInfo, void(int32 numStars, bool enabled));
    void SetStarInfoDefault(int32 numStars, bool enabled);

    /// Unused positions give up their room.
    bool bCollapseStars = false;

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UStarRatingData> mData;
    FWidgets Stars, StarShadows;
};

/// The arena fights that a character has left.
class UMPPips : public UComponentBase {
    DECLARE_CLASS(UMPPips, UComponentBase)
public:
    void SetReferences(const std::vector<TObjectPtr<UImage>>& pips);
    void SetData(int32 NumPips);
    /// As many as the arena's game data gives a character, for the layout to draw each.
    int32 GetMaxPips() const;

private:
    std::vector<TObjectPtr<UImage>> mPips;
    int32 m_NumPips = 0;
};

/// Holds a tip and its side; the layout's script shows it.
class UToolTipComponent : public UComponentBase {
    DECLARE_CLASS(UToolTipComponent, UComponentBase)
public:
    void SetMobileToolTipText(const FText& text) { ToolTipText = text; }

    EMenuPlacement Placement = EMenuPlacement::MenuPlacement_BelowAnchor;
    FText ToolTipText;
};

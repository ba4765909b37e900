#pragma once

#include "UI/Framework/MenuBase.h"

class UDataTable;

/// One name of the credits, under its division and title.
struct FCreditsTableRow {
    DECLARE_STRUCT(FCreditsTableRow)
    FString Division;
    FString Title;
    FString FullName;
};

/// Who made the game, as one long text.
class UCreditsMenu : public UMenuBase {
    DECLARE_CLASS(UCreditsMenu, UMenuBase)
public:
    /// An index that names no table shows no credits.
    void GatherCreditsText(int32 tableIndex);

    SCRIPT_EVENT(SetCreditsText, void(FText creditsText));

    std::vector<TAssetPtr<UDataTable>> CreditsTables;

protected:
    void NativeConstruct() override;
};

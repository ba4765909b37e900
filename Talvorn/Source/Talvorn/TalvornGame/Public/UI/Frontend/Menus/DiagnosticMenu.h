#pragma once

#include "UI/Framework/MenuBase.h"

class UQuorlTextWidget;
struct FOrvexEnvironment;

/// For testers: the build, the server and its switches, the account, the device and the console link, as lines that
/// can be read off a screenshot. It shows no secret: not the device id, a token or the API key.
class UDiagnosticMenu : public UMenuBase {
    DECLARE_CLASS(UDiagnosticMenu, UMenuBase)
public:
    TSubclassOf<UQuorlTextWidget> TextWidgetBP;
    /// The layout places the line in its list.
    SCRIPT_EVENT(AddText, void(UQuorlTextWidget* widget));

    /// "x:" and a code for each switch that is on; two switches share " as".
    static FString DescribeSwitches(const FOrvexEnvironment& Environment);

protected:
    void NativeConstruct() override;
    /// Appends the whole list again, each time it runs.
    void OnRefreshOnlineDataComplete() override;

private:
    void AddLine(const FString& Text);
};

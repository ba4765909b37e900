#pragma once

#include "Support/Engine/TemporaryUserDir.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"

/// A menu whose loads the test can fail or hold back.
class UProbeMenu : public UMenuBase {
    DECLARE_CLASS(UProbeMenu, UMenuBase)
public:
    enum class EAnswer { Succeed, Fail, Wait };
    /// The answers to the next loads of any such menu. After them every load succeeds.
    static inline std::vector<EAnswer> Answers;

protected:
    void LoadMenuData() override;
};

/// A running engine in an empty frontend level, with the main menu open.
class MenuFrameworkTest : public ::testing::Test {
protected:
    using enum EMenuType;
    using FGates = std::vector<FString>;

    MenuFrameworkTest();

    /// Long enough for any transition or travel.
    void Settle() { Engine.Run(1); }
    void Open(EMenuType Type, UMenuCachedState* State = nullptr);
    UMenuBase* Current() const { return Menus->GetCurrentMenu(); }
    bool IsOverlayUp() const { return Menus->GetMenuLoadingWidget()->IsInViewport(); }
    /// That menu is the only one on screen, and takes touches.
    ::testing::AssertionResult IsUsable(EMenuType Type) const;

    FTemporaryUserDir UserDir;
    FOfflineGame Engine;
    TWeakObjectPtr<UMenuManager> Menus;
    TWeakObjectPtr<UPopupManager> Popups;
};

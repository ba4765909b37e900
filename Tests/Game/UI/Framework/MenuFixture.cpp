/*
 * Sets up the menu framework on test data for the menu tests, with a probe menu whose loads follow
 * a script and a bare top bar. The constructor replaces the game's menu and popup managers with
 * fresh ones and enters the frontend, so a test starts in a settled main menu.
 */
#include "MenuFixture.h"

#include "Core/Strings.h"
#include "UI/Frontend/Menus/PersistentMenu.h"

void UProbeMenu::LoadMenuData() {
    // Uses up one scripted answer per load, oldest first. Wait reports nothing, so the load stays
    // pending until the test calls OnMenuDataReady itself.
    const EAnswer Answer = Answers.empty() ? EAnswer::Succeed : Answers.front();
    if (!Answers.empty()) Answers.erase(Answers.begin());
    if (Answer != EAnswer::Wait) OnMenuDataReady(Answer == EAnswer::Succeed);
}

REFLECT(UProbeMenu) {}

/// A top bar that needs neither a layout nor a player.
class UBareTopBar : public UPersistentMenu {
    DECLARE_CLASS(UBareTopBar, UPersistentMenu)
public:
    // This and the overrides below go straight to UMenuBase and so skip what UPersistentMenu would
    // do at the same points.
    void InitMenu(EMenuType Type, UMenuCachedState* State) override { UMenuBase::InitMenu(Type, State); }
    void Discard() override { UMenuBase::Discard(); }

protected:
    void LoadMenuData() override { UMenuBase::LoadMenuData(); }
    void NativeConstruct() override { UMenuBase::NativeConstruct(); }
    void PostAddedToViewport() override { UMenuBase::PostAddedToViewport(); }
    void BeginBuildOn() override { UMenuBase::BeginBuildOn(); }
    void BeginBuildOff() override { UMenuBase::BeginBuildOff(); }
};

REFLECT(UBareTopBar) {}

MenuFrameworkTest::MenuFrameworkTest() {
    // The answers are static and would otherwise leak from one test into the next.
    UProbeMenu::Answers.clear();
    GEngine->MapFolders = {"/Test/UI/Maps"};
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    Menus = Game->m_MenuManager = NewObject<UMenuManager>(Game);
    Menus->MenuDataTablePath = "/Test/UI/MenuTable";
    Menus->Init(Game);
    Popups = Game->m_PopupManager = NewObject<UPopupManager>(Game);
    Popups->Init(Game);
    Menus->DefaultFirstMenu = EMT_MainMenu;
    Menus->EnterFrontend();
    Settle();
}

void MenuFrameworkTest::Open(EMenuType Type, UMenuCachedState* State) {
    Menus->TransitionToMenuWithState(Type, State, true);
    Settle();
}

::testing::AssertionResult MenuFrameworkTest::IsUsable(EMenuType Type) const {
    using ::testing::AssertionFailure;
    if (Menus->GetCurrentMenuType() != Type)
        return AssertionFailure() << "at " << EnumName(Menus->GetCurrentMenuType());
    if (!Current()->GetInputGates().empty())
        return AssertionFailure() << "gated: " << Join(Current()->GetInputGates(), ", ");
    if (!Current()->IsOnScreen() || Current()->GetOpacity() != 1) return AssertionFailure() << "not fully shown";
    for (const UWidget* Widget : UGameViewportClient::Get()->GetViewportWidgets()) {
        // The top bar is the one other widget allowed, since it stays up beside the menus.
        if (Widget != Current() && !Widget->IsA<UPersistentMenu>()) {
            return AssertionFailure() << Widget->GetName() << " is on screen too";
        }
    }
    return ::testing::AssertionSuccess();
}

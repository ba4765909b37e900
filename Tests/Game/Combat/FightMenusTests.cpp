#include "App/TalvornGameInstance.h"
#include "Combat/FightMenus.h"
#include "Support/Game/TestFight.h"
#include "UI/Framework/MenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Writes down what the fight asks of the menus, and has no results to show.
class FRecordingMenus : public IFightMenus {
public:
    std::vector<std::string> Asked;

    void OpenPauseMenu() override { Asked.emplace_back("OpenPauseMenu"); }
    bool ShowMatchResults(UMatchResultsMenuData*, FSimpleDelegate) override {
        Asked.emplace_back("ShowMatchResults");
        return false;
    }
    void TravelToFrontend(APlayerController*) override { Asked.emplace_back("TravelToFrontend"); }
};

TEST(FightMenus, APauseAndTheWayOutGoToTheMenusThatTheFightIsGiven) {
    FTestFight Fight;
    ACombatGameMode& Mode = Fight.Mode();
    FRecordingMenus Menus;
    Mode.ReplaceFightMenus(&Menus);

    Mode.OpenPauseMenu();
    Mode.OpenPauseMenu();
    EXPECT_EQ(Menus.Asked, std::vector<std::string>{"OpenPauseMenu"})
        << "a pause menu that is open is not opened again";
    Fight.Run(1);
    EXPECT_NE(UTalvornGameInstance::Get()->GetMenuMgr()->GetCurrentMenuType(), EMenuType::EMT_PauseMenu)
        << "the game's menus heard none of it";
    Mode.OnPauseMenuClosed();

    // A story fight has no results from the server, so the banner's end leads straight out.
    Mode.ShowMatchResultsPopup();
    EXPECT_EQ(Menus.Asked, (std::vector<std::string>{"OpenPauseMenu", "TravelToFrontend"}));
}

}  // namespace

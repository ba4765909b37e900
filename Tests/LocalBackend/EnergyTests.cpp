/*
 * Sets up each case's tuning in the game data and its stored energy in the profile, then checks in
 * a second call what the energy rules make of the two.
 */
#include "Rules/Energy.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Common/EnergyRechargeCases.h"

namespace {

class EnergyRecharge : public FBackendFixture, public testing::WithParamInterface<FEnergyRechargeCase> {};

}  // namespace

TEST_P(EnergyRecharge, FollowsTheGamesRules) {
    const FEnergyRechargeCase& Case = GetParam();
    Backend.EditData("GameData.Global", [&](FJsonValue& Global) {
        FJsonObject& Tuning = Global.EditObject().Find("EnergyManagerData")->EditObject();
        Tuning.Set("AccountChargeRate", Case.ChargeRate);
        Tuning.Set("MaxEnergyPerAccountLevel", FJsonArray(Case.MaxByLevel.begin(), Case.MaxByLevel.end()));
    });
    Arrange([&](FCall& Call) {
        Call.Profile()["accountLevel"] = Case.AccountLevel;
        // A case without a stored amount drops the whole record, so the rules have to answer with
        // no earlier amount or time.
        if (!Case.Stored) return Call.Profile()["energyData"].Remove();
        Call.Profile()["energyData"]["lastKnownAmount"] = *Case.Stored;
        // Dating the last change back gives the recharge its elapsed minutes without moving the
        // backend's clock.
        Call.Profile()["energyData"]["lastChangeTime"] = Call.Now - FTimespan::FromMinutes(Case.MinutesSinceChange);
    });

    Arrange([&](FCall& Call) {
        EXPECT_EQ(GetMaxEnergy(Call), Case.MaxEnergy);
        EXPECT_NEAR(GetEnergy(Call), Case.Energy, 1e-6);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyRecharge, testing::ValuesIn(EnergyRechargeCases),
                         [](const auto& Case) { return std::string(Case.param.Name); });

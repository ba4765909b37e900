// Buying back the player's energy with the day's next refill. The reply is the profile.

#include "Rules/Energy.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

SERVER_FUNCTION(refill_account_energy) {
    const auto Full = static_cast<double>(GetMaxEnergy(Call));
    Require(GetEnergy(Call) < Full, "Your energy is full.");
    FDocument Refills = TodaysRecord(Call)["numTimesEnergyRefilled"];
    const FJsonValue& Price =
        ElementAt(Call.Data("GameData.Global")["EnergyManagerData"]["RefillCosts"], Refills.Int());
    Require(!Price.IsNull(), "You cannot buy more energy today.");

    Spend(Call, Price["CurrencyType"].AsString(), Price["Amount"].AsInteger());
    Refills += 1;
    SetEnergy(Call, Full);
    return Call.ProfileRecord();
}

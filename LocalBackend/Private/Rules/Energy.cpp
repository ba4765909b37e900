#include "Rules/Energy.h"

#include "Rules/Player.h"

namespace {

/// For game data without a table.
constexpr int64 DefaultMaxEnergy = 10;

const FJsonValue& Tuning(FCall& Call) {
    return Call.Data("GameData.Global")["EnergyManagerData"];
}

}  // namespace

int64 GetMaxEnergy(FCall& Call) {
    const FJsonArray& ByLevel = Tuning(Call)["MaxEnergyPerAccountLevel"].AsArray();
    if (ByLevel.empty()) return DefaultMaxEnergy;
    return ByLevel[std::clamp<int64>(GetAccountLevel(Call), 0, std::ssize(ByLevel) - 1)].AsInteger();
}

double GetEnergy(FCall& Call) {
    const FDocument Record = Call.Profile()["energyData"];
    const double Stored = Record["lastKnownAmount"].Number();
    // A change stored after now (the clock was set back) gives nothing back until its time comes, and takes nothing.
    const double Hours = std::max((Call.Now - Record["lastChangeTime"].Date()).GetTotalHours(), 0.0);
    const double Room = std::max(static_cast<double>(GetMaxEnergy(Call)) - Stored, 0.0);
    return Stored + std::min(Hours * Tuning(Call)["AccountChargeRate"].AsNumber(), Room);
}

void SetEnergy(FCall& Call, double Amount) {
    Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", Amount}, {"lastChangeTime", Call.Now.ToIso8601()}};
}

#include "OnlineData/OnlineGameData.h"

REFLECT(UOnlineGameData) {}

void UOnlineGameData::Initialize() {
    NOT_BUILT_YET("UOnlineGameData");
}

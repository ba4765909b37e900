/*
 * Lists the reflected fields of a raid tactic's asset and menu entry.
 */
#include "Leagues/LeagueRaidTactics.h"

#include "UI/Texture.h"

REFLECT(UTacticDataAsset) {
    FIELDS(Title, Description, Img);
}

REFLECT(FLeagueRaidTacticUIData) {
    FIELDS(DataAssetRef, Name, Description, ActivationCharacterType, State, Level);
}

/*
 * Shows a character card on a tile, looking up the display name and the art by the card's name.
 * The maximum gear level helps to choose the texture, a missing legend gives none, and other data
 * shows the empty tile.
 */
#include "UI/Frontend/Components/FighterTile.h"

#include "GameCore/CharacterLibrary.h"
#include "GameCore/GearLibrary.h"
#include "GameCore/TalvornGameInstance.h"
#include "GameCore/UIAssetManager.h"
#include "Profile/Records/GearData.h"
#include "UI/Image.h"

void UFighterTile::SetData(UItemData* Data) {
    m_Card = Cast<UCharacterCardData>(Data);
    if (!m_Card) return ShowEmpty();

    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    const UUICharacterAssetLegend* Legend = Game.GetUIAssetMgr()->GetCharacterAssetLegend(m_Card->Name);
    const int32 MaxGearLevel = Game.m_GearLibrary->GetGearData().MaxGearLevel;
    ShowFighter(m_Card.Get(), Game.m_CharacterLibrary->GetCharacterDisplayName(m_Card->Name),
                Legend ? Legend->GetCardTexture(m_Card, MaxGearLevel) : nullptr);
}

REFLECT(UFighterTile) {
    FIELDS(m_Card);
    FUNCTIONS(SetData);
}

/*
 * Registers the perk asset's title, description and image with the reflection system.
 */
#include "Leagues/PerkDataAsset.h"

#include "UI/Texture.h"

REFLECT(UPerkDataAsset) {
    FIELDS(Title, Description, PerkImg);
}

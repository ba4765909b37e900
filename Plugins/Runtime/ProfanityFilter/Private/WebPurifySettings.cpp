/*
 * Lists the settings for reflection and fills them from their configuration section once
 * properties are initialised.
 */
#include "WebPurifySettings.h"

#include "Core/Config.h"
#include "Object/Reflection.h"

REFLECT(UWebPurifySettings) {
    FIELDS(APIURL, APIKey, ReplacementCharacters, TimeoutSecs);
}

void UWebPurifySettings::PostInitProperties() {
    FillFromJson(*this, GetConfigSection(ConfigFile, ConfigSection));
}

/*
 * Registers the fields of the sky, post-process and reflection types, and holds no behaviour.
 */
#include "World/Visual/Atmosphere.h"

REFLECT(FSkyBand) {
    FIELDS(Elevation, Color);
}

REFLECT(ASky) {
    FIELDS(Bands, Ambient, Rim);
}

REFLECT(FPostProcessSettings) {
    // Of the overrides, bloom intensity and focal distance have a value field beside them; the
    // other seven are switches alone.
    FIELDS(bOverride_BloomIntensity, bOverride_BloomThreshold, bOverride_BloomSizeScale, bOverride_BloomDirtMask,
           bOverride_BloomDirtMaskIntensity, bOverride_BloomDirtMaskTint, bOverride_DepthOfFieldFocalDistance,
           bOverride_DepthOfFieldFocalRegion, bOverride_DepthOfFieldScale, BloomIntensity, DepthOfFieldFocalDistance);
}

REFLECT(APostProcessVolume) {
    FIELDS(Settings, bEnabled);
}

REFLECT(FShowFlagSetting) {
    FIELDS(ShowFlagName, Enabled);
}

REFLECT(APlanarReflection) {
    FIELD(ShowFlagSettings);
}

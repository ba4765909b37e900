/*
 * Registers the curve asset's keys and its lookup function for reflection.
 */
#include "Animation/CurveFloat.h"

REFLECT(UCurveFloat) {
    FIELDS(Keys);
    FUNCTIONS(GetFloatValue);
}

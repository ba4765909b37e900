/*
 * Registers UValueBuff as abstract, with its percent switch callable through reflection.
 */
#include "Effects/Buffs/ValueBuff.h"

REFLECT(UValueBuff) {
    ABSTRACT();
    FUNCTIONS(SetIsPercentBased);
}

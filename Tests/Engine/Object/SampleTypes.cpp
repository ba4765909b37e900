/*
 * Lists by name which fields and functions of the sample types reflection exposes, leaving
 * Unreflected out.
 */
#include "SampleTypes.h"

REFLECT(FSampleStats) {
    FIELDS(Level, Speed, bBoss, Tag, Color, Since, Slots, Counts);
}

REFLECT(USampleNode) {
    CONFIG("Samples");
    FIELDS(Stats, Tint, Next, Children, Seen, OnPoked);
    FUNCTION(Add);
}

REFLECT(USampleLeaf) {}

REFLECT(USampleSave) {
    FIELD(Root);
}

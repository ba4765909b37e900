/*
 * Registers the data loader interface for reflection as an abstract type.
 */
#include "Profile/DataLoaderInterface.h"

REFLECT(UDataLoaderInterface) {
    ABSTRACT();
}

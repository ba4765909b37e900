/*
 * Registers OnFadeComplete of the loading fade widget for reflection.
 */
#include "UI/Framework/LoadingFadeWidget.h"

REFLECT(ULoadingFadeWidget) {
    FUNCTIONS(OnFadeComplete);
}

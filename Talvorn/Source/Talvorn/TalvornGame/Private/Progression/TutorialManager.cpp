#include "Progression/TutorialManager.h"

#include "Profile/PlayerProfile.h"

REFLECT(UTutorialManager) {}

void UTutorialManager::Initialize() {
    NOT_BUILT_YET("UTutorialManager");
}

void UTutorialManager::UnbindEvents() {
    NOT_BUILT_YET("UTutorialManager");
}

void UTutorialManager::RefreshFTUEProgress() {
    CurrentProgress = GetTypedOuter<UPlayerProfile>()->GetFTUEProgress();
}

#include "UI/Frontend/Popups/ServerErrorPopup.h"

#include "OrvexIntegration.h"

#include <utility>

void UServerErrorPopup::Discard() {
    Super::Discard();
    if (m_Request) UOrvexIntegration::Get().ReleaseHeldRequest(std::exchange(m_Request, nullptr));
}

REFLECT(UServerErrorPopup) {}

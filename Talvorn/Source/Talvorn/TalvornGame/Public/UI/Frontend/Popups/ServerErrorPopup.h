#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

#include <memory>

struct FOrvexRequestEntry;

/// Tells the player of a failed request, which the back-end plug-in holds until the player has chosen what to do.
class UServerErrorPopup : public UCommonPopup {
    DECLARE_CLASS(UServerErrorPopup, UCommonPopup)
public:
    void SetRequest(std::shared_ptr<FOrvexRequestEntry> Request) { m_Request = std::move(Request); }
    /// Lets the request fail, without the popup's action.
    void Discard() override;

private:
    std::shared_ptr<FOrvexRequestEntry> m_Request;
};

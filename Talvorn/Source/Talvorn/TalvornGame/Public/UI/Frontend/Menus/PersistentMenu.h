#pragma once

#include "UI/Framework/MenuBase.h"

/// The frontend's top bar, which stays while the other menus change beneath it.
class UPersistentMenu : public UMenuBase {
    DECLARE_CLASS(UPersistentMenu, UMenuBase)
public:
    /// The menu manager listens.
    TEvent<> OnBackButton;
};

#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UItemData;

/// The base of the widgets that show one item.
class UItemBase : public UComponentBase {
    DECLARE_CLASS(UItemBase, UComponentBase)
public:
    virtual void SetData(UItemData* Data) = 0;
    virtual UItemData* GetData() const = 0;
};

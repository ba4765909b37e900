#pragma once

#include "UI/Frontend/Components/DragAndDrop.h"
#include "UI/Frontend/Components/UISound.h"

class UButton;
class UItemData;

/// The base of the widgets that show one item. Data given to a widget that is not live is shown at its construction.
class UItemBase : public UDragItem {
    DECLARE_CLASS(UItemBase, UDragItem)
public:
    /// Silent without a callback, but the tutorial hears of it all the same.
    virtual void OnClick();
    virtual void SetData(UItemData* Data) = 0;
    virtual UItemData* GetData() const = 0;

    TDelegate<void(UItemBase*)> OnItemClickedCallback;
    TAssetPtr<USoundCue> OnClickSound{"/Game/Audio/SND_UI_InGame/sfx_ui_accept_Cue.sfx_ui_accept_Cue"};
    /// Where the layout has one, its click is OnClick.
    TObjectPtr<UButton> mBtn;

protected:
    void NativeConstruct() override;
    /// Shows the data, which is not null.
    virtual void FillOut() {}
    /// For SetData to call.
    void Refresh();
};

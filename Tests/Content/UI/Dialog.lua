return {
  Extends = "UProbeWidget",
  Tree = { Class = "UVerticalBox", Children = {
    { Class = "UTextBlock", Name = "mTitle", Text = "Untitled" },
    { Class = "UButton", Name = "RenameButton", Height = 50, OnClicked = "Rename" },
    {
      Class = "UProbeWidget",
      Name = "Frame",
      Tree = { Class = "UNamedSlot", Name = "Body" },
      SlotContents = { Body = { Class = "UTextBlock", Name = "Message", Text = "Hello" } },
    },
  } },
  Animations = {
    { Class = "UWidgetAnimation", Name = "mSlide", Tracks = {
      { Widget = "Message", Property = "X", Keys = { { Time = 0, Value = 0 }, { Time = 1, Value = 100 } } },
    } },
  },
  Functions = {
    Rename = function(self) self.mTitle:SetText(self.Message:GetText()) end,
  },
}

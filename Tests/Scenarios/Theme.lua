-- switches: -bare -map=Gallery
-- The theme's gallery, laid out with the real fonts, takes taps and typing.
NewObject(game, { Class = "/Game/UI/Gallery" }):AddToViewport(1)
screenshot("theme")

tap("UCheckBox")
assert(not widget("UCheckBox"):IsChecked(), "the tap clears the check box")
tap("UEditableTextBox")
type_text("Amarael")
assert(widget("UEditableTextBox"):GetText() == "Amarael", "the edit box has the keyboard")

return require("UI.Gear.Parts").RosterEntry(true)

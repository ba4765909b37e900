return { Q_Art_GAME = { Class = "UMap" }, Q_Audio_GAME = { Class = "UMap" } }

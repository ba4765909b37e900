return { Frontend = { Class = "UMap" }, Arena = { Class = "UMap" } }

-- The store's offers that a player is sold once only, whatever run of the offer they meet: an offer's stock otherwise
-- comes back with each of its runs. The game data has no field for it, so the back end keeps it here.

return { "StarterOffer" }

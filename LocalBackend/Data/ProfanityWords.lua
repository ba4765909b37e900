-- The words that the profanity stand-in masks, whole and in any case. Mild ones do for trying it out.
return { "darn", "dang", "heck", "drat", "crud", "frick", "blimey", "bloody" }

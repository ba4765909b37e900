-- What the menus say about each character. The legends of characters, skills and gear are made from this.
-- Skills are { title, glyph, description } for the three specials, the passive and the super move.
-- Gear names the pieces for the head, torso, legs, arms and equipment slots.

return {
  {
    Key = "Amarael_A", Variant = "Dawnwarden", Class = "Might",
    Summary = "The last sentinel of the eastern gate. She walks straight in and lets her gauntlets do the talking.",
    Skills = {
      { "Daybreak Cross", "Fist", "A lunging straight punch that lands like the first light." },
      { "Gatecrasher", "Burst", "She lowers her shoulder and drives through the guard." },
      { "Rising Sun", "Flame", "An uppercut with all her weight behind it." },
      { "Unbroken Watch", "Shield", "Years on the wall have hardened her." },
      { "High Noon", "StarGlyph", "A storm of blows that leaves no shadow to hide in." },
    },
    Gear = { "Crested Helm", "Warden's Plate", "Gate Greaves", "Dawn Gauntlets", "Sun Medal" },
  },
  {
    Key = "Pirouel_A", Variant = "Ribbon Dancer", Class = "Agility",
    Summary = "A festival dancer who found that every step she knew was also a kick.",
    Skills = {
      { "Whirling Step", "Refresh", "A spinning kick that is over before it is seen." },
      { "Ribbon Lash", "Sword", "Her ribbons crack like whips." },
      { "Grand Leap", "Agility", "She takes to the air and comes down heel first." },
      { "Light Feet", "FastForward", "She is always half a beat ahead." },
      { "Curtain Call", "StarGlyph", "The whole routine, at full speed, on one opponent." },
    },
    Gear = { "Half Mask", "Festival Sash", "Dancing Shoes", "Silk Ribbons", "Ankle Bell" },
  },
  {
    Key = "Tarnex_A", Variant = "Arc Engineer", Class = "Tech",
    Summary = "He built the rig to mend storm pylons. It turned out to be good for breaking things as well.",
    Skills = {
      { "Piston Jab", "Fist", "The rig fires his fist forward on a steel rod." },
      { "Arc Bolt", "Bolt", "He empties a coil at the opponent." },
      { "Overload", "Burst", "Every safety catch comes off at once." },
      { "Spare Cells", "Tech", "He never leaves the workshop without a full charge." },
      { "Grid Failure", "StarGlyph", "A whole town's power, for one second, in one place." },
    },
    Gear = { "Lens Visor", "Coil Harness", "Grounding Boots", "Piston Gloves", "Multimeter" },
  },
  {
    Key = "Solenne_A", Variant = "Tidecaller", Class = "Magic",
    Summary = "She keeps the tide tables of a drowned city, and the sea still keeps to them.",
    Skills = {
      { "Undertow", "Drop", "An open palm with the pull of deep water behind it." },
      { "Moon Pearl", "Target", "She sends out an orb of cold light." },
      { "Spring Tide", "Magic", "A wave rises where there is no sea." },
      { "Ebb and Flow", "Heart", "What the tide takes, it brings back." },
      { "The Deep Returns", "StarGlyph", "For a moment the arena lies forty fathoms down." },
    },
    Gear = { "Deep Hood", "Tide Robe", "Foam Slippers", "Silver Bangles", "Moon Shell" },
  },
  {
    Key = "Morvath_A", Variant = "Starborn", Class = "Ultrakin",
    Summary = "He fell from the night sky in a shell of crystal, and has been looking for the way back ever since.",
    Skills = {
      { "Comet Sweep", "Sword", "One wide blow that trails light." },
      { "Starlance", "Bolt", "A beam from between his horns." },
      { "Gravity Well", "Ultrakin", "The ground forgets which way is down." },
      { "Far Light", "Spark", "A distant sun still lends him its strength." },
      { "Starfall", "StarGlyph", "He shows the opponent how he arrived." },
    },
    Gear = { "Crystal Crown", "Nebula Mantle", "Orbit Greaves", "Comet Bracers", "Star Splinter" },
  },
  {
    Key = "Drummok_A", Variant = "Quarryman", Class = "Might",
    Summary = "He has never needed a hammer. He is slow to start and impossible to stop.",
    Skills = {
      { "Stonesplitter", "Fist", "Both fists, from above." },
      { "Rockslide", "Burst", "He leans forward and keeps going." },
      { "Fault Line", "ShieldBroken", "A stamp that cracks the floor." },
      { "Granite Hide", "Shield", "Most blows only dust him off." },
      { "Bring Down the Mountain", "StarGlyph", "A year's quarrying in three blows." },
    },
    Gear = { "Jaw Guard", "Moss Apron", "Quarry Boots", "Granite Knuckles", "Plumb Line" },
  },
  {
    Key = "BanditThug_A", Variant = "Cutpurse", Class = "None",
    Summary = "Quick hands and no manners.",
    Skills = {
      { "Cheap Shot", "Fist", "A jab while you are looking the other way." },
      { "Pocket Sand", "Spark", "It works more often than it should." },
      { "Mugging", "Sword", "A flurry of elbows and knees." },
      { "Street Sense", "Target", "He knows where it hurts." },
      { "Daylight Robbery", "Skull", "Everything he has, all at once." },
    },
  },
  {
    Key = "BruteThug_A", Variant = "Bruiser", Class = "None",
    Summary = "Paid by the punch.",
    Skills = {
      { "Haymaker", "Fist", "You can see it coming from a long way off." },
      { "Headbutt", "SlotHead", "This is what the bucket is for." },
      { "Bar Fight", "Burst", "He swings until something falls over." },
      { "Thick Skull", "Shield", "It takes a while for the news to reach him." },
      { "Closing Time", "Skull", "Everybody out." },
    },
  },
}

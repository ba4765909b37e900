-- Recipes for sound cues. Audio/Index.lua names the ones that the game uses.
local Tables = require "Art.Tables"

local Sounds = {}

local function tone(wave, pitch, endPitch, length, volume, start, attack)
  return { Wave = wave, Pitch = pitch, EndPitch = endPitch, Length = length, Volume = volume, Start = start, Attack = attack }
end

local function cue(class, tones, fields)
  return Tables.Merge({ Class = "USoundCue", SoundClass = "/Game/Audio/" .. class, Tones = tones }, fields)
end

-- The pitch of a note, counted in semitones from the A below middle C.
local function note(semitones) return 220 * 2 ^ (semitones / 12) end

-- A thump with a slap on top. Heavier blows are lower and longer; `slap` is how bright they are.
function Sounds.Hit(weight, slap)
  return cue("Effects", {
    tone("Sine", 210 / weight, 42, 0.14 * weight, 0.9),
    tone("Noise", slap, 300, 0.09 * weight, 0.7),
    tone("Square", 150 / weight, 60, 0.05, 0.3),
  })
end

function Sounds.Block(weight)
  return cue("Effects", {
    tone("Triangle", 620 / weight, 380 / weight, 0.08 * weight, 0.45),
    tone("Noise", 1500, 500, 0.05, 0.5),
    tone("Sine", 150, 80, 0.09, 0.5),
  })
end

function Sounds.Whoosh(length, pitch)
  return cue("Effects", { tone("Noise", pitch * 0.5, pitch * 1.6, length, 0.38, 0, length * 0.45) })
end

function Sounds.Blast(length)
  return cue("Effects", { tone("Noise", 2600, 90, length, 0.9), tone("Sine", 110, 28, length * 0.8, 1), tone("Saw", 80, 35, length * 0.5, 0.3) })
end

-- Two voices slightly apart, sliding: a bolt, a charge or a beam.
function Sounds.Energy(from, to, length, attack)
  return cue("Effects", {
    tone("Saw", from, to, length, 0.2, 0, attack), tone("Sine", from * 1.51, to * 1.49, length, 0.25, 0, attack),
    tone("Noise", from * 3, to * 3, length, 0.15, 0, attack),
  })
end

function Sounds.Grunt(pitch, length)
  return cue("Voices", {
    tone("Saw", pitch * 1.15, pitch * 0.8, length, 0.2, 0, 0.02), tone("Sine", pitch * 3.4, pitch * 2.4, length, 0.12, 0, 0.02),
    tone("Noise", 900, 500, length * 0.8, 0.14, 0, 0.02),
  })
end

-- Notes one after another, each ringing on.
function Sounds.Chime(notes, step, ring, volume)
  local tones = {}
  for index, semitones in ipairs(notes) do
    Tables.Append(tones, tone("Triangle", note(semitones), 0, ring, volume or 0.3, (index - 1) * step),
      tone("Sine", note(semitones + 12), 0, ring * 0.6, (volume or 0.3) * 0.4, (index - 1) * step))
  end
  return cue("Effects", tones)
end

-- A loop of one bar for each chord. song: Tempo, Chords, Figure (which of the chord's notes each eighth plays), bDrums.
function Sounds.Music(song)
  local eighth, tones = 30 / song.Tempo, {}
  for bar, chord in ipairs(song.Chords) do
    local barStart = (bar - 1) * 8 * eighth
    for _, semitones in ipairs(chord) do
      Tables.Append(tones, tone("Triangle", note(semitones), 0, 11 * eighth, 0.09, barStart, 2 * eighth))
    end
    for step = 1, 8 do
      local start, pick = barStart + (step - 1) * eighth, song.Figure[(step - 1 + (bar - 1) * 8) % #song.Figure + 1]
      if pick > 0 then
        local semitones = chord[(pick - 1) % 3 + 1] + 12 + (pick - 1) // 3 * 12
        Tables.Append(tones, tone(song.bDrums and "Square" or "Sine", note(semitones), 0, 2.5 * eighth, song.bDrums and 0.06 or 0.12, start))
      end
      if song.bDrums then
        Tables.Append(tones, tone("Saw", note(chord[1] - 24 + (step == 7 and 12 or 0)), 0, eighth * 1.2, 0.2, start),
          tone("Noise", 9000, 7000, 0.04, 0.05, start),
          (step == 1 or step == 4 or step == 6) and tone("Sine", 130, 40, 0.2, 0.6, start),
          (step == 3 or step == 7) and tone("Noise", 3200, 1200, 0.15, 0.26, start))
      elseif step == 1 then
        Tables.Append(tones, tone("Sine", note(chord[1] - 12), 0, 10 * eighth, 0.22, start, 0.05))
      end
    end
  end
  return cue("Music", tones, { LoopLength = #song.Chords * 8 * eighth, Volume = 0.55 })
end

return Sounds

#pragma once
// The synthesized instruments of the two songs. Tonal ones are additive
// samples whose partials make whole cycles over the loop, so the loop joins
// without a click; drums are one-shot samples.
#include "audio/xm_module.h"

// Tonal instruments: a melody lead, a second voice, a bass and a pad.
XmInstrument FluteLead();    // soft breathy lead with a gentle vibrato
XmInstrument PulseLead();    // bright square-ish lead for the game
XmInstrument ElectricKeys(); // bell-like keys that die away
XmInstrument Pluck();        // short plucked saw for fast arpeggios
XmInstrument RoundBass();    // soft sine-like bass
XmInstrument SawBass();      // punchy bass with a filter snap
XmInstrument WarmPad();      // slow detuned saws, dark
XmInstrument StringPad();    // brighter detuned saws

// Drums; each plays at its own pitch on C-4 (MIDI 60).
constexpr int kDrumNote = 60;
XmInstrument Kick();
XmInstrument Snare();
XmInstrument ClosedHat();
XmInstrument OpenHat();
XmInstrument Crash();

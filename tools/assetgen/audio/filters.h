#pragma once
// The few filters the synthesized sounds need. Each keeps its own state and
// takes one sample at a time, so a cutoff may move while a sound plays.

// First-order low-pass.
class Lowpass {
 public:
  Lowpass(double cutoffHz, double rate) { SetCutoff(cutoffHz, rate); }
  void SetCutoff(double cutoffHz, double rate);
  float Process(float in);

 private:
  float coeff_ = 0.0f;
  float state_ = 0.0f;
};

// First-order high-pass.
class Highpass {
 public:
  Highpass(double cutoffHz, double rate) { SetCutoff(cutoffHz, rate); }
  void SetCutoff(double cutoffHz, double rate);
  float Process(float in);

 private:
  float coeff_ = 0.0f;
  float lastIn_ = 0.0f;
  float lastOut_ = 0.0f;
};

// Resonant band-pass (a biquad with constant 0 dB peak gain); used for vowel
// formants and for shaping noise.
class Bandpass {
 public:
  Bandpass(double centreHz, double q, double rate) { Set(centreHz, q, rate); }
  void Set(double centreHz, double q, double rate);
  float Process(float in);

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

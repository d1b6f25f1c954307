// The skin's colour maths. Colours are laid out as Windows keeps them (0x00BBGGRR), so that
// they pass to and from the system unchanged. Freestanding: the skin library has no C runtime.
#pragma once

#include <stdint.h>

namespace skin {

using Colour = uint32_t;

constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour colour) {
  return colour & 0xFF;
}
constexpr int GreenOf(Colour colour) {
  return (colour >> 8) & 0xFF;
}
constexpr int BlueOf(Colour colour) {
  return (colour >> 16) & 0xFF;
}

constexpr int Clamp(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}

// The colour with its hue turned by `hue` degrees (any number, taken modulo 360) and its
// saturation and brightness scaled by (100 + x) percent, x limited to -100 ... 100.
constexpr Colour AdjustColour(Colour colour, int hue, int saturation, int brightness) {
  // The round trip through whole-number HSV may move a channel by one.
  if (hue == 0 && saturation == 0 && brightness == 0) return colour;
  hue %= 360;
  saturation = Clamp(saturation, -100, 100);
  brightness = Clamp(brightness, -100, 100);
  const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
  const int max = r > g ? (r > b ? r : b) : (g > b ? g : b);
  const int min = r < g ? (r < b ? r : b) : (g < b ? g : b);
  const int delta = max - min;
  int h = 0;  // degrees, -60 ... 300
  if (delta != 0) {
    if (max == r) {
      h = 60 * (g - b) / delta;
    } else if (max == g) {
      h = 120 + 60 * (b - r) / delta;
    } else {
      h = 240 + 60 * (r - g) / delta;
    }
  }
  int s = max == 0 ? 0 : 255 * delta / max;
  int v = max;
  h = ((h + hue) % 360 + 360) % 360;
  s = Clamp(s * (100 + saturation) / 100, 0, 255);
  v = Clamp(v * (100 + brightness) / 100, 0, 255);
  const int chroma = v * s / 255;
  const int low = v - chroma;
  const int sector = h / 60, within = h % 60;
  const int rising = low + chroma * within / 60, falling = low + chroma * (60 - within) / 60;
  switch (sector) {
    case 0:
      return MakeColour(v, rising, low);
    case 1:
      return MakeColour(falling, v, low);
    case 2:
      return MakeColour(low, v, rising);
    case 3:
      return MakeColour(low, falling, v);
    case 4:
      return MakeColour(rising, low, v);
    default:
      return MakeColour(v, low, falling);
  }
}

}  // namespace skin

// The skin's colour maths: hue turns at the edges of the circle, saturation and brightness at
// their limits, black, white and grey, and adjustments far outside the usual range.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "skin/colour.h"

namespace {

using skin::AdjustColour;
using skin::Colour;
using skin::MakeColour;

// One table row: a starting colour, a hue turn in degrees, saturation and brightness changes as
// percentages (-100 to 100 in ordinary use), and the colour AdjustColour must return.
struct AdjustCase {
  const char* name;
  Colour colour;
  int hue, saturation, brightness;
  Colour expected;
};

// GoogleTest calls PrintTo for a parameter in failure output, so a failure names the case instead
// of dumping its bytes.
void PrintTo(const AdjustCase& c, std::ostream* out) {
  *out << c.name;
}

// Pure red has hue 0, so a turn of 120, 180 or 240 degrees gives a primary or secondary colour
// exactly.
const Colour kRed = MakeColour(255, 0, 0);
// A red whose hue lies just below 0: 348 degrees.
const Colour kRose = MakeColour(255, 0, 51);
// Black, white and grey have no hue, so turning them can change nothing.
const Colour kBlack = MakeColour(0, 0, 0);
const Colour kWhite = MakeColour(255, 255, 255);
const Colour kGrey = MakeColour(128, 128, 128);

class SkinColourTest : public testing::TestWithParam<AdjustCase> {};

TEST_P(SkinColourTest, Adjust) {
  const AdjustCase& c = GetParam();
  const Colour got = AdjustColour(c.colour, c.hue, c.saturation, c.brightness);
  // The colours are printed in hexadecimal.
  EXPECT_EQ(got, c.expected) << std::hex << "got 0x" << got << ", expected 0x" << c.expected;
}

// The lambda names each test after its case, so names must be unique and consist of letters,
// digits and underscores. For the extreme hues, INT_MIN reduces to 232 degrees, so rose at 348
// goes to 220, and green is 255 × 20/60 = 85. INT_MAX reduces to 127, so rose goes to 115, and red
// is 255 × 5/60 = 21.25, which rounds down to 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinColourTest,
    testing::Values(
        AdjustCase{"NothingToDoKeepsTheColour", MakeColour(13, 200, 77), 0, 0, 0,
                   MakeColour(13, 200, 77)},
        AdjustCase{"RedTurnedAThirdIsGreen", kRed, 120, 0, 0, MakeColour(0, 255, 0)},
        AdjustCase{"RedTurnedBackAThirdIsBlue", kRed, -120, 0, 0, MakeColour(0, 0, 255)},
        AdjustCase{"RedTurnedHalfIsCyan", kRed, 180, 0, 0, MakeColour(0, 255, 255)},
        AdjustCase{"RedTurnedBackHalfIsCyan", kRed, -180, 0, 0, MakeColour(0, 255, 255)},
        AdjustCase{"RedTurnedFullCircleIsRed", kRed, 360, 0, 0, kRed},
        AdjustCase{"RedTurnedBackFullCircleIsRed", kRed, -360, 0, 0, kRed},
        AdjustCase{"RedTurnedOneDegree", kRed, 1, 0, 0, MakeColour(255, 4, 0)},
        AdjustCase{"RedTurned359Degrees", kRed, 359, 0, 0, MakeColour(255, 0, 4)},
        AdjustCase{"RedTurnedBackOneDegree", kRed, -1, 0, 0, MakeColour(255, 0, 4)},
        AdjustCase{"RoseBelowZeroTurnedOntoZero", kRose, 12, 0, 0, kRed},
        AdjustCase{"RoseTurnedFullCircleIsRose", kRose, 360, 0, 0, kRose},
        AdjustCase{"RoseTurnedBackFurther", kRose, -12, 0, 0, MakeColour(255, 0, 102)},
        AdjustCase{"BlackStaysBlack", kBlack, 90, 100, 100, kBlack},
        AdjustCase{"WhiteTurnedStaysWhite", kWhite, 90, 0, 0, kWhite},
        AdjustCase{"WhiteSaturatedStaysWhite", kWhite, 0, 100, 0, kWhite},
        AdjustCase{"WhiteAtNoBrightnessIsBlack", kWhite, 0, 0, -100, kBlack},
        AdjustCase{"WhiteAtHalfBrightnessIsGrey", kWhite, 0, 0, -50, MakeColour(127, 127, 127)},
        AdjustCase{"GreyTurnedStaysGrey", kGrey, 200, 0, 0, kGrey},
        AdjustCase{"GreyAtFullBrightnessIsWhite", kGrey, 0, 0, 100, kWhite},
        AdjustCase{"RedWithoutSaturationIsWhite", kRed, 0, -100, 0, kWhite},
        AdjustCase{"FullSaturationStaysAtTheLimit", kRed, 0, 100, 0, kRed},
        AdjustCase{"PaleRedSaturated", MakeColour(200, 100, 100), 0, 100, 0, MakeColour(200, 1, 1)},
        AdjustCase{"OrangeBrightened", MakeColour(100, 50, 0), 0, 0, 100, MakeColour(200, 100, 0)},
        // Far outside the range the library is called with: whole turns drop out, the
        // percentages stop at their limits, and nothing overflows.
        AdjustCase{"HueTurnsBeyondACircle", kRed, 720 + 120, 0, 0, MakeColour(0, 255, 0)},
        AdjustCase{"HueAtTheLowestInt", kRose, INT_MIN, 0, 0, MakeColour(0, 85, 255)},
        AdjustCase{"HueAtTheHighestInt", kRose, INT_MAX, 0, 0, MakeColour(21, 255, 0)},
        AdjustCase{"SaturationBeyondItsLimit", MakeColour(200, 100, 100), 0, INT_MAX, 0,
                   MakeColour(200, 1, 1)},
        AdjustCase{"BrightnessBelowItsLimit", kWhite, 0, 0, INT_MIN, kBlack}),
    [](const testing::TestParamInfo<AdjustCase>& info) { return std::string(info.param.name); });

}  // namespace

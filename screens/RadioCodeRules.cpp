/*
 * Holds the data of the eleven-button pickers and the small conversions between values and
 * buttons. A picker's value is the button's position, not the figure printed beside it; the codes
 * arrays supply that figure. The course picker has scattered control ids, so DsControlId and
 * DsIndexOfControl map them both ways and must be changed as a pair. CourseName and CourseBearing
 * share the course codes 1 to 8.
 */
#include "screens/RadioCodeRules.h"

#include "resources/MessageIds.h"

// The codes run downwards here: position 0 is "//", position 1 is "99" and position 10 is "90".
// The buttons are controls 10002 to 10012, with OK at 10013, and the offset 16 puts the English
// captions straight after the block.
const RadioCodeScreen kVisibilityScreen{148,
                                        10000,
                                        16,
                                        msg::VisibilityTitleJapanese,
                                        msg::VisibilityTitleEnglish,
                                        "Capter11-12",
                                        {"//", "99", "98", "97", "96", "95", "94", "93", "92", "91", "90"}};
// Also in falling order, so position 1 stands for "9" and position 10 for "0"; the position must
// not be written out as the code.
const RadioCodeScreen kCloudHeightScreen{150,
                                         10500,
                                         16,
                                         msg::CloudHeightTitleJapanese,
                                         msg::CloudHeightTitleEnglish,
                                         "Capter11-20",
                                         {"/", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}};
// Position and figure agree from 0 to 9, and "/" is position 10.
const RadioCodeScreen kCloudCoverScreen{151,
                                        10050,
                                        16,
                                        msg::TotalCloudCoverTitleJapanese,
                                        msg::TotalCloudCoverTitleEnglish,
                                        "Capter11-15",
                                        {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/"}};
const RadioCodeScreen kLowestCloudScreen{154,
                                         10100,
                                         16,
                                         msg::LowestCloudAmountTitleJapanese,
                                         msg::LowestCloudAmountTitleEnglish,
                                         "Capter11-16",
                                         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/"}};
const RadioCodeScreen kIceEdgeScreen{140,
                                     11700,
                                     16,
                                     msg::IceEdgeBearingTitleJapanese,
                                     msg::IceEdgeBearingTitleEnglish,
                                     "Capter11-24",
                                     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/"}};
// The zi captions run 3000-3015 (Japanese) and 3016-3031 (English).
const RadioCodeScreen kIceSituationScreen{191,
                                          3000,
                                          16,
                                          msg::IceSituationTitleJapanese,
                                          msg::IceSituationTitleEnglish,
                                          "Capter11-25",
                                          {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/"}};

int CheckedRadio(int index) {
    // Without the upper limit, position 11 would give firstControl + 13, which is the OK button.
    return index >= 0 && index < kRadioCodeCount ? index : -1;
}

int ValueOfRadio(int position) {
    // Value and position are the same number, so the range test serves both directions.
    return CheckedRadio(position);
}

int LowestCloudFrameCaption(bool noLowClouds) {
    return noLowClouds ? kMiddleCloudAmountCaption : kLowestCloudCaption;
}

int DsControlId(int dsIndex) {
    using S = ShipMovementScreen;
    if (dsIndex == 0) return S::kHoveTo;
    // The courses lie in a row outside the main block: value 3 gives 6040 + 3 - 1 = 6042. Values 9
    // and 10 return to 6002 and 6003.
    if (dsIndex >= 1 && dsIndex <= 8) return S::kFirstCourse + dsIndex - 1;
    if (dsIndex == 9) return S::kDsUnknown;
    if (dsIndex == 10) return S::kDsNotObserved;
    return 0;
}

int DsIndexOfControl(int id) {
    using S = ShipMovementScreen;
    if (id == S::kHoveTo) return 0;
    if (id >= S::kFirstCourse && id < S::kFirstCourse + 8) return id - S::kFirstCourse + 1;
    if (id == S::kDsUnknown) return 9;
    if (id == S::kDsNotObserved) return 10;
    // The answer for a foreign control is -1 because 0 already means hove to.
    return -1;
}

const char* CourseName(int code) {
    // The order follows the codes clockwise from NE, so the index is code - 1 and north comes
    // last.
    static const char* const names[] = {"NE", "E", "SE", "S", "SW", "W", "NW", "N"};
    return code >= 1 && code <= 8 ? names[code - 1] : "";
}

int CourseBearing(int code) {
    // Code 3 gives 135 degrees, south-east. North is 360, which leaves 0 for a code without a
    // course.
    return code >= 1 && code <= 8 ? 45 * code : 0;
}

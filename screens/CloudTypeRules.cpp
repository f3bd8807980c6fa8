/*
 * Holds the fixed data of the three cloud type pickers and the arithmetic that turns it into
 * control ids, picture names and codes. A caller gets the record of its layer from
 * CloudTypeScreenOf and passes it to the id functions, which all count from firstCaption. The last
 * functions translate between the code text and the choice on the screen.
 */
#include "screens/CloudTypeRules.h"

#include "resources/MessageIds.h"

namespace {
// Each caption block is fourteen controls long, the English texts right after it.
constexpr int kBlock = 14;
// The picture buttons and pictures have no caption entry; they take ids
// clear of the block and of its English texts.
constexpr int kButtonBase = 30;
// Figures run to 9, so buttons end at offset 39 and pictures start at 41; a smaller base would
// make the two ranges overlap.
constexpr int kPictureBase = 40;

const CloudTypeScreen kLow{
    149, 10400, kBlock, msg::LowCloudTitleJapanese, msg::LowCloudTitleEnglish, "Capter11-19", "CL"};
const CloudTypeScreen kMiddle{
    152, 10300, kBlock, msg::MiddleCloudTitleJapanese, msg::MiddleCloudTitleEnglish, "Capter11-18", "CM"};
const CloudTypeScreen kHigh{
    146, 10600, kBlock, msg::HighCloudTitleJapanese, msg::HighCloudTitleEnglish, "Capter11-17", "CH"};
}  // namespace

const CloudTypeScreen& CloudTypeScreenOf(CloudLayer layer) {
    switch (layer) {
        case CloudLayer::Low:
            return kLow;
        case CloudLayer::Middle:
            return kMiddle;
        case CloudLayer::High:
            break;
    }
    return kHigh;
}

int CloudTypeNoneId(const CloudTypeScreen& s) {
    return s.firstCaption;
}
int CloudTypeUnknownId(const CloudTypeScreen& s) {
    return s.firstCaption + 1;
}
int CloudTypeOkId(const CloudTypeScreen& s) {
    return s.firstCaption + 2;
}
int CloudTypeCancelId(const CloudTypeScreen& s) {
    return s.firstCaption + 3;
}
int CloudTypeHelpId(const CloudTypeScreen& s) {
    return s.firstCaption + 4;
}
int CloudTypeDescriptionId(const CloudTypeScreen& s, int figure) {
    // Figure 1 follows Help directly: for the low clouds 10400 + 4 + 1 = 10405, and figure 9 gives
    // 10413, the last caption of the block. Figure 0 would give the Help button.
    return s.firstCaption + 4 + figure;
}
int CloudTypeButtonId(const CloudTypeScreen& s, int figure) {
    return s.firstCaption + kButtonBase + figure;
}
int CloudTypePictureId(const CloudTypeScreen& s, int figure) {
    return s.firstCaption + kPictureBase + figure;
}
int CloudTypeLastCaption(const CloudTypeScreen& s) {
    return s.firstCaption + kBlock - 1;
}

int CloudTypeChoiceFor(const CloudTypeValues& values) {
    if (values.code.empty()) return kCloudTypeNoChoice;
    const char c = values.code[0];
    if (c == '/') return kCloudTypeUnknown;
    if (c >= '0' && c <= '9') return c - '0';
    return kCloudTypeNoChoice;
}

CloudTypeValues CloudTypeValuesFor(int choice) {
    CloudTypeValues v;
    // Unknown is 10 and has no figure of its own, so it needs its own case; CloudTypeChoiceFor
    // turns each code made here back into the same choice.
    if (choice == kCloudTypeUnknown)
        v.code = "/";
    else if (choice >= 0 && choice <= 9)
        v.code = std::string(1, char('0' + choice));
    return v;
}

std::string CloudPictureAlias(CloudLayer layer, int figure) {
    return std::string(CloudTypeScreenOf(layer).prefix) + std::to_string(figure);
}

#include "screens/IceConcentrationRules.h"

std::vector<int> IceConcentrationCodes(const IceConcentrationChoice& choice) {
    if (choice.edge == 0) return {0, 1, -1};
    if (choice.edge == 1 && choice.uniformity == 0) return {2, 3, 4, 5};
    if (choice.edge == 1 && choice.uniformity == 1) return {6, 7, 8, 9};
    return {};
}

int IceConcentrationLineText(int ci, bool japanese) {
    // "/" follows the ten figures, so -1 becomes row 10: 33054 in Japanese, 33074 in English.
    const int row = ci < 0 ? 10 : ci;
    return (japanese ? 33044 : 33064) + row;
}

IceConcentrationChoice IceConcentrationFromValue(const IceConcentrationValues& values) {
    const int ci = values.ci;
    if (ci == -1) return {0, -1, 2};
    if (ci == 0 || ci == 1) return {0, -1, ci};
    if (ci >= 2 && ci <= 5) return {1, 0, ci - 2};
    if (ci >= 6 && ci <= 9) return {1, 1, ci - 6};
    return {};
}

IceConcentrationChoice IceConcentrationAfterRadio(IceConcentrationChoice choice) {
    if (choice.edge == 1 && choice.uniformity < 0) choice.uniformity = 0;
    choice.line = IceConcentrationCodes(choice).empty() ? -1 : 0;
    return choice;
}

IceConcentrationValues IceConcentrationToValue(const IceConcentrationChoice& choice) {
    const std::vector<int> codes = IceConcentrationCodes(choice);
    if (codes.empty()) return {};
    // A line outside the list falls back to the first, keeping the index valid.
    const int line = choice.line >= 0 && choice.line < static_cast<int>(codes.size()) ? choice.line : 0;
    return {codes[line]};
}

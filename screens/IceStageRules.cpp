/*
 * Limits the ice stage positions and finds their texts.
 */
#include "screens/IceStageRules.h"

IceStageValues IceStageOpened(const IceStageValues& values) {
    IceStageValues out = values;
    if (out.si < 0 || out.si > 10) out.si = -1;
    if (out.bi < 0 || out.bi > 10) out.bi = -1;
    return out;
}

int IceStageSiText(int position, bool japanese) {
    // Eleven entries per list: Japanese Si ends at 33032, just before bi at 33033.
    return (japanese ? 33022 : 33075) + position;
}

int IceStageBiText(int position, bool japanese) {
    return (japanese ? 33033 : 33086) + position;
}

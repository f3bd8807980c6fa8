/*
 * Prepares what the ice accretion picker shows: the opening value cut to its ranges, and the
 * thickness list.
 */
#include "screens/IceAccretionRules.h"

IceAccretionValues IceAccretionOpened(const IceAccretionValues& values) {
    IceAccretionValues out = values;
    if (out.isIndex < 0 || out.isIndex > 4) out.isIndex = -1;
    if (out.rsIndex < 0 || out.rsIndex > 4) out.rsIndex = -1;
    if (out.esEs.size() > 4) out.esEs.resize(4);
    return out;
}

std::vector<std::string> IceThicknessEntries() {
    std::vector<std::string> entries;
    // Tens and units are written separately, so 7 gives "07" and each entry's position equals its
    // thickness.
    for (int n = 0; n <= 99; ++n)
        entries.push_back(std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
    return entries;
}

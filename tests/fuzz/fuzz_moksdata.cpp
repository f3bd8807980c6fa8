// Fuzzes the MOKSDATA.DAT decoder and encoder: any bytes decode to switches of
// 0 or 1 (or are refused for their length), and what is written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ObservationItemsFile.h"

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ObservationItems items;
    check(DecodeObservationItems(input, items) == (size == kObservationItemsFileSize));
    if (size < kObservationItemsFileSize) return 0;

    check(DecodeObservationItems(input.substr(0, kObservationItemsFileSize), items));
    for (int s : items.switches) check(s == 0 || s == 1);
    const std::string bytes = EncodeObservationItems(items);
    check(bytes.size() == kObservationItemsFileSize);
    check(bytes.find_first_not_of("01") == std::string::npos);
    ObservationItems again;
    check(DecodeObservationItems(bytes, again) && again == items);
    // A file of figures only is written back as it was.
    if (input.substr(0, kObservationItemsFileSize).find_first_not_of("01") == std::string_view::npos)
        check(bytes == input.substr(0, kObservationItemsFileSize));

    // Switches out of their choices are still written as figures.
    for (std::size_t i = 0; i < ObservationItems::Count && i + kObservationItemsFileSize < size; ++i)
        items.switches[i] = static_cast<signed char>(input[kObservationItemsFileSize + i]);
    const std::string written = EncodeObservationItems(items);
    check(written.size() == kObservationItemsFileSize &&
          written.find_first_not_of("01") == std::string::npos);
    return 0;
}

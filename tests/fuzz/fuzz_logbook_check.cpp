// Fuzzes the reading and checking of a logbook file: any bytes are cut into
// lines, every line is either a record or reported as none, and every record
// gets a flag 1-9 (or the flag it arrived with in the unused Q26) in every Q
// indicator. The checks only read the file, so nothing here may crash or loop.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/LogbookCheck.h"

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const LogbookCheckResult result = CheckLogbook(file, {2026});
    check(result.complete);
    check(result.records + result.notRecords == result.lines);
    check(result.passed <= result.records && result.rejected <= result.records);
    std::size_t notRecords = 0;
    for (const LogbookFinding& f : result.findings) {
        check(f.line >= 1 && f.line <= result.lines);
        check(f.record <= result.records);
        if (f.outcome == CheckOutcome::NotARecord) {
            ++notRecords;
            check(f.record == 0);
            continue;
        }
        check(f.record >= 1);
        for (std::size_t j = 0; j < 2; ++j) check(f.q[j] == 0 || (f.flag[j] >= 2 && f.flag[j] <= 9));
    }
    check(notRecords == result.notRecords);

    // Each line again on its own: the flags of every record are figures.
    LogbookChecker checker({2026});
    LogbookCheckResult again;
    ForEachLogbookLine(file, [&](std::size_t, std::string_view line) {
        RecordFlags flags;
        flags.flags.fill('x');
        checker.CheckLine(line, again, &flags);
        ImmtRecord r;
        if (r.Read(line) != ImmtLineShape::Record) return;
        for (int q = 1; q <= immt::kLastQ; ++q) {
            const char c = flags.flags[static_cast<std::size_t>(q)];
            check(q == 26 ? c == line[155] : (c >= '1' && c <= '9'));
        }
    });
    check(again.records == result.records && again.findings.size() == result.findings.size());
    return 0;
}

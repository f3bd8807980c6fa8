// The report of three hours earlier comes from a file the officer may have
// brought on a diskette: arbitrary bytes through the file reader and the
// parser. Neither may read past its input, and what the parser hands the form
// keeps its shape: five-figure groups without "/", a pressure like "1012.3".
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ReportFiles.h"
#include "core/PreviousReport.h"

namespace {

void CheckShape(const PreviousReport& previous) {
    for (const std::string* group : {&previous.Group99LaLaLa, &previous.GroupQcLoLoLoLo})
        if (!(group->empty() || group->size() == 5) || group->find('/') != std::string::npos) std::abort();
    const std::string& p = previous.PressureHpa;
    if (p.empty()) return;
    if (p.size() != 6 || (p[0] != '0' && p[0] != '1') || p[4] != '.') std::abort();
    for (std::size_t i : {1u, 2u, 3u, 5u})
        if (p[i] < '0' || p[i] > '9') std::abort();
}

const std::string& ReportPath() {
    static const std::string path = [] {
        const char* root = std::getenv("ZERUDI_ROOT");
        std::string folder = root && *root ? root : "/tmp";
        if (folder.back() != '/') folder += '/';
        return folder + "fuzz_previous_report." + std::to_string(::getpid()) + ".tlx";
    }();
    static const bool removedAtExit = std::atexit([] { ::unlink(ReportPath().c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckShape(ParsePreviousReport(bytes));

    // Through the file, as LoadPreviousReport reads it: the first line, at most
    // 1023 characters, its line feed kept.
    const std::string& path = ReportPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return 0;  // a full disk is not the parser's concern
    }
    SystemObservationFiles files;
    const std::string line = ReadReportFile(files, path);
    if (line.size() > 1023 || bytes.substr(0, line.size()) != line) std::abort();
    const std::size_t feed = line.find('\n');
    if (feed != std::string::npos && feed + 1 != line.size()) std::abort();
    if (feed == std::string::npos && line.size() < 1023 && line.size() != bytes.size()) std::abort();
    CheckShape(ParsePreviousReport(line));
    return 0;
}

#pragma once
// A data root on disk for the program itself (a separate process): the test
// ship fully set up -- settings, report and logbook folders, fixed data and
// observation items -- so that start-up runs every step and opens the form
// without asking.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/FixedDataFile.h"
#include "tests/support/TestShip.h"

inline void WriteShipDataRoot(const std::string& root) {
    namespace fs = std::filesystem;
    fs::remove_all(root);
    fs::create_directories(root + "/zerudi/file");
    fs::create_directories(root + "/reports");
    fs::create_directories(root + "/log");
    std::ofstream(root + "/zerudi/zerudi.ini")
        << "[ZERUDI]\nLANG=ENG\nTLX=" << root << "/reports/\nLOG=" << root << "/log/\n";
    std::ofstream(root + "/zerudi/file/MOKSDATA.DAT") << "000000000011";
    WriteFixedDataFile(root + "/zerudi/file/FIXDATA.DAT", testship::FixedData(), DateTime{2013, 11, 28});
}

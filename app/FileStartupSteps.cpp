#include "app/FileStartupSteps.h"

#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"

bool FileStartupSteps::SelectFolder(FolderKind, const std::string&, std::string&) {
    return false;
}

bool FileStartupSteps::FixedDataScreen(const std::string& path, FixedShipData& values) {
    return FixedDataScreenAcceptsUnseen(true, ReadFixedDataFile(path, m_clock.utcNow(), values));
}

bool FileStartupSteps::ObservationItemsScreen(const std::string& path, bool, ObservationItems& values) {
    return ObservationItemsScreenAcceptsUnseen(true, ReadObservationItemsFile(path, values));
}

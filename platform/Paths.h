#pragma once
// Where the program keeps its data and where it was started from. Every folder
// text ends in "/" so that folder + file name is a path.
#include <string>

class IPaths {
  public:
    virtual ~IPaths() = default;
    // The folder that holds "zerudi/": $ZERUDI_ROOT, else $XDG_DATA_HOME, else ~/.local/share.
    virtual std::string dataRoot() const = 0;
    // The folder of the program's own read-only data: the template zerudi.ini,
    // SeaMap/ and help/. Beside the executable in the build folder; from an
    // installed copy (/usr/bin/zerudi) its ../share/zerudi/.
    virtual std::string programFolder() const = 0;
    // The folder the program was started in.
    virtual std::string currentFolder() const = 0;
};

class SystemPaths final : public IPaths {
  public:
    std::string dataRoot() const override;
    std::string programFolder() const override;
    std::string currentFolder() const override;
};

// Where the program's data lies for an executable in exeFolder (ending in
// "/"): that folder when it holds the template zerudi.ini, else
// exeFolder/../share/zerudi/ when it exists, else exeFolder.
std::string ProgramDataFolder(const std::string& exeFolder);

// "dir" with exactly one "/" at its end (an empty text stays empty).
std::string WithTrailingSlash(std::string dir);

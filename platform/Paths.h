#pragma once
// Where the program keeps its data and where it was started from. Every folder
// text ends in "/" so that folder + file name is a path.
#include <string>

class IPaths {
  public:
    virtual ~IPaths() = default;
    // The folder that holds "zerudi/": $ZERUDI_ROOT, else $XDG_DATA_HOME, else ~/.local/share.
    virtual std::string dataRoot() const = 0;
    // The folder of the running executable: the template zerudi.ini, SeaMap/ and help/ lie there.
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

// "dir" with exactly one "/" at its end (an empty text stays empty).
std::string WithTrailingSlash(std::string dir);

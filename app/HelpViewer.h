#pragma once
// The help viewer: opens a compiled help file (CHM), optionally at a topic
// named after "::/" ("/opt/zerudi/help/Zerudi_E.CHM::/Capter11-2_E.htm").
#include <string>

class IHelpViewer {
  public:
    virtual ~IHelpViewer() = default;
    // True when a help window was opened; a missing file or topic opens nothing.
    virtual bool Display(const std::string& fileAndTopic) = 0;
};

#pragma once
// A help viewer that records every file and topic asked for and answers as
// the test says (a window opened, or not).
#include <string>
#include <vector>

#include "app/HelpViewer.h"

struct RecordingHelp : IHelpViewer {
    std::vector<std::string> opened;
    bool opens = true;
    bool Display(const std::string& fileAndTopic) override {
        opened.push_back(fileAndTopic);
        return opens;
    }
};

#include "files/FindFile.h"

#include <filesystem>
#include <system_error>

#include "app/CDeruridaApp.h"
#include "resources/MessageIds.h"

namespace fs = std::filesystem;

namespace {
constexpr int kListingBrokeOff = msg::FolderListingIncomplete;
}

bool CFindFile::SetFilePath(const std::string& folder, const std::string& text) {
    m_names.clear();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return false;
    for (const fs::directory_iterator end; it != end;) {
        std::error_code statusError;
        // A link that cannot be followed is listed as a file: it is not a folder.
        if (!it->is_directory(statusError)) {
            std::string name = it->path().filename().string();
            if (name.find(text) != std::string::npos) m_names.push_back(std::move(name));
        }
        it.increment(ec);
        if (ec) {
            if (m_app) m_app->ShowErrorBox("", kListingBrokeOff);
            return false;
        }
    }
    return true;
}

std::vector<std::string> CFindFile::List(const std::string& folder, const std::string& text,
                                         CDeruridaApp* app) {
    CFindFile finder(app);
    finder.SetFilePath(folder, text);
    return finder.Names();
}

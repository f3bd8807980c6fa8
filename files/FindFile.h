#pragma once
// The names of the files of one folder that contain a given text, for the
// print, correction and copy screens (".tlx" for the weather reports).
#include <string>
#include <vector>

class CDeruridaApp;

class CFindFile {
  public:
    // app shows the error box when the listing breaks off; may be null.
    explicit CFindFile(CDeruridaApp* app = nullptr) : m_app(app) {}

    // Lists the entries of folder (not its sub-folders) that are not folders
    // and whose names contain text, letter case exact, in the order the folder
    // gives them. A folder that cannot be entered gives an empty list; an error
    // part way keeps the names found so far and shows error msg::FolderListingIncomplete. False when
    // the listing did not reach the end of the folder.
    bool SetFilePath(const std::string& folder, const std::string& text);
    const std::vector<std::string>& Names() const { return m_names; }

    // The names at once.
    static std::vector<std::string> List(const std::string& folder, const std::string& text,
                                         CDeruridaApp* app);

  private:
    CDeruridaApp* m_app;
    std::vector<std::string> m_names;
};

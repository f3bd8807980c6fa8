#include "files/FolderPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string TreeItemPath(const std::vector<std::string>& textsFromRoot) {
    std::string path;
    for (const std::string& text : textsFromRoot) {
        path += text;
        if (text.empty() || text.back() != '/') path += '/';
    }
    return path;
}

std::string FolderWithSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + '/';
}

int DriveIndexOfPath(const std::vector<Drive>& drives, const std::string& path) {
    const std::string p = FolderWithSlash(path);
    int best = -1;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& root = drives[i].root;
        if (root.empty() || p.rfind(root, 0) != 0) continue;
        if (best < 0 || root.size() > drives[static_cast<std::size_t>(best)].root.size())
            best = static_cast<int>(i);
    }
    return best;
}

std::vector<std::string> ComponentsBelow(const std::string& root, const std::string& path) {
    std::vector<std::string> names;
    if (path.rfind(root, 0) != 0) return names;
    std::size_t start = root.size();
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::vector<std::string> SubFolders(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (it->is_directory(statusError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
// The absolute, normalised form of a path that may not exist (yet), without
// a trailing "/" so that "x/" and "x" compare equal.
std::string normalised(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(path), ec);
    if (ec) p = fs::absolute(fs::path(path), ec).lexically_normal();
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}
}  // namespace

bool SameFolder(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a == b;
    std::error_code ec;
    const bool same = fs::equivalent(fs::path(a), fs::path(b), ec);
    if (!ec) return same;
    return normalised(a) == normalised(b);
}

bool IsUsableFolderName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    if (name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

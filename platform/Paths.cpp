#include "platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string WithTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

std::string SystemPaths::dataRoot() const {
    if (const char* root = std::getenv("ZERUDI_ROOT"); root && *root) return WithTrailingSlash(root);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return WithTrailingSlash(xdg);
    const char* home = std::getenv("HOME");
    return WithTrailingSlash(std::string(home && *home ? home : ".") + "/.local/share");
}

std::string ProgramDataFolder(const std::string& exeFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (exeFolder.empty() || fs::exists(fs::path(exeFolder) / "zerudi.ini", ec)) return exeFolder;
    const fs::path shared = (fs::path(exeFolder) / ".." / "share" / "zerudi").lexically_normal();
    if (fs::is_directory(shared, ec)) return WithTrailingSlash(shared.string());
    return exeFolder;
}

std::string SystemPaths::programFolder() const {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return currentFolder();
    return ProgramDataFolder(WithTrailingSlash(exe.parent_path().string()));
}

std::string SystemPaths::currentFolder() const {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("./") : WithTrailingSlash(cwd.string());
}

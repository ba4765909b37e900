/*
 * Holds the content, config and user folders in one table, filled with defaults on first use. The
 * getters return references into that table, and the setters replace its entries.
 */
#include "Core/Paths.h"

#include <cstdlib>

namespace {

std::filesystem::path UserDataHome() {
    // A relative XDG_DATA_HOME is invalid, and to be ignored.
    if (const char* DataHome = std::getenv("XDG_DATA_HOME"); DataHome && DataHome[0] == '/') return DataHome;
    const char* Home = std::getenv("HOME");
    // Without HOME the result is relative to the working directory: "./.local/share".
    return std::filesystem::path(Home ? Home : ".") / ".local/share";
}

struct FFolders {
    std::filesystem::path Content = FPaths::ProjectDir() / "Talvorn/Content";
    std::filesystem::path Config = FPaths::ProjectDir() / "Talvorn/Config";
    std::filesystem::path User = UserDataHome() / "talvorn";
};

FFolders& Folders() {
    static FFolders Instance;
    return Instance;
}

}  // namespace

std::filesystem::path FPaths::ProjectDir() {
    return TALVORN_ROOT;
}

const std::filesystem::path& FPaths::ContentDir() {
    return Folders().Content;
}

const std::filesystem::path& FPaths::ConfigDir() {
    return Folders().Config;
}

const std::filesystem::path& FPaths::UserDir() {
    return Folders().User;
}

// A reference taken earlier from `ContentDir` is to this same object, so it shows the new path
// too.
void FPaths::SetContentDir(std::filesystem::path Dir) {
    Folders().Content = std::move(Dir);
}

void FPaths::SetConfigDir(std::filesystem::path Dir) {
    Folders().Config = std::move(Dir);
}

void FPaths::SetUserDir(std::filesystem::path Dir) {
    Folders().User = std::move(Dir);
}

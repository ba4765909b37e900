#pragma once

#include <filesystem>

/// Where things are. The launcher and tests may move the folders, before anything is read from them.
class FPaths {
public:
    /// The root of the tree that the program was built from.
    static std::filesystem::path ProjectDir();
    /// What "/Game/" stands for.
    static const std::filesystem::path& ContentDir();
    static const std::filesystem::path& ConfigDir();
    /// Saves, stored values and the log. By default "talvorn" under the user's data folder; it may not exist yet.
    static const std::filesystem::path& UserDir();

    static void SetContentDir(std::filesystem::path Dir);
    static void SetConfigDir(std::filesystem::path Dir);
    static void SetUserDir(std::filesystem::path Dir);
};

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

/// A new, empty folder in the system's temporary folder, removed with all that is in it when this goes.
class FTemporaryDirectory {
public:
    /// Its name begins with that, and ends with six characters that no other such folder has.
    explicit FTemporaryDirectory(std::string_view Name = "talvorn") {
        std::string Pattern = std::filesystem::temp_directory_path() / (std::string(Name) + "-XXXXXX");
        if (!::mkdtemp(Pattern.data())) throw std::runtime_error("Cannot make " + Pattern);
        m_Path = Pattern;
    }
    FTemporaryDirectory(const FTemporaryDirectory&) = delete;
    FTemporaryDirectory& operator=(const FTemporaryDirectory&) = delete;
    ~FTemporaryDirectory() {
        std::error_code Ignored;
        std::filesystem::remove_all(m_Path, Ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

    /// Makes or replaces a file, and the folders on the way to it.
    void Write(const std::filesystem::path& Relative, std::string_view Bytes) const {
        std::filesystem::create_directories((m_Path / Relative).parent_path());
        std::ofstream(m_Path / Relative, std::ios::binary) << Bytes;
    }

private:
    std::filesystem::path m_Path;
};

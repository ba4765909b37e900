#pragma once

#include "Core/Paths.h"
#include "Support/Common/TemporaryDirectory.h"

/// While it lives, saves and stored values go to a new, empty folder.
class FTemporaryUserDir : public FTemporaryDirectory {
public:
    FTemporaryUserDir() { FPaths::SetUserDir(Path()); }
    ~FTemporaryUserDir() { FPaths::SetUserDir(m_Previous); }

private:
    std::filesystem::path m_Previous = FPaths::UserDir();
};

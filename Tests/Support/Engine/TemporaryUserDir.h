#pragma once

#include "Core/Paths.h"
#include "Core/SaveSlots.h"
#include "Core/TemporaryDirectory.h"

/// While it lives, saves and stored values go to a new, empty folder.
class FTemporaryUserDir : public FTemporaryDirectory {
public:
    FTemporaryUserDir() { FPaths::SetUserDir(Path()); }
    ~FTemporaryUserDir() {
        // Nothing may still be writing into the folder as it goes.
        FinishSavingSlots();
        FPaths::SetUserDir(m_Previous);
    }

private:
    std::filesystem::path m_Previous = FPaths::UserDir();
};

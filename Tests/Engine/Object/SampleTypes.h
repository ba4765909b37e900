/*
 * Declares small reflected types that the tests fill from content files, extend in script and
 * inspect.
 */
#pragma once

#include "Object/Object.h"
#include "Object/SaveGame.h"

/* Blue follows the explicit 5 and so is 6, Mask is 16, and Favourite equals Green, so the value 5
   has two names. */
DECLARE_ENUM(ESampleColor, Red, Green = 5, Blue, Mask = 1 << 4, Favourite = Green);

struct FSampleStats {
    DECLARE_STRUCT(FSampleStats)
    int32 Level = 1;
    float Speed = 0;
    bool bBoss = false;
    FName Tag;
    ESampleColor Color = ESampleColor::Red;
    FDateTime Since;
    std::array<int32, 3> Slots{7, 8, 9};
    std::map<ESampleColor, int32> Counts;
};

class USampleNode : public UObject {
    DECLARE_CLASS(USampleNode, UObject)
public:
    /* Counts the object's own level in: at level 10, Add(1, 2) gives 13. */
    int32 Add(int32 A, int32 B) const { return A + B + Stats.Level; }
    SCRIPT_EVENT(Measure, int32(const FSampleStats& Given, USampleNode* Other));
    SCRIPT_EVENT_WITH_DEFAULT(GetTitle, FString());
    FString GetTitleDefault() const { return "native"; }

    FSampleStats Stats;
    FLinearColor Tint;
    TObjectPtr<USampleNode> Next;
    std::vector<TObjectPtr<USampleNode>> Children;
    TWeakObjectPtr<USampleNode> Seen;
    TScriptEvent<int32> OnPoked;
    /* Absent from the REFLECT list, unlike the other data members. */
    TObjectPtr<USampleNode> Unreflected;
};

class USampleLeaf : public USampleNode {
    DECLARE_CLASS(USampleLeaf, USampleNode)
};

class USampleSave : public USaveGame {
    DECLARE_CLASS(USampleSave, USaveGame)
public:
    TObjectPtr<USampleNode> Root;
};

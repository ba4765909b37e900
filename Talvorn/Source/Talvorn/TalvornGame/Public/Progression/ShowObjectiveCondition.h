#pragma once

#include "Object/Object.h"

/// Decides whether an objective is listed.
class UShowObjectiveCondition : public UObject {
    DECLARE_CLASS(UShowObjectiveCondition, UObject)
public:
    virtual bool ShouldShow() const { return false; }
};

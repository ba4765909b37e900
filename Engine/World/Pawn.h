#pragma once

#include "World/Actor.h"

class AController;

/// An actor that a controller can possess.
class APawn : public AActor {
    DECLARE_CLASS(APawn, AActor)
public:
    AController* GetController() const;
    virtual bool IsPlayerControlled() const;

private:
    friend class AController;

    TWeakObjectPtr<AController> m_Controller;
};

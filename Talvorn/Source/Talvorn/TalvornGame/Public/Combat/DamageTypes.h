#pragma once

#include "Object/Object.h"

// Kinds of damage and of healing. They are never instantiated: an event names a class, and its flags are read from
// that class's default object.

class UDamageTypeCombat : public UObject {
    DECLARE_CLASS(UDamageTypeCombat, UObject)
public:
    /// Hurts even a victim who is in a throw or a special.
    bool BypassesScratch = false;
    bool BypassesBlock = false;
    bool BypassesDefense = false;
    bool CanNotKO = false;
    /// Counts neither for the combo counters nor for the blocked-hit statistics.
    bool DoesNotGeneratePower = false;
    /// Is neither critical nor lethal.
    bool CanNotCrit = false;
    bool CanNotReflect = false;

protected:
    /// Sets all seven flags, for damage that is a side effect of something else.
    void MakeIndirect();
};

class UDamageTypeMelee : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeMelee, UDamageTypeCombat)
};

class UDamageTypeProjectile : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeProjectile, UDamageTypeCombat)
};

class UDamageTypeBeam : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeBeam, UDamageTypeCombat)
};

class UDamageTypeSuperMove : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeSuperMove, UDamageTypeCombat)
};

class UDamageTypeHazard : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeHazard, UDamageTypeCombat)
};

class UDamageTypeHazardDOT : public UDamageTypeHazard {
    DECLARE_CLASS(UDamageTypeHazardDOT, UDamageTypeHazard)
public:
    UDamageTypeHazardDOT();
};

class UDamageTypeDOT : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeDOT, UDamageTypeCombat)
public:
    UDamageTypeDOT();
};

/// Damage that spills over to the victim's teammates.
class UDamageTypeHitAll : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeHitAll, UDamageTypeCombat)
public:
    UDamageTypeHitAll();
};

class UDamageTypeCertainDeath : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeCertainDeath, UDamageTypeCombat)
public:
    UDamageTypeCertainDeath();
};

class UDamageTypeDamageAura : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeDamageAura, UDamageTypeCombat)
public:
    UDamageTypeDamageAura() { MakeIndirect(); }
};

class UDamageTypeDamageShield : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeDamageShield, UDamageTypeCombat)
public:
    UDamageTypeDamageShield() { MakeIndirect(); }
};

class UDamageTypeReflect : public UDamageTypeCombat {
    DECLARE_CLASS(UDamageTypeReflect, UDamageTypeCombat)
public:
    UDamageTypeReflect() { MakeIndirect(); }
};

class UHealType : public UObject {
    DECLARE_CLASS(UHealType, UObject)
public:
    /// Heals its stated amount, whoever the healer is.
    bool UnAdjustable = false;
};

class UHealTypeCombatEffectHeal : public UHealType {
    DECLARE_CLASS(UHealTypeCombatEffectHeal, UHealType)
};

class UHealTypeCombatEffectHOT : public UHealType {
    DECLARE_CLASS(UHealTypeCombatEffectHOT, UHealType)
};

class UHealTypeDamageDoneToHealth : public UHealType {
    DECLARE_CLASS(UHealTypeDamageDoneToHealth, UHealType)
public:
    UHealTypeDamageDoneToHealth() { UnAdjustable = true; }
};

class UHealTypeDamageTakenToHealth : public UHealType {
    DECLARE_CLASS(UHealTypeDamageTakenToHealth, UHealType)
public:
    UHealTypeDamageTakenToHealth() { UnAdjustable = true; }
};

class UHealTypeHazard : public UHealType {
    DECLARE_CLASS(UHealTypeHazard, UHealType)
};

class UHealTypeRegen : public UHealType {
    DECLARE_CLASS(UHealTypeRegen, UHealType)
};

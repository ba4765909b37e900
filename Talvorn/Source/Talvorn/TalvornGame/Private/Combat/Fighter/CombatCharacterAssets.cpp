// A fighter loads only the assets of its own visual variant, in groups that arrive in any order.

#include "Animation/AnimInstance.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatAttack.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Containers.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatProjectile.h"
#include "Object/StreamableManager.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"
#include "World/Visual/SkeletalMesh.h"

namespace {

/// One stance's slot for an attack, with the class that content names for it.
struct FAttackSlot {
    // The index into the per-stance blueprint table, and later into Attacks. The two must count
    // the stances in the same way.
    size_t Stance;
    ECombatAttackType Type;
    // The reference below is untyped, so the class that the table promised is kept here and
    // checked by LoadAttacks once the blueprint is loaded.
    const UClass* RequiredClass;
    FStringAssetReference Blueprint;
};

std::vector<FAttackSlot> ListAttackSlots(const ACombatCharacter& Fighter) {
    std::vector<FAttackSlot> Slots;
    // The class T is deduced from the table that is passed, so each call below gets the right
    // required class without naming it. Empty entries are left out: a table with blueprints for
    // stances 0 and 2 gives two slots, which keep the indices 0 and 2.
    const auto Add = [&]<class T>(ECombatAttackType Type,
                                  const ACombatCharacter::TPerStance<TAssetSubclassOf<T>>& All) {
        for (size_t Stance = 0; Stance < All.size(); ++Stance) {
            if (!All[Stance].IsNull()) Slots.push_back({Stance, Type, T::StaticClass(), All[Stance]});
        }
    };
    Add(ECombatAttackType::NormalAttack, Fighter.ComboAttackBlueprints);
    Add(ECombatAttackType::LowAttack, Fighter.LowAttackBlueprints);
    Add(ECombatAttackType::JumpAttack, Fighter.JumpAttackBlueprints);
    // The tables and the attack types do not share their names. This table fills
    // DashForwardAttack, and DashBackBlueprints fills ProjDashBackAttack.
    Add(ECombatAttackType::DashForwardAttack, Fighter.ProjDashAttackBlueprints);
    Add(ECombatAttackType::TagAttack, Fighter.TagAttackBlueprints);
    Add(ECombatAttackType::ProjDashBackAttack, Fighter.DashBackBlueprints);
    Add(ECombatAttackType::SpecialAttack1, Fighter.Special1AttackBlueprints);
    Add(ECombatAttackType::SpecialAttack2, Fighter.Special2AttackBlueprints);
    Add(ECombatAttackType::SpecialAttack3, Fighter.Special3AttackBlueprints);
    return Slots;
}

template <class FTable>
void AppendEntries(std::vector<FResourceDefinition*>& Resources, FTable& Table) {
    // The pointers lead into the fighter's own tables, so that loading can write the assets there.
    // The tables must not move or change size while a load is under way.
    for (FResourceDefinition& Entry : Table) Resources.push_back(&Entry);
}

std::vector<FResourceDefinition*> ListAnimations(ACombatCharacter& Fighter) {
    std::vector<FResourceDefinition*> Resources;
    AppendEntries(Resources, Fighter.HitReactAnims.Reactions);
    AppendEntries(Resources, Fighter.HitReactAnims.BlockReactions);
    AppendEntries(Resources, Fighter.HitReactAnims.GetUps);
    AppendEntries(Resources, Fighter.MiscAnims.MiscAnims);
    return Resources;
}

std::vector<FResourceDefinition*> ListGrunts(ACombatCharacter& Fighter) {
    std::vector<FResourceDefinition*> Resources;
    AppendEntries(Resources, Fighter.CharacterGruntTable);
    return Resources;
}

/// The fighter's own traits, then its looks'.
std::vector<FTraitParticleDefinition> ListTraits(const ACombatCharacter& Fighter) {
    // LoadTraits and OnAssetsLoaded both build this list and match its entries by index. The
    // order, and the trait definitions themselves, must stay the same between the two.
    std::vector<FTraitParticleDefinition> Traits = Fighter.TraitParticleDefs;
    if (Fighter.VisualTemplate)
        std::ranges::copy(Fighter.VisualTemplate->TraitParticleDefs, std::back_inserter(Traits));
    return Traits;
}

}  // namespace

void ACombatCharacter::PostSpawnInitialization() {
    if (!VisualTemplate) LogError("The fighter {} has no visual template.", GetName());

    // The marks are cleared before the first request, because a group with nothing to load sets
    // its mark at once, inside the call.
    m_LoadedGroups.reset();
    LoadBody();
    LoadResources(EAssetGroup::Anims, ListAnimations(*this));
    SpawnProps();
    LoadProjectileTemplates();
    LoadTraits();
    LoadAttacks();
    LoadResources(EAssetGroup::Grunts, ListGrunts(*this));
    Super::PostSpawnInitialization();
}

void ACombatCharacter::LoadAssetGroup(EAssetGroup Group, std::vector<FStringAssetReference> References,
                                      std::function<void()> Apply) {
    const auto Finish = [this, Group, Apply = std::move(Apply)] {
        // The assets are put in place before the group is marked, so whoever sees the mark can
        // rely on them. Each group checks for completion after its own mark, because any of them
        // may be the last.
        Apply();
        m_LoadedGroups.set(EnumIndex(Group));
        CheckAssetsLoaded();
    };
    std::erase_if(References, [](const FStringAssetReference& Reference) { return Reference.IsNull(); });
    // A group without references still has to be marked, or the fighter would wait for it forever.
    // It finishes here, before this method returns, so Apply must not count on later steps of
    // PostSpawnInitialization.
    if (References.empty()) return Finish();
    FStreamableManager::RequestAsyncLoad(std::move(References), {this, Finish});
}

void ACombatCharacter::LoadResources(EAssetGroup Group, const std::vector<FResourceDefinition*>& Resources) {
    std::vector<FStringAssetReference> References;
    for (const FResourceDefinition* Resource : Resources) References.push_back(Resource->AssetReference);
    LoadAssetGroup(Group, std::move(References), [Resources] {
        for (FResourceDefinition* Resource : Resources) {
            // The group has been requested by now, so this picks up an asset that is already
            // loaded. An entry without a reference keeps the asset it had.
            if (!Resource->AssetReference.IsNull()) Resource->Asset = Resource->AssetReference.LoadSynchronous();
        }
    });
}

void ACombatCharacter::LoadBody() {
    // A fighter without a template takes its looks from the class defaults, so loading goes on
    // after the error that was logged.
    const UCharacterVisualTemplate& Look = VisualTemplate ? *VisualTemplate : *GetDefault<UCharacterVisualTemplate>();

    const TAssetPtr<USkeletalMesh> Body = Look.SkeletalMesh.Get(VisualVariant);
    LoadAssetGroup(EAssetGroup::Mesh, {Body}, [this, Body] {
        // The mesh comes first, since the material cache and the props both depend on it. The
        // props attached here are those that have been spawned by the time the mesh arrives.
        GetMesh()->SetSkeletalMesh(Body.LoadSynchronous());
        CacheDefaultMaterials();
        for (ACharacterPropAnimated* Prop : AnimatedCharacterProps) {
            if (Prop) AttachAnimatedProp(*Prop);
        }
    });

    const TAssetPtr<UMaterialInterface> Skin = Look.GetSkinMaterial(VisualVariant);
    LoadAssetGroup(EAssetGroup::Material, {Skin}, [this, Skin] { LoadedSkelMeshMaterial = Skin.LoadSynchronous(); });
    LoadAssetGroup(EAssetGroup::AnimBlueprint, {AnimBluePrint},
                   [this] { LoadedAnimBluePrint = AnimBluePrint.LoadSynchronous(); });
}

void ACombatCharacter::LoadProjectileTemplates() {
    const std::vector<TAssetPtr<UCombatProjectileTemplate>> Templates =
        ProjectileTemplates.Get(VisualVariant).Templates;
    LoadAssetGroup(EAssetGroup::Projectiles, {Templates.begin(), Templates.end()}, [this, Templates] {
        for (const TAssetPtr<UCombatProjectileTemplate>& Reference : Templates) {
            UCombatProjectileTemplate* Template = Reference.LoadSynchronous();
            // Several entries may name the same template, and each is kept once, in the order of
            // first use: A, B, A becomes A, B.
            if (Template && !HasElement(LoadedProjectileTemplates, Template)) {
                LoadedProjectileTemplates.push_back(Template);
            }
        }
    });
}

void ACombatCharacter::LoadTraits() {
    std::vector<FStringAssetReference> Systems;
    for (const FTraitParticleDefinition& Trait : ListTraits(*this))
        Systems.push_back(Trait.PartSystem.Get(VisualVariant));
    // The request gets a copy of the list, from which the empty references are removed, while the
    // callback keeps the full one. If the second of three traits has no system for this variant,
    // two assets are loaded but three entries are pushed, and the third system still stands at the
    // third trait's index.
    LoadAssetGroup(EAssetGroup::Traits, Systems, [this, Systems] {
        for (const TAssetPtr<UParticleSystem> System : Systems)
            TraitParticleSystems.push_back(System.LoadSynchronous());
    });
}

void ACombatCharacter::LoadAttacks() {
    const std::vector<FAttackSlot> Slots = ListAttackSlots(*this);
    std::vector<FStringAssetReference> Blueprints;
    for (const FAttackSlot& Slot : Slots) Blueprints.push_back(Slot.Blueprint);

    LoadAssetGroup(EAssetGroup::Attacks, std::move(Blueprints), [this, Slots] {
        for (const FAttackSlot& Slot : Slots) {
            const UClass* Class = Slot.Blueprint.LoadClass();
            // A blueprint of the wrong class is logged and its slot left unfilled. The other slots
            // are still handled, so one bad entry costs the fighter one attack.
            if (Class && Class->IsChildOf(Slot.RequiredClass)) {
                AddAttack(Slot.Stance, Slot.Type, NewObject<UCombatAttackBase>(this, Class));
            } else {
                LogError("{} is no {} of {}.", Slot.Blueprint.ToString(), EnumName(Slot.Type), GetName());
            }
        }
    });
}

void ACombatCharacter::AddAttack(size_t Stance, ECombatAttackType Type, UCombatAttackBase* AttackObject) {
    if (!AttackObject) return;

    Attacks[Stance][Type] = AttackObject;
    AttackObject->RegisterComponent();
    // The fight starts in the frame that asks for the assets, so the attacks usually arrive after it.
    if (m_bInitializedForCombat) AttackObject->InitializeForCombat();
}

void ACombatCharacter::InitializeAttacks() {
    using enum ECombatAttackType;
    for (const auto& StanceAttacks : Attacks) {
        for (ECombatAttackType Type : {NormalAttack, LowAttack, JumpAttack, DashForwardAttack, TagAttack,
                                       ProjDashBackAttack, SpecialAttack1, SpecialAttack2, SpecialAttack3}) {
            // A stance need not have every attack, and before the attack group has arrived there
            // may be none at all.
            if (UCombatAttackBase* AttackObject = StanceAttacks.Get(Type)) AttackObject->InitializeForCombat();
        }
    }
}

void ACombatCharacter::OnAssetsLoaded() {
    Super::OnAssetsLoaded();
    GetMesh()->SetAnimInstanceClass(LoadedAnimBluePrint);
    // Mirroring may have been asked for before the animation class was set, so it is sent again
    // now, to the props as well.
    if (AnimationsMirroed) SetAnimationsMirrored(true);

    if (LoadedSkelMeshMaterial) {
        SetMaterialOnAllSlots(LoadedSkelMeshMaterial);
        // The defaults cached with the mesh were the mesh's own materials. They are taken again so
        // that the variant's skin becomes the default.
        CacheDefaultMaterials();
    }
    RefreshMaterial();
    FitPropsToBody();

    const std::vector<FTraitParticleDefinition> Traits = ListTraits(*this);
    for (size_t Index = 0; Index < Traits.size(); ++Index) {
        FParticleSystemAttachData Effect;
        Effect.PartSystem = ValueAt(TraitParticleSystems, Index);
        Effect.BoneSocketAttachName = Traits[Index].BoneSocketAttachName;
        // Only effects that were really attached are kept, so this list can be shorter than the
        // traits and its indices do not match theirs.
        if (UParticleSystemComponent* Trait = AttachParticleSystem(Effect, false))
            TraitParticleSysComp.push_back(Trait);
    }
}

USoundCue* ACombatCharacter::GetGrunt(ECharacterGruntTypes GruntType) const {
    // Gives null while the grunts are still loading, or when the entry's asset is not a sound cue.
    return Cast<USoundCue>(CharacterGruntTable.Get(GruntType).Asset);
}

void ACombatCharacter::PlayGrunt(ECharacterGruntTypes GruntType) const {
    PlaySoundCue(GetGrunt(GruntType));
}

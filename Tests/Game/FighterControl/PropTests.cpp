/*
 * Gives the foe props built from a template and checks where they are, whether they show and whom
 * they act for. GiveToFoe adds a prop to the foe's list, and the attachment reset then puts it on
 * the socket its template names. Positions are compared with the sockets of the foe's mesh, so a
 * test can tell which one a prop hangs on. Notifies are called directly on that mesh, without an
 * animation.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "ControlFixture.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/Notifies/FlowNotifies.h"
#include "FighterControl/Notifies/PresentationNotifies.h"
#include "World/Visual/SkeletalMesh.h"

namespace {

const char* const SomeMesh = "/Game/Characters/Meshes/Tarnex_A_Basic";

class Prop : public testing::Test {
protected:
    Prop() {
        // Basic is the one mesh type given here, which is why asking for Elite yields no prop.
        Template->SkeletalMeshes[ECharacterMeshType::Basic] = FStringAssetReference(SomeMesh);
        Template->PropName = "Staff";
        Template->PropAttachmentName = "RightPalm";
        Template->InitiallyHidden = false;
    }

    ACharacterProp& GiveToFoe() {
        Fight.Foe().CharacterProps.push_back(
            Template->SetupForCharacter(&Fight.Foe(), ECharacterMeshType::Basic, false));
        // The reset must follow the push, since it works on the props the foe already has.
        Fight.Foe().ResetAllPropsAttachments();
        return *Fight.Foe().GetProp("Staff");
    }
    bool IsAt(const AActor& Actor, FName Socket) const {
        return Actor.GetActorLocation().Equals(Fight.Foe().GetMesh()->GetSocketLocation(Socket), 0.01f);
    }

    FPlayedFight Fight;
    TObjectPtr<UCharacterPropTemplate> Template = NewObject<UCharacterPropTemplate>(nullptr);
};

}  // namespace

TEST_F(Prop, LoadsInTheBackgroundAndMayBeGoneByThen) {
    EXPECT_EQ(Template->SetupForCharacter(&Fight.Foe(), ECharacterMeshType::Elite, false), nullptr);
    // Destroyed before its mesh has arrived. The step further down runs with that load still
    // outstanding and must cope with the prop being gone.
    Template->SetupForCharacter(&Fight.Foe(), ECharacterMeshType::Basic, true)->Destroy();

    const ACharacterProp& Staff = GiveToFoe();
    // The mesh is still empty right after the prop is made and is there one step later, so code
    // that needs it must let a frame pass.
    EXPECT_FALSE(Staff.GetSkeletalMeshComponent()->SkeletalMesh);
    Fight.Step();
    EXPECT_EQ(Staff.GetSkeletalMeshComponent()->SkeletalMesh.Get(), LoadAsset<USkeletalMesh>(SomeMesh));
    EXPECT_TRUE(IsAt(Staff, "RightPalm"));
}

TEST_F(Prop, HidesWhileItsFighterReels) {
    const ACharacterProp& Staff = GiveToFoe();
    EXPECT_FALSE(Staff.IsHidden());
    Fight.Tap();
    // The staff must still show before the blow and hide with it; it comes back within a second,
    // once the foe has recovered.
    ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Foe()));
    EXPECT_TRUE(Staff.IsHidden());
    Fight.RunUntil([&] { return !Staff.IsHidden(); }, 1.0f);
}

TEST_F(Prop, FollowsAHidingNotifyThatPassesItsFighterBy) {
    const ACharacterProp& Staff = GiveToFoe();
    const TObjectPtr<UAnimNotify_SetHidden> Hide = NewObject<UAnimNotify_SetHidden>(nullptr);
    const struct {
        ECharacterType Side;
        // The notify runs on the foe, an opponent. Aimed at the player's side it leaves the foe
        // visible and still hides the staff; aimed at opponents it hides both. Every hide is
        // followed by a show, so the next pair starts from a visible staff.
        bool bHidden, bFoeHidden, bStaffHidden;
    } Steps[] = {
        {ECharacterType::Player, true, false, true},
        {ECharacterType::Player, false, false, false},
        {ECharacterType::Opponent, true, true, true},
        {ECharacterType::Opponent, false, false, false},
    };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(testing::Message() << EnumName(Step.Side) << (Step.bHidden ? ", hide" : ", show"));
        Hide->CharacterType = Step.Side;
        Hide->Hidden = Step.bHidden;
        Hide->Notify(Fight.Foe().GetMesh(), nullptr);
        EXPECT_EQ(Fight.Foe().IsHidden(), Step.bFoeHidden);
        EXPECT_EQ(Staff.IsHidden(), Step.bStaffHidden);
    }
}

TEST_F(Prop, ANotifyMovesItUntilTheNextReset) {
    const ACharacterProp& Staff = GiveToFoe();
    const TObjectPtr<UAnimNotify_MoveProp> Move = NewObject<UAnimNotify_MoveProp>(nullptr);
    Move->PropName = "Staff";
    Move->NewBoneSocketName = "Crown";
    // The foe is not making a tag attack, so this first call must leave the staff in the palm.
    // None lifts the restriction, and the same notify then moves it.
    Move->OnlyDuringThisAttackType = ECombatAttackType::TagAttack;
    Move->Notify(Fight.Foe().GetMesh(), nullptr);
    EXPECT_TRUE(IsAt(Staff, "RightPalm"));

    Move->OnlyDuringThisAttackType = ECombatAttackType::None;
    Move->Notify(Fight.Foe().GetMesh(), nullptr);
    EXPECT_TRUE(IsAt(Staff, "Crown"));
    // The move does not change the prop's home: a reset brings it back to the socket from the
    // template.
    Fight.Foe().ResetAllPropsAttachments();
    EXPECT_TRUE(IsAt(Staff, "RightPalm"));
}

TEST_F(Prop, AnAnimatedOneActsForItsOwnerAndDoesNothingWithout) {
    ACharacterPropAnimated& Pet = *Fight.Foe().SpawnAnimatedProp(ACharacterPropAnimated::StaticClass());
    Pet.AttachToCharacter(&Fight.Foe(), {}, "Crown", {});
    EXPECT_TRUE(IsAt(Pet, "Crown"));
    EXPECT_EQ(Pet.GetDamageInitiator(), &Fight.Foe());

    // The foe's side of the hero is towards positive Y, so a distance of 200 means this point.
    const FVector BeforeHero = Fight.Hero().GetActorLocation() + FVector{0, 200, 0};
    Pet.MoveToDistanceFromEnemy(200.0f, {});
    EXPECT_TRUE(Pet.GetActorLocation().Equals(BeforeHero, 0.01f));

    Pet.SetOwner(nullptr);
    // With an owner this would bring the pet to 50 units from the hero. Without one it stays at
    // 200, has no attack result and lets no hit through.
    Pet.MoveToDistanceFromEnemy(50.0f, {});
    EXPECT_TRUE(Pet.GetActorLocation().Equals(BeforeHero, 0.01f));
    EXPECT_EQ(Pet.GetLastAttackResult(), EAttackResult::None);
    EXPECT_TRUE(Pet.IsHitNegatedByBuff({}, &Fight.Hero()));
}

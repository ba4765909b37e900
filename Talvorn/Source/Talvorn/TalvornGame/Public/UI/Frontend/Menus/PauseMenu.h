#pragma once

#include "UI/Framework/MenuBase.h"

class ACombatCharacter;
class UAudioComponent;
class UCommonTabButton;
class UEffectDescription;
class UImage;
class UQuorlTextWidget;
class USoundBase;
class USoundClass;
class UTabBar;
class UTexture2D;
class UVerticalBox;
class UWidgetSwitcher;

/// In the order of the switcher's pages.
DECLARE_ENUM(EPauseMenuState, NORMAL, HELP, SETTINGS, EPauseMenuState_MAX);

struct FModifierUIData {
    DECLARE_STRUCT(FModifierUIData)
    TObjectPtr<UTexture2D> Icon;
    FText TitleText;
    FText DescText;
};

/// Shown while a fight is paused: the two fighters and the battle's rules, the controls, and the options.
class UPauseMenu : public UMenuBase {
    DECLARE_CLASS(UPauseMenu, UMenuBase)
public:
    /// Asking for the open tab returns to the first.
    void ToggleMenuState(EPauseMenuState InState);
    /// Saves the options and resumes the fight, whether or not the save succeeds. Scripts know it as CloseMenu.
    void Resume();
    void OnQuitClicked();
    void ReturnToFrontend();

    // These change the local profile only.
    void MasterVolumeChanged(float inValue);
    void MusicVolumeChanged(float inValue);
    void DamageNumbersCheckStateChanged(bool inChecked);

    void SetSoundClassVolume(USoundClass* inSoundClass, float inValue);
    UAudioComponent* PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    /// Resume.
    UButton* GetBackKeyButton() const override { return ResumeButton; }

    SCRIPT_EVENT(SetModifierData, void(std::vector<FModifierUIData> InData));
    SCRIPT_EVENT(SetArrow, void(bool IsPlayer, bool IsAdvantage));
    SCRIPT_EVENT(SetMasterVolume, void(float InValue));
    SCRIPT_EVENT(SetMusicVolume, void(float InValue));
    SCRIPT_EVENT(SetDamageNumbersCheckState, void(bool InChecked));
    SCRIPT_EVENT(QuitConfirmed, void());

protected:
    void NativeConstruct() override;
    void PostAddedToViewport() override;

private:
    void ShowFighter(const ACombatCharacter& Fighter, UQuorlTextWidget* Name, UImage* ClassImage) const;
    void ShowPassive(const ACombatCharacter& Fighter, UQuorlTextWidget* Title, UVerticalBox* Effects);
    void ShowClassBonus(const ACombatCharacter& Attacker, const ACombatCharacter& Defender, UQuorlTextWidget* Text,
                        UWidget* Box);
    void ShowFighters();
    void ShowModifiers();
    void ShowOptions();
    UCommonTabButton* BindTab(FName Name, EPauseMenuState State);

    TSubclassOf<UEffectDescription> EffectDescriptionBlueprint;
    TObjectPtr<UImage> BGImage;
    TObjectPtr<UQuorlTextWidget> PlayerNameText, EnemyNameText;
    TObjectPtr<UQuorlTextWidget> PlayerPassiveText, EnemyPassiveText;
    TObjectPtr<UQuorlTextWidget> PlayerPassiveTitleText, EnemyPassiveTitleText;
    TObjectPtr<UWidgetSwitcher> PauseMidSwitcher;
    TObjectPtr<UQuorlTextWidget> PlayerClassBonusText, EnemyClassBonusText;
    TObjectPtr<UImage> PlayerClassImg, EnemyClassImg;
    TObjectPtr<UWidget> PlayerClassBonusBox, EnemyClassBonusBox;
    TObjectPtr<UVerticalBox> PlayerPassiveEffectBox, EnemyPassiveEffectBox;
    TObjectPtr<UTabBar> mTabBar;
    TObjectPtr<UCommonTabButton> mMatchInfosBtn, mSettingsBtn, mHelpBtn;
    TObjectPtr<UButton> ResumeButton;

    EPauseMenuState m_State = EPauseMenuState::NORMAL;
};

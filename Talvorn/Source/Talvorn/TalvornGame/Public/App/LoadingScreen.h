#pragma once

#include "UI/Panels.h"

struct FTalvornLoadingTextSettings {
    DECLARE_STRUCT(FTalvornLoadingTextSettings)
    FText Text;
    int32 FontSize = 1;
    EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::Left;
    EVerticalAlignment VerticalAlignment = EVerticalAlignment::Top;
    /// From the aligned edges.
    FVector2D PositionOffset{0, 0};
};

/// Sizes and the offset are in the pixels of the background picture, and scale with it.
struct FTalvornLoadingThrobberSettings {
    DECLARE_STRUCT(FTalvornLoadingThrobberSettings)
    /// One piece.
    TAssetPtr<UTexture2D> ThrobberImage;
    FVector2D ImageSize{0, 0};
    FLinearColor Tint{0, 0, 0, 0};
    int32 NumberOfPieces = 0;
    /// Seconds for one turn.
    float Period = 0.0f;
    float Radius = 0.0f;
    EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::Left;
    EVerticalAlignment VerticalAlignment = EVerticalAlignment::Top;
    FVector2D PositionOffset{0, 0};
    /// The area that the pieces turn in; (0, 0) leaves it to the radius.
    FVector2D OverlaySize{0, 0};
};

struct FTalvornLoadingScreen {
    DECLARE_STRUCT(FTalvornLoadingScreen)
    TAssetPtr<UTexture2D> BackgroundImage;
    FTalvornLoadingThrobberSettings ThrobberSettings;
    FTalvornLoadingTextSettings LoadingTextSettings;
    FTalvornLoadingTextSettings TipTextSettings;
};

/// The catalogue of loading screens.
class ULoadingScreenAssetLegend : public UDataAsset {
    DECLARE_CLASS(ULoadingScreenAssetLegend, UDataAsset)
public:
    /// Null for an empty catalogue.
    const FTalvornLoadingScreen* GetRandomLoadingScreen() const;

    std::vector<FTalvornLoadingScreen> LoadingScreens;
    EFontFace Font = EFontFace::Body;
};

/// A full-screen picture over black, with a tip, a loading text and a throbber. Whatever is missing is left out.
class STalvornLoadingScreen : public UBorder {
    DECLARE_CLASS(STalvornLoadingScreen, UBorder)
public:
    struct FArguments {
        EFontFace Font = EFontFace::Body;
        UTexture2D* LoadingScreenTexture = nullptr;
        UTexture2D* ThrobberTexture = nullptr;
        FTalvornLoadingScreen LoadingScreen;
        FVector2D ViewportSize{0, 0};
    };

    void Construct(const FArguments& Arguments);

private:
    UWidget* MakeText(FName Name, const FTalvornLoadingTextSettings& Settings, EFontFace Font);
    void AddTip(const FTalvornLoadingTextSettings& Settings, EFontFace Font);
    void AddThrobber(const FTalvornLoadingThrobberSettings& Settings, UTexture2D* Texture, float ScreenScale);
    void AddAligned(UWidget* Layer, EHorizontalAlignment Horizontal, EVerticalAlignment Vertical, FVector2D Offset);
};

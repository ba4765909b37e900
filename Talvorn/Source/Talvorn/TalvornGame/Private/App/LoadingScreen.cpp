/*
 * Registers the loading screen's settings types for reflection and builds the widget that shows
 * one entry of them. Construct takes that entry with textures that are already loaded, sets the
 * picture on the widget's own brush, then adds the tip, the loading text and the throbber as
 * children. AddAligned places all three, turning alignment and offset into margins. Only the
 * throbber is scaled with the picture; the texts keep their configured size and offset.
 */
#include "App/LoadingScreen.h"

#include "Core/Containers.h"
#include "Core/Random.h"
#include "UI/TextBlock.h"
#include "UI/Throbber.h"

REFLECT(FTalvornLoadingTextSettings) {
    FIELDS(Text, FontSize, HorizontalAlignment, VerticalAlignment, PositionOffset);
}

REFLECT(FTalvornLoadingThrobberSettings) {
    FIELDS(ThrobberImage, ImageSize, Tint, NumberOfPieces, Period, Radius, HorizontalAlignment, VerticalAlignment,
           PositionOffset, OverlaySize);
}

REFLECT(FTalvornLoadingScreen) {
    FIELDS(BackgroundImage, ThrobberSettings, LoadingTextSettings, TipTextSettings);
}

REFLECT(ULoadingScreenAssetLegend) {
    FIELDS(LoadingScreens, Font);
}

REFLECT(STalvornLoadingScreen) {}

namespace {

constexpr FLinearColor Black{0, 0, 0, 1};
constexpr FLinearColor TipBoxColor{0.1f, 0.1f, 0.1f, 0.25f};

}  // namespace

// Picks afresh on every call, so a caller that needs the same entry twice must keep its own copy.
// Callers have to be ready for null.
const FTalvornLoadingScreen* ULoadingScreenAssetLegend::GetRandomLoadingScreen() const {
    return FindAt(LoadingScreens, RandIndex(std::ssize(LoadingScreens)));
}

void STalvornLoadingScreen::Construct(const FArguments& Arguments) {
    const FTalvornLoadingScreen& Screen = Arguments.LoadingScreen;
    bBlocksTouches = true;
    Brush.Box.Color = Black;
    Brush.Texture = Arguments.LoadingScreenTexture;
    Brush.Fit = EPictureFit::Cover;

    AddTip(Screen.TipTextSettings, Arguments.Font);

    const FTalvornLoadingTextSettings& Loading = Screen.LoadingTextSettings;
    AddAligned(MakeText("LoadingText", Loading, Arguments.Font), Loading.HorizontalAlignment, Loading.VerticalAlignment,
               Loading.PositionOffset);

    const float PictureWidth = Arguments.LoadingScreenTexture ? Arguments.LoadingScreenTexture->GetSize().X : 0.0f;
    // The throbber's size follows the artwork's width: a viewport 1280 wide over a picture 2560
    // wide gives 0.5. A missing texture or a zero width gives 1, which also avoids dividing by
    // zero.
    const float ScreenScale = PictureWidth > 0.0f ? Arguments.ViewportSize.X / PictureWidth : 1.0f;
    AddThrobber(Screen.ThrobberSettings, Arguments.ThrobberTexture, ScreenScale);
}

UWidget* STalvornLoadingScreen::MakeText(FName Name, const FTalvornLoadingTextSettings& Settings, EFontFace Font) {
    UTextBlock* Text = NewObject<UTextBlock>(this, UTextBlock::StaticClass(), Name);
    Text->Text = Settings.Text;
    Text->Font = {.Face = Font, .Size = static_cast<float>(Settings.FontSize)};
    Text->ShadowColor = Black;
    Text->ShadowOffset = {1, 1};
    Text->SetShown(!Settings.Text.IsEmpty());
    return Text;
}

void STalvornLoadingScreen::AddTip(const FTalvornLoadingTextSettings& Settings, EFontFace Font) {
    UBorder* Box = NewObject<UBorder>(this, UBorder::StaticClass(), "TipBox");
    Box->SetBrushColor(TipBoxColor);
    Box->Padding = {2, 2, 2, 2};
    Box->SetContent(MakeText("TipText", Settings, Font));
    // The box needs hiding as well as its text, or an empty tip would leave a padded, tinted box
    // on screen.
    Box->SetShown(!Settings.Text.IsEmpty());
    AddAligned(Box, Settings.HorizontalAlignment, Settings.VerticalAlignment, Settings.PositionOffset);
}

void STalvornLoadingScreen::AddThrobber(const FTalvornLoadingThrobberSettings& Settings, UTexture2D* Texture,
                                        float ScreenScale) {
    UCircularThrobber* Throbber =
        NewObject<UCircularThrobber>(this, UCircularThrobber::StaticClass(), "ThrobberWidget");
    Throbber->Piece.Texture = Texture;
    Throbber->Piece.Tint = Settings.Tint;
    Throbber->PieceSize = Settings.ImageSize * ScreenScale;
    Throbber->NumberOfPieces = Settings.NumberOfPieces;
    Throbber->Period = Settings.Period;
    Throbber->Radius = Settings.Radius;
    Throbber->Width = Settings.OverlaySize.X * ScreenScale;
    Throbber->Height = Settings.OverlaySize.Y * ScreenScale;
    AddAligned(Throbber, Settings.HorizontalAlignment, Settings.VerticalAlignment,
               Settings.PositionOffset * ScreenScale);
}

// Writes the offset to the margin on the side that the layer is aligned to, so a right-aligned
// layer with X = 20 gets a right margin of 20. Every other alignment, centre included, uses the
// left or the top margin.
void STalvornLoadingScreen::AddAligned(UWidget* Layer, EHorizontalAlignment Horizontal, EVerticalAlignment Vertical,
                                       FVector2D Offset) {
    Layer->HAlign = Horizontal;
    Layer->VAlign = Vertical;
    (Horizontal == EHorizontalAlignment::Right ? Layer->Margin.Right : Layer->Margin.Left) = Offset.X;
    (Vertical == EVerticalAlignment::Bottom ? Layer->Margin.Bottom : Layer->Margin.Top) = Offset.Y;
    AddChild(Layer);
}

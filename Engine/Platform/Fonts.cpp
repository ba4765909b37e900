#include "Platform/Fonts.h"

#include "Core/Strings.h"
#include "Platform/Sdl.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
#include <vector>

#include "Core/KeyedHash.h"

namespace {

/// Text is measured at this size and scaled, so that its width does not depend on the window.
constexpr int MeasuringSize = 200;
constexpr size_t MostRememberedWidths = 20000;

using FFontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Where the packages in packages.txt put them.
const char* FileOf(EFontFace Face) {
    switch (Face) {
        case EFontFace::Bold: return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
        case EFontFace::Heading: return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
        case EFontFace::Display: return "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
        default: return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
    }
}

FFontPtr OpenFont(EFontFace Face) {
    FFontPtr Font(TTF_OpenFont(FileOf(Face), MeasuringSize), TTF_CloseFont);
    if (Font) TTF_SetFontHinting(Font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return Font;
}

/// Where fonts-noto-color-emoji puts it. Its glyphs are coloured pictures of one size, whatever size is asked.
constexpr const char* EmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// A whole character that the emoji font draws as one picture: an emoji that the typeface lacks, or one that asks
/// for its picture, as a keycap, a skin tone and the emoji variation selector do of a digit, a heart or a hand that
/// the typeface also has. Its marks, tones and joined emoji are part of the picture.
bool IsEmojiPicture(std::string_view Character, TTF_Font& Face, TTF_Font& Emoji) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Character.data());
    const int32_t Length = static_cast<int32_t>(Character.size());
    int32_t Offset = 0;
    UChar32 First = 0;
    U8_NEXT(Bytes, Offset, Length, First);
    if (First < 0 || !TTF_GlyphIsProvided32(&Emoji, Uint32(First))) return false;
    if (!TTF_GlyphIsProvided32(&Face, Uint32(First))) return true;
    constexpr UChar32 EmojiStyle = 0xFE0F;
    constexpr UChar32 Keycap = 0x20E3;
    while (Offset < Length) {
        UChar32 Next = 0;
        U8_NEXT(Bytes, Offset, Length, Next);
        if (Next == EmojiStyle || Next == Keycap || u_hasBinaryProperty(Next, UCHAR_EMOJI_MODIFIER)) return true;
    }
    return false;
}

/// A stretch of a line that one font draws.
struct FRun {
    std::string_view Text;
    bool bEmoji = false;
};

/// The line in stretches of whole characters: the emoji pictures, and the rest. Empty when the typeface draws the
/// whole line.
std::vector<FRun> SplitForEmoji(std::string_view Text, TTF_Font& Face, TTF_Font* Emoji) {
    const auto IsAscii = [](char Byte) { return static_cast<unsigned char>(Byte) < 0x80; };
    if (!Emoji || std::ranges::all_of(Text, IsAscii)) return {};
    std::vector<FRun> Runs;
    size_t Start = 0;
    bool bEmoji = false, bAnyEmoji = false;
    for (size_t Offset = 0; Offset < Text.size();) {
        const size_t End = NextCharacterBoundary(Text, Offset);
        const bool bHere = IsEmojiPicture(Text.substr(Offset, End - Offset), Face, *Emoji);
        if (bHere != bEmoji && Offset > Start) {
            Runs.push_back({Text.substr(Start, Offset - Start), bEmoji});
            Start = Offset;
        }
        bEmoji = bHere;
        bAnyEmoji = bAnyEmoji || bHere;
        Offset = End;
    }
    if (!bAnyEmoji) return {};
    Runs.push_back({Text.substr(Start), bEmoji});
    return Runs;
}

/// Lays Source onto Target with its top left at X, Y, scaled to Width x Height by the average of the pixels that
/// each one covers, and keeps whichever pixel is the more opaque: the stretches of a line touch only at an outline's
/// edge, where both are white. Both are ARGB8888.
void Stamp(const SDL_Surface& Source, SDL_Surface& Target, int X, int Y, int Width, int Height) {
    if (Width <= 0 || Height <= 0) return;
    const auto Pixel = [](const SDL_Surface& Surface, int Column, int Row) -> Uint32& {
        return static_cast<Uint32*>(Surface.pixels)[Row * Surface.pitch / 4 + Column];
    };
    const double StepX = double(Source.w) / Width, StepY = double(Source.h) / Height;
    for (int Row = std::max(0, -Y); Row < Height && Y + Row < Target.h; ++Row) {
        const int Top = int(Row * StepY), Bottom = std::max(Top + 1, std::min(Source.h, int((Row + 1) * StepY)));
        for (int Column = std::max(0, -X); Column < Width && X + Column < Target.w; ++Column) {
            const int Left = int(Column * StepX),
                      Right = std::max(Left + 1, std::min(Source.w, int((Column + 1) * StepX)));
            // Colours weighed by their opacity, so that the clear pixels around a picture darken none of its edge.
            double Sum[4] = {};
            for (int SourceRow = Top; SourceRow < Bottom; ++SourceRow) {
                for (int SourceColumn = Left; SourceColumn < Right; ++SourceColumn) {
                    const Uint32 Value = Pixel(Source, SourceColumn, SourceRow);
                    const double Alpha = (Value >> 24) / 255.0;
                    for (int Channel = 0; Channel < 3; ++Channel)
                        Sum[Channel] += ((Value >> (16 - 8 * Channel)) & 0xFF) * Alpha;
                    Sum[3] += Alpha;
                }
            }
            const double Count = double(Bottom - Top) * (Right - Left);
            const Uint32 Alpha = Uint32(std::lround(Sum[3] / Count * 255));
            Uint32& Into = Pixel(Target, X + Column, Y + Row);
            if (Alpha <= Into >> 24) continue;
            Uint32 Value = Alpha << 24;
            for (int Channel = 0; Channel < 3; ++Channel) {
                Value |= Uint32(std::lround(Sum[Channel] / Sum[3])) << (16 - 8 * Channel);
            }
            Into = Value;
        }
    }
}

constexpr SDL_Color White = {255, 255, 255, 255};

/// A line with emoji, which the emoji font draws as tall above the baseline as the typeface's letters: the letters
/// in white, and the pictures in their own colours on a surface of their own, so that a colour given to the text
/// tints the letters alone. The pass that draws only the outline leaves the pictures' room empty.
FFonts::FLine RenderWithEmoji(std::span<const FRun> Runs, TTF_Font& Font, TTF_Font& Emoji, int Outline) {
    const int Baseline = TTF_FontAscent(&Font) - Outline;
    // The outline pass's ascent counts the outline twice.
    const double Scale = double(TTF_FontAscent(&Font) - 2 * Outline) / TTF_FontAscent(&Emoji);
    struct FPiece {
        TSdlPtr<SDL_Surface> Pixels;
        int X = 0, Width = 0;
        bool bEmoji = false;
    };
    std::vector<FPiece> Pieces;
    int Cursor = 0;
    for (const FRun& Run : Runs) {
        const FString Part(Run.Text);
        TSdlPtr<SDL_Surface> Pixels(TTF_RenderUTF8_Blended(Run.bEmoji ? &Emoji : &Font, Part.c_str(), White));
        if (Pixels && Pixels->format->format != SDL_PIXELFORMAT_ARGB8888)
            Pixels.reset(SDL_ConvertSurfaceFormat(Pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!Pixels) continue;
        const int Width = Run.bEmoji ? int(std::lround(Pixels->w * Scale)) : Pixels->w - 2 * Outline;
        Pieces.push_back({std::move(Pixels), Cursor, Width, Run.bEmoji});
        Cursor += Width;
    }
    const auto NewSurface = [&] {
        return std::shared_ptr<SDL_Surface>(
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, Cursor + 2 * Outline), TTF_FontHeight(&Font) + 2 * Outline,
                                           32, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
    };
    FFonts::FLine Line{NewSurface()};
    const bool bPictures = Outline == 0 && std::ranges::any_of(Pieces, &FPiece::bEmoji);
    if (bPictures) Line.Pictures = NewSurface();
    if (!Line.Pixels || (bPictures && !Line.Pictures)) return {};
    for (const FPiece& Piece : Pieces) {
        const SDL_Surface& Pixels = *Piece.Pixels;
        if (!Piece.bEmoji) {
            Stamp(Pixels, *Line.Pixels, Piece.X, 0, Pixels.w, Pixels.h);
        } else if (bPictures) {
            const int Top = Baseline - int(std::lround(TTF_FontAscent(&Emoji) * Scale));
            Stamp(Pixels, *Line.Pictures, Piece.X, Top, Piece.Width, int(std::lround(Pixels.h * Scale)));
        }
    }
    return Line;
}

}  // namespace

struct FFonts::FEmoji {
    FFontPtr Font{nullptr, TTF_CloseFont};
};

struct FFonts::FFace {
    FFontPtr Measuring;
    FFontPtr Drawing;
    /// Like the widths, in ems.
    float CapHeight = 0;
    std::unordered_map<FString, float, FKeyedHash, std::equal_to<>> Widths;
    std::pair<int, int> DrawingSizeAndOutline;
};

FFonts::FFonts() {
    TTF_Init();
}

FFonts::~FFonts() {
    m_Faces.clear();
    m_Emoji.reset();
    TTF_Quit();
}

TTF_Font* FFonts::Emoji() {
    if (!m_Emoji) {
        m_Emoji = std::make_unique<FEmoji>();
        m_Emoji->Font.reset(TTF_OpenFont(EmojiFile, MeasuringSize));
        if (!m_Emoji->Font) LogWarning("The font {} is missing: emoji draw as the typefaces draw them.", EmojiFile);
    }
    return m_Emoji->Font.get();
}

FFonts::FFace& FFonts::Open(EFontFace Face) {
    std::unique_ptr<FFace>& Opened = m_Faces[Face];
    if (Opened) return *Opened;
    Opened = std::make_unique<FFace>(OpenFont(Face), OpenFont(Face));
    int Top = 0;
    if (Opened->Measuring)
        TTF_GlyphMetrics32(Opened->Measuring.get(), 'H', nullptr, nullptr, nullptr, &Top, nullptr);
    else
        LogWarning("The font {} is missing.", FileOf(Face));
    Opened->CapHeight = static_cast<float>(Top) / MeasuringSize;
    return *Opened;
}

float FFonts::MeasureText(std::string_view Text, const FFontStyle& Font) {
    FFace& Face = Open(Font.Face);
    if (Face.Widths.size() > MostRememberedWidths) Face.Widths.clear();
    const auto [Entry, bNew] = Face.Widths.try_emplace(FString(Text));
    if (bNew && Face.Measuring) Entry->second = MeasureEms(*Face.Measuring, Entry->first);
    return Entry->second * Font.Size;
}

float FFonts::MeasureEms(TTF_Font& Measuring, std::string_view Text) {
    const auto Pixels = [](TTF_Font& Font, std::string_view Part) {
        int Width = 0;
        return TTF_SizeUTF8(&Font, FString(Part).c_str(), &Width, nullptr) == 0 ? static_cast<float>(Width) : 0.0f;
    };
    const std::vector<FRun> Runs = SplitForEmoji(Text, Measuring, Emoji());
    if (Runs.empty()) return Pixels(Measuring, Text) / MeasuringSize;
    // As tall above the baseline as the letters, as they are drawn.
    const float EmojiScale = static_cast<float>(TTF_FontAscent(&Measuring)) / TTF_FontAscent(Emoji());
    float Width = 0;
    for (const FRun& Run : Runs)
        Width += Run.bEmoji ? Pixels(*Emoji(), Run.Text) * EmojiScale : Pixels(Measuring, Run.Text);
    return Width / MeasuringSize;
}

FFonts::FLine FFonts::Render(const FString& Text, EFontFace FaceName, float Size, int32 Outline) {
    FFace& Face = Open(FaceName);
    TTF_Font* Font = Face.Drawing.get();
    if (!Font) return {};

    // Sizes are whole points, so a coarse resolution is what allows eighths of a pixel.
    constexpr int PointsPerPixel = 8;
    constexpr unsigned Resolution = 72 / PointsPerPixel;
    if (const std::pair Wanted{RoundToInt(Size * PointsPerPixel), Outline}; Wanted != Face.DrawingSizeAndOutline) {
        Face.DrawingSizeAndOutline = Wanted;
        TTF_SetFontOutline(Font, Outline);
        TTF_SetFontSizeDPI(Font, Wanted.first, Resolution, Resolution);
    }
    const float Baseline = static_cast<float>(TTF_FontAscent(Font) - Outline);
    const FVector2D Origin{static_cast<float>(Outline), Baseline - Face.CapHeight * Size / 2};
    if (const std::vector<FRun> Runs = SplitForEmoji(Text, *Font, Emoji()); !Runs.empty()) {
        FLine Line = RenderWithEmoji(Runs, *Font, *Emoji(), Outline);
        Line.Origin = Origin;
        return Line;
    }
    return {TSdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(Font, Text.c_str(), White)), nullptr, Origin};
}

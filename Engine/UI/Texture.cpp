/*
 * Reads a picture's size from the opening tag of its SVG text and hashes that text for caches.
 * Both answers are computed on the first request and kept, so a later change to the text would not
 * show in them.
 */
#include "UI/Texture.h"

#include "UI/Geometry.h"

#include <cstdlib>
#include <sstream>

namespace {

/// The text of an attribute of the document's root element; empty when it has none.
FString ReadRootAttribute(std::string_view Svg, std::string_view Name) {
    const size_t Start = Svg.find("<svg");
    if (Start == std::string_view::npos) return {};
    const std::string_view Element = Svg.substr(Start, Svg.find('>', Start) - Start);
    const FString Pattern = FString(Name) + '=';
    for (size_t At = Element.find(Pattern); At != std::string_view::npos; At = Element.find(Pattern, At + 1)) {
        const size_t Quote = At + Pattern.size();
        // Without the space before it, the name is the tail of a longer one: "stroke-width=" must
        // not answer for "width=".
        if (!std::isspace(static_cast<unsigned char>(Element[At - 1])) || Quote >= Element.size()) continue;
        return FString(Element.substr(Quote + 1, Element.find(Element[Quote], Quote + 1) - Quote - 1));
    }
    return {};
}

FVector2D ReadSize(std::string_view Svg) {
    const float Width = std::strtof(ReadRootAttribute(Svg, "width").c_str(), nullptr);
    const float Height = std::strtof(ReadRootAttribute(Svg, "height").c_str(), nullptr);
    // A missing attribute reads as 0, so unless both are positive the viewBox decides.
    if (Width > 0 && Height > 0) return {Width, Height};

    FRect ViewBox;
    std::istringstream(ReadRootAttribute(Svg, "viewBox")) >> ViewBox.X >> ViewBox.Y >> ViewBox.Width >> ViewBox.Height;
    return ViewBox.GetSize();
}

}  // namespace

FVector2D UTexture2D::GetSize() const {
    if (!m_Size) m_Size = ReadSize(Svg);
    return *m_Size;
}

uint64 UTexture2D::GetContentHash() const {
    if (!m_ContentHash) m_ContentHash = std::hash<FString>{}(Svg);
    return *m_ContentHash;
}

REFLECT(UTexture2D) {
    FIELDS(Svg);
}

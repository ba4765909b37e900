/*
 * Checks which of four corner places FindClearPlace picks for a floating widget, given what it
 * would hide there. Each case is written in shorthand, expanded into a widget description, shown
 * as an overlay and compared by the index of the place. The expected indices follow an order of
 * weight: a target counts above a button that takes a touch, that above a greyed button, and that
 * above texts and figures. Within one weight the smaller hidden area wins, and among equally free
 * places the earlier one.
 */
#include "Core/Strings.h"
#include "UI/ClearPlace.h"
#include "UI/GameViewportClient.h"
#include "UI/Image.h"
#include "UI/Texture.h"
#include "WidgetFixture.h"

namespace {

using ClearPlace = WidgetTest;

TEST_F(ClearPlace, TakesThePlaceThatHidesTheLeastAndNeverTheTargetWhileAnotherIsFree) {
    // The four corners of the screen, 300 x 100, in order of preference: bottom left, bottom right, top left, top
    // right. Each case is the children of an overlay over the whole screen; BL, BR, TL or TR puts one in that corner,
    // and BIG or SMALL gives it the size of a whole place or of a tenth of one. The images named Picture show one.
    // Scene is what the world draws behind the widgets: a figure, or a node that the floating widget is about.
    const FRect Places[] = {{0, 620, 300, 100}, {980, 620, 300, 100}, {0, 0, 300, 100}, {980, 0, 300, 100}};
    // Spans 100 to 250 across and 500 to 720 down, so it covers 150 x 100 units of the bottom left
    // place and reaches no other.
    constexpr FSceneSight FigureAtBottomLeft{.Box = {100, 500, 150, 220}};
    // Lies wholly inside the top left place, from 50 to 110 across and 40 to 100 down.
    constexpr FSceneSight NodeAtTopLeft{.Box = {50, 40, 60, 60}, .bTarget = true};
    // Two cases turn on numbers. Where targets lie in every place, the bottom strip covers both
    // lower places whole, while the top one ends at 1000 and so covers 20 of the 300 units of the
    // top right place, which wins. Where a figure meets texts, it fills 150 x 100 units of the
    // bottom right, 15000, against 30 x 100, 3000, for the text at the bottom left; were a figure
    // lighter than a text, place 1 would win instead of 0.
    const struct {
        const char* What;
        const char* Children;
        size_t Place;
        std::vector<FSceneSight> Scene = {};
    } Cases[] = {
        {"nothing in the way", "", 0},
        {"a button", "{'Class': 'UButton', BL, BIG}", 1},
        {"a greyed button", "{'Class': 'UButton', 'bIsEnabled': false, BL, BIG}", 1},
        {"a text", "{TEXT, 'Text': 'VS', BL, SMALL}", 1},
        {"a picture", "{'Class': 'UImage', 'Name': 'Picture', BL, SMALL}", 1},
        {"a panel's plain surface is no picture", "{'Class': 'UImage', BL, BIG}", 0},
        {"the scenery that everything stands on", "{'Class': 'UImage', 'Name': 'PictureOfTheStage'}", 0},
        {"what is hidden or scrolled away",
         "{TEXT, 'Text': 'Gone', 'Visibility': 'Collapsed', BL, BIG}, {'Class': 'UOverlay', 'bClipsToBounds': true, "
         "BR, SMALL, 'Children': [{TEXT, 'Text': 'Below', 'Position': [0, 300]}]}",
         0},
        {"a button fading in is about to be seen", "{'Class': 'UButton', 'ColorAndOpacity': [1, 1, 1, 0], BL, BIG}", 1},
        {"the floating widget does not hide itself", "{'Class': 'UButton', 'Name': 'Floating', BL, BIG}", 0},
        {"every corner taken: the least hidden",
         "{TEXT, 'Text': 'Title', BL, BIG}, {'Class': 'UButton', BR, BIG}, {TEXT, 'Text': 'Name', TL, SMALL}, "
         "{'Class': 'UImage', 'Name': 'Picture', TR, BIG}",
         2},
        {"a button weighs above any text",
         "{'Class': 'UButton', BL, SMALL}, {TEXT, 'Text': 'Weekend cache', BR, BIG}, {TEXT, 'Text': 'Title', TL, BIG}, "
         "{TEXT, 'Text': 'Name', TR, BIG}",
         1},
        {"a greyed button weighs above any text",
         "{'Class': 'UButton', 'bIsEnabled': false, BL, SMALL}, {TEXT, 'Text': 'Set bonuses', BR, BIG}, "
         "{TEXT, 'Text': 'Title', TL, BIG}, {TEXT, 'Text': 'Name', TR, BIG}",
         1},
        {"and below a button that takes a touch",
         "{'Class': 'UButton', 'bIsEnabled': false, BL, BIG}, {'Class': 'UButton', BR, SMALL}, "
         "{'Class': 'UButton', TL, SMALL}, {'Class': 'UButton', TR, SMALL}",
         0},
        {"never over the target while another place is free of it, however much that one hides",
         "{'Class': 'UImage', 'Name': 'Target', BL, SMALL}, {TEXT, 'Text': 'Fight', BR, BIG}, "
         "{TEXT, 'Text': 'Title', TL, BIG}, {TEXT, 'Text': 'Name', TR, BIG}",
         1},
        {"a target in every place: the least of it",
         "{'Class': 'UImage', 'Name': 'Target', 'VAlign': 'Bottom', 'Height': 100}, "
         "{'Class': 'UImage', 'Name': 'Target', 'VAlign': 'Top', 'Height': 100, 'Width': 1000, 'HAlign': 'Left'}",
         3},
        {"a figure of the world", "", 1, {FigureAtBottomLeft}},
        {"a figure weighs as much as a text of the area hidden",
         "{TEXT, 'Text': 'VS', BL, SMALL}, {TEXT, 'Text': 'Title', TL, BIG}, {TEXT, 'Text': 'Name', TR, BIG}",
         0,
         {{.Box = {1000, 500, 150, 220}}}},
        {"never over a node it is about while another place is free of it, however much that one hides",
         "{'Class': 'UButton', BL, BIG}, {'Class': 'UButton', BR, BIG}, {'Class': 'UButton', TR, SMALL}",
         3,
         {NodeAtTopLeft}},
    };
    // Applied one after the other to the whole text of a case, so no name or label in a case may
    // contain one of these capitals by chance.
    const std::pair<const char*, const char*> Shorthands[] = {
        {"TEXT", "'Class': 'UTextBlock'"},
        {"BL", "'HAlign': 'Left', 'VAlign': 'Bottom'"},
        {"BR", "'HAlign': 'Right', 'VAlign': 'Bottom'"},
        {"TL", "'HAlign': 'Left', 'VAlign': 'Top'"},
        {"TR", "'HAlign': 'Right', 'VAlign': 'Top'"},
        {"BIG", "'Width': 300, 'Height': 100"},
        {"SMALL", "'Width': 30, 'Height': 100"},
    };
    // Matching by name lets one case hold several targets.
    const FIsTarget IsTarget = [](const UWidget& Widget) { return Widget.GetName() == "Target"; };
    for (const auto& Case : Cases) {
        FString Children = Case.Children;
        for (const auto& [Short, Long] : Shorthands) Children = Replace(Children, Short, Long);
        // Doubled braces come out of fmt as single ones, and the children go between the brackets.
        Show(fmt::format("{{'Class': 'UOverlay', 'Children': [{}]}}", Children));
        // The textures can go in only after Show, when the widgets exist. An image under another
        // name keeps none and counts as a plain surface; a case without such an image is skipped
        // by the null check.
        for (const char* Name : {"Picture", "PictureOfTheStage"}) {
            if (auto* Image = Find<UImage>(Name)) Image->SetBrushFromTexture(NewObject<UTexture2D>());
        }
        // Find gives null in the cases without a widget named Floating.
        EXPECT_EQ(FindClearPlace(Places, Find("Floating"), IsTarget, Case.Scene), Case.Place) << Case.What;
        // Otherwise this case's overlay would still be on the screen and take up places in the
        // next.
        Viewport->RemoveAllViewportWidgets();
    }
}

}  // namespace

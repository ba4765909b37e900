/*
 * Keeps track of which widgets are on screen and swaps them all for a loading screen and back.
 * Showing the loading screen copies the shown entries to a deferred list and takes them off the
 * viewport. A widget added while it is up joins that list, and one removed is forgotten by it.
 * Hiding the loading screen adds the remaining entries again, in list order and with their Z
 * order.
 */
#include "App/TalvornViewportClient.h"

#include "App/LoadingScreen.h"
#include "App/TalvornGameInstance.h"
#include "UI/Framework/MenuManager.h"

#include <algorithm>
#include <utility>

REFLECT(FViewportWidgetEntry) {
    FIELDS(ZOrder, Widget);
}

REFLECT(UTalvornViewportClient) {
    FIELDS(m_ViewportWidgets, m_DeferredWidgets, m_LoadingScreenWidget);
    FUNCTIONS(IsLoadingScreenUp);
}

namespace {

using FEntries = std::vector<FViewportWidgetEntry>;

bool Holds(const FEntries& Entries, const UWidget& Widget) {
    return std::ranges::any_of(Entries, [&](const auto& Entry) { return Entry.Widget == &Widget; });
}

}  // namespace

void UTalvornViewportClient::AddViewportWidgetContent(UWidget& Widget, int32 ZOrder) {
    // The loading screen itself has to get past this test, which is why ShowLoadingScreen sets
    // m_LoadingScreenWidget before adding it.
    if (IsLoadingScreenUp() && &Widget != m_LoadingScreenWidget) {
        // A widget that is already waiting keeps its place and its first Z order.
        if (!Holds(m_DeferredWidgets, Widget)) m_DeferredWidgets.push_back({ZOrder, &Widget});
        return;
    }
    if (Holds(m_ViewportWidgets, Widget)) return;
    m_ViewportWidgets.push_back({ZOrder, &Widget});
    Super::AddViewportWidgetContent(Widget, ZOrder);
}

void UTalvornViewportClient::RemoveViewportWidgetContent(UWidget& Widget) {
    const auto IsIt = [&](const FViewportWidgetEntry& Entry) { return Entry.Widget == &Widget; };
    std::erase_if(m_ViewportWidgets, IsIt);
    // Without this, a widget removed under the loading screen would come back when it is hidden.
    std::erase_if(m_DeferredWidgets, IsIt);
    Super::RemoveViewportWidgetContent(Widget);
}

void UTalvornViewportClient::RemoveWidgetsOfWorld(const UWorld& World) {
    // The loop walks a copy because each removal erases from m_DeferredWidgets.
    for (const FViewportWidgetEntry& Entry : FEntries(m_DeferredWidgets)) {
        if (Entry.Widget && IsWidgetOfWorld(*Entry.Widget, World)) RemoveViewportWidgetContent(*Entry.Widget);
    }
    Super::RemoveWidgetsOfWorld(World);
}

bool UTalvornViewportClient::IsHoldingBack(const UWidget& Widget) const {
    return Holds(m_DeferredWidgets, Widget);
}

void UTalvornViewportClient::RemoveAllWidgetsForLoadingScreen() {
    // Held back before they go, so that one that another takes off as it leaves (the list of a box that closes it)
    // is forgotten like any widget removed under the loading screen, rather than coming back without its owner.
    m_DeferredWidgets = m_ViewportWidgets;
    for (const FViewportWidgetEntry& Entry : FEntries(m_ViewportWidgets)) {
        // Removing an earlier widget may have taken this one off too, so the copy is checked
        // against the live list.
        if (!Entry.Widget || !Holds(m_ViewportWidgets, *Entry.Widget)) continue;
        // Only the shown list is touched. This class's own RemoveViewportWidgetContent would erase
        // the deferred entry as well, and the widget would not be restored.
        std::erase_if(m_ViewportWidgets,
                      [&](const FViewportWidgetEntry& Shown) { return Shown.Widget == Entry.Widget; });
        Super::RemoveViewportWidgetContent(*Entry.Widget);
    }
}

void UTalvornViewportClient::RestoreDeferredWidgets() {
    // One at a time, since constructing one may remove another that is still waiting.
    while (!m_DeferredWidgets.empty()) {
        // Copied and erased before it is added, because adding can change the list under a
        // reference to its front.
        const FViewportWidgetEntry Entry = m_DeferredWidgets.front();
        m_DeferredWidgets.erase(m_DeferredWidgets.begin());
        if (Entry.Widget) AddViewportWidgetContent(*Entry.Widget, Entry.ZOrder);
    }
}

void UTalvornViewportClient::ShowLoadingScreen() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (IsLoadingScreenUp() || !Game) return;
    RemoveAllWidgetsForLoadingScreen();
    m_LoadingScreenWidget = Game->CreateLoadingScreenWidget();
    AddViewportWidgetContent(*m_LoadingScreenWidget, 0);
}

void UTalvornViewportClient::HideLoadingScreen() {
    if (!IsLoadingScreenUp()) return;
    RemoveViewportWidgetContent(*m_LoadingScreenWidget);
    // Cleared before the restore: while the loading screen counts as up, AddViewportWidgetContent
    // would queue each widget again and the restore loop would not end.
    m_LoadingScreenWidget = nullptr;
    RestoreDeferredWidgets();
}

void UTalvornViewportClient::InputBack() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // The back key does nothing under the loading screen, whose menus are off the viewport.
    if (UMenuManager* Menus = Game && !IsLoadingScreenUp() ? Game->GetMenuMgr() : nullptr) Menus->OnBackKey();
}

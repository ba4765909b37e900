/*
 * Keeps a table of module factories by name and a list of loaded modules in load order. Loading
 * looks in the list first, then runs the factory, lists the module and starts it; unloading shuts
 * it down before taking it off the list. Lookups in both ignore case.
 */
#include "Core/Modules.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Core/Immortal.h"
#include "Core/Strings.h"

namespace {

struct FLoadedModule {
    FString Name;
    std::shared_ptr<IModuleInterface> Module;
};

struct FModuleTable {
    std::map<FString, FModuleManager::FFactory, FLessIgnoreCase> Factories;
    std::vector<FLoadedModule> Loaded;
};

FModuleTable& Table() {
    // Built on the first call, so that `Register` can run from static initialisers in whatever
    // order they come.
    static TImmortal<FModuleTable> Instance;
    return *Instance;
}

/// Asked for every frame: no copy of the reference.
const std::shared_ptr<IModuleInterface>* FindLoaded(std::string_view Name) {
    const auto Found = std::ranges::find_if(
        Table().Loaded, [Name](const FLoadedModule& Entry) { return EqualsIgnoreCase(Entry.Name, Name); });
    return Found != Table().Loaded.end() ? &Found->Module : nullptr;
}

}  // namespace

bool FModuleManager::Register(std::string_view Name, FFactory Factory) {
    // The first factory for a name stays; another under the same name gets false.
    return Table().Factories.emplace(Name, Factory).second;
}

IModuleInterface* FModuleManager::LoadModule(std::string_view Name) {
    if (IModuleInterface* Loaded = GetModule(Name)) return Loaded;
    const auto Factory = Table().Factories.find(Name);
    if (Factory == Table().Factories.end()) return nullptr;

    const std::shared_ptr<IModuleInterface> Module = Factory->second();
    // Listed before it starts, so that a `LoadModule` of this name from within `StartupModule`
    // finds it instead of making a second.
    Table().Loaded.push_back({Factory->first, Module});
    Module->StartupModule();
    // Looked up again, because start-up may have changed the list.
    return GetModule(Name);
}

IModuleInterface* FModuleManager::GetModule(std::string_view Name) {
    const std::shared_ptr<IModuleInterface>* Module = FindLoaded(Name);
    return Module ? Module->get() : nullptr;
}

void FModuleManager::UnloadModule(std::string_view Name) {
    const std::shared_ptr<IModuleInterface>* Found = FindLoaded(Name);
    if (!Found) return;
    // Kept alive here, as its entry goes.
    const std::shared_ptr<IModuleInterface> Module = *Found;
    Module->ShutdownModule();
    std::erase_if(Table().Loaded, [&](const FLoadedModule& Entry) { return Entry.Module == Module; });
}

void FModuleManager::UnloadAllModules() {
    while (!Table().Loaded.empty()) UnloadModule(FString(Table().Loaded.back().Name));
}

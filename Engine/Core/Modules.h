#pragma once

#include <memory>

#include "Core/CoreTypes.h"

/// A part of the program that starts on first use. See `IMPLEMENT_MODULE`.
class IModuleInterface {
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
};

/// Finds modules by name, in any case.
class FModuleManager {
public:
    using FFactory = std::unique_ptr<IModuleInterface> (*)();

    static bool Register(std::string_view Name, FFactory Factory);

    /// Makes and starts the module unless it is loaded; null when no module has that name. A module counts as loaded
    /// from the beginning of its start-up to the end of its shutdown.
    static IModuleInterface* LoadModule(std::string_view Name);
    /// Null unless it is loaded.
    static IModuleInterface* GetModule(std::string_view Name);
    template <class T>
    static T* LoadModule(std::string_view Name) {
        return dynamic_cast<T*>(LoadModule(Name));
    }
    template <class T>
    static T* GetModule(std::string_view Name) {
        return dynamic_cast<T*>(GetModule(Name));
    }

    /// Shuts the module down and destroys it. The next use makes a new one.
    static void UnloadModule(std::string_view Name);
    /// The last loaded goes first.
    static void UnloadAllModules();
};

/// In the module's .cpp, outside any function.
#define IMPLEMENT_MODULE(Class, Name)                                                 \
    [[maybe_unused]] static const bool bRegistered##Class = FModuleManager::Register( \
        Name, []() -> std::unique_ptr<IModuleInterface> { return std::make_unique<Class>(); })

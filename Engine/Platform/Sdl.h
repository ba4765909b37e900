/*
 * Ties the lifetime of SDL objects and subsystems to C++ scope.
 */
#pragma once

#include <SDL.h>

#include <memory>

/// Frees each kind of SDL object in its own way.
struct FSdlDeleter {
    void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
    void operator()(SDL_Texture* Texture) const { SDL_DestroyTexture(Texture); }
    void operator()(SDL_Renderer* Renderer) const { SDL_DestroyRenderer(Renderer); }
    void operator()(SDL_Window* Window) const { SDL_DestroyWindow(Window); }
};

template <class T>
using TSdlPtr = std::unique_ptr<T, FSdlDeleter>;

/// Keeps one of SDL's subsystems running.
class FSdlSubsystem {
public:
    // A failed start is kept as flag 0, for which the destructor's call quits nothing.
    explicit FSdlSubsystem(Uint32 Flag) : m_Flag(SDL_InitSubSystem(Flag) == 0 ? Flag : 0) {}
    ~FSdlSubsystem() { SDL_QuitSubSystem(m_Flag); }
    // SDL counts the starts of a subsystem, so a copy would quit it once too often.
    FSdlSubsystem(const FSdlSubsystem&) = delete;
    FSdlSubsystem& operator=(const FSdlSubsystem&) = delete;

    bool IsRunning() const { return m_Flag != 0; }

private:
    Uint32 m_Flag;
};

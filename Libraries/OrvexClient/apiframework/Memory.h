#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace apiframework {

using MallocFunction = void* (*)(std::size_t size);
using FreeFunction = void (*)(void* memory);
using ReallocFunction = void* (*)(void* memory, std::size_t size);
using StrdupFunction = char* (*)(const char* text);
using CallocFunction = void* (*)(std::size_t count, std::size_t size);

/// The five hooks form one allocator: set them together, before the library's first allocation.
/// A null hook stands for the C library's function.
void setMallocFunction(MallocFunction hook);
void setFreeFunction(FreeFunction hook);
void setReallocFunction(ReallocFunction hook);
void setStrdupFunction(StrdupFunction hook);
void setCallocFunction(CallocFunction hook);

MallocFunction getMallocFunction();
FreeFunction getFreeFunction();
ReallocFunction getReallocFunction();
StrdupFunction getStrdupFunction();
CallocFunction getCallocFunction();

void* allocate(std::size_t size);
void deallocate(void* memory);
void* reallocate(void* memory, std::size_t size);

/// `allocate` for the callers that the language forbids to return null; throws `std::bad_alloc` instead.
void* allocateOrThrow(std::size_t size);

/// A standard allocator over the hooks.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocateOrThrow(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t) noexcept { apiframework::deallocate(memory); }

    friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

/// Base of the classes that live in a `std::unique_ptr`: `std::make_unique` then goes through the hooks.
struct HookAllocated {
    static void* operator new(std::size_t size) { return allocateOrThrow(size); }
    static void operator delete(void* memory) noexcept { deallocate(memory); }
};

/// `std::make_shared` through the hooks.
template <class T, class... Args>
std::shared_ptr<T> makeShared(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

/// Converts to and from `std::string` explicitly; the library's functions take `std::string_view`, which accepts both.
using string = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

template <class T>
using vector = std::vector<T, Allocator<T>>;

template <class Key, class T, class Compare = std::less<>>
using map = std::map<Key, T, Compare, Allocator<std::pair<const Key, T>>>;

/// The standard function type takes no allocator, so large captures are the one thing the hooks do not see.
template <class Signature>
using function = std::function<Signature>;

using Bytes = vector<unsigned char>;
using StringList = vector<string>;
using StringMap = map<string, string>;

}  // namespace apiframework

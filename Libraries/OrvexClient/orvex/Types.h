#pragma once

#include "apiframework/Value.h"

namespace orvex {

// The framework's vocabulary, which every part of the client speaks.
using apiframework::Binary;
using apiframework::Bool;
using apiframework::Bytes;
using apiframework::cloneValue;
using apiframework::Datetime;
using apiframework::Double;
using apiframework::function;
using apiframework::HookAllocated;
using apiframework::Integer;
using apiframework::List;
using apiframework::ListPtr;
using apiframework::makeShared;
using apiframework::map;
using apiframework::Map;
using apiframework::MapPtr;
using apiframework::string;
using apiframework::String;
using apiframework::StringList;
using apiframework::StringMap;
using apiframework::Value;
using apiframework::valueAs;
using apiframework::ValuePtr;
using apiframework::vector;

class Client;
class DataStore;
class ObjectBuilder;
class Request;

/// Runs exactly once, on the thread that drives the client. It must be set.
using RequestCompletion = function<void(Request*)>;

/// Callbacks under names of their owners' choosing.
template <class... Args>
using Listeners = map<string, function<void(Args...)>>;

/// Calls the listeners in the order of their names. The table is taken by value, so a listener may change it.
template <class... Args, class... Given>
void notifyAll(Listeners<Args...> listeners, const Given&... arguments) {
    for (const auto& [name, listener] : listeners) listener(arguments...);
}

}  // namespace orvex

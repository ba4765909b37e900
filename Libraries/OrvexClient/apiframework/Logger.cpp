/*
 * Joins a message's pieces into one text and hands that same text to each sink in turn.
 */
#include "apiframework/Logger.h"

namespace apiframework {

void Logger::addSink(std::string_view name, Sink sink) {
    const std::lock_guard guard(lock_);
    sinks_.insert_or_assign(string(name), std::move(sink));
}

void Logger::deliver(LogLevel level, std::initializer_list<std::string_view> pieces) {
    string text;
    for (const std::string_view piece : pieces) text += piece;

    // Taken after the text is joined, so the lock covers only the sinks.
    const std::lock_guard guard(lock_);
    for (const auto& [name, sink] : sinks_) sink(level, text);
}

}  // namespace apiframework

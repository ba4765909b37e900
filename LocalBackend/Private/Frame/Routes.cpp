/*
 * Each `FRoute` enters itself in one sorted table as it is constructed, and `FindRoute` tries the
 * patterns in that order and takes the first that fits. The table holds bare pointers, so a route
 * must stay where it was constructed for as long as lookups go on.
 */
#include "Frame/Routes.h"

namespace {

/// By pattern. Letters sort before '{', which is what puts fixed words first.
std::map<FString, const FRoute*>& GetRoutes() {
    // Made on first use, so it is there even for a route constructed during static initialisation.
    static std::map<FString, const FRoute*> Routes;
    return Routes;
}

std::string_view TakeSegment(std::string_view& Path) {
    // The search starts past the leading slash: "/users/42" gives "/users" and leaves "/42".
    const std::string_view Segment = Path.substr(0, Path.find('/', 1));
    Path.remove_prefix(Segment.size());
    return Segment;
}

std::optional<FJsonObject> Match(std::string_view Pattern, std::string_view Verb, std::string_view Path) {
    const std::string_view WantedVerb = Pattern.substr(0, Pattern.find(' '));
    if (WantedVerb != "*" && WantedVerb != Verb) return std::nullopt;
    Pattern.remove_prefix(WantedVerb.size() + 1);

    FJsonObject Parts;
    while (!Pattern.empty() || !Path.empty()) {
        const std::string_view Wanted = TakeSegment(Pattern);
        const std::string_view Given = TakeSegment(Path);
        // "/{id}" against "/42" sets "id" to "42"; a missing segment or a bare "/" fills no part.
        if (Wanted.starts_with("/{") && Given.size() > 1) {
            Parts.Set(Wanted.substr(2, Wanted.size() - 3), Given.substr(1));
        } else if (Wanted != Given) {
            return std::nullopt;
        }
    }
    return Parts;
}

}  // namespace

FRoute::FRoute(std::string_view InPattern, EAccess InAccess, FHandler InHandler, FPreparation InPrepare)
    : Pattern(InPattern), Access(InAccess), Handler(std::move(InHandler)), Prepare(std::move(InPrepare)) {
    if (!GetRoutes().emplace(Pattern, this).second) throw std::logic_error(Pattern + " is defined twice");
}

std::vector<FString> ListRoutes() {
    std::vector<FString> Patterns;
    for (const auto& [Pattern, Route] : GetRoutes()) Patterns.push_back(Pattern);
    return Patterns;
}

FRouteMatch FindRoute(std::string_view Verb, std::string_view Path) {
    for (const auto& [Pattern, Route] : GetRoutes()) {
        if (std::optional<FJsonObject> Parts = Match(Pattern, Verb, Path)) return {Route, std::move(*Parts)};
    }
    return {};
}

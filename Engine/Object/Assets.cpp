#include "Object/Assets.h"

#include <algorithm>
#include <set>

#include "Core/Files.h"
#include "Core/Immortal.h"
#include "Core/Paths.h"
#include "Core/Strings.h"
#include "Object/Object.h"
#include "Script/ScriptAssets.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view IndexName = "Index";

struct FAsset {
    /// What its file gave: a class, the description of an object, or null when it is missing or broken.
    FJsonValue Source;
    TWeakObjectPtr<UObject> Object;
    TObjectPtr<UObject> KeptUntilNextMap;
    bool bBeingCreated = false;
};

struct FContent {
    std::map<FString, fs::path> Mounts;
    std::unordered_map<FString, FAsset> Assets;
};

FContent& GetContent() {
    static TImmortal<FContent> Content;
    return *Content;
}

/// "/Game/X/Y" from any of the ways to spell it, such as "/Game/X/Y.Y" and "Blueprint'/Game/X/Y.Y_C'".
FString NormalizePath(std::string_view Path) {
    if (const size_t Quote = Path.find('\''); Quote != Path.npos && Path.ends_with('\'')) {
        Path = Path.substr(Quote + 1, Path.size() - Quote - 2);
    }
    const size_t LastSlash = Path.rfind('/');
    return FString(LastSlash == Path.npos ? Path : Path.substr(0, Path.find('.', LastSlash)));
}

std::optional<fs::path> FindFile(const FString& Path, std::string_view Extension) {
    std::optional<fs::path> File = ResolveContentPath(Path);
    std::error_code Ignored;
    return File && fs::is_regular_file(File->concat(Extension), Ignored) ? File : std::nullopt;
}

FString IndexOf(const FString& Folder) {
    return fmt::format("{}/{}", Folder, IndexName);
}

/// An asset is a file of its own, or an entry in the index of its folder or of one above.
FJsonValue ReadSource(const FString& Path) {
    if (Path.ends_with(IndexOf(""))) return {};
    if (FindFile(Path, ".lua")) return ReadScriptAsset(Path, {}, Path);
    if (const std::optional<fs::path> Picture = FindFile(Path, ".svg")) {
        return FJsonObject{{"Class", "UTexture2D"}, {"Svg", ReadFile(*Picture).value_or("")}};
    }
    for (size_t Slash = Path.rfind('/'); Slash != 0 && Slash != Path.npos; Slash = Path.rfind('/', Slash - 1)) {
        const FString Index = IndexOf(Path.substr(0, Slash));
        if (!FindFile(Index, ".lua")) continue;
        if (FJsonValue Source = ReadScriptAsset(Index, Path.substr(Slash + 1), Path); !Source.IsNull()) return Source;
    }
    return {};
}

FAsset& FindAsset(const FString& Path) {
    // The entry exists while its file is read, so an asset that names itself finds nothing instead of recursing.
    const auto [Entry, bNew] = GetContent().Assets.try_emplace(Path);
    FAsset& Asset = Entry->second;
    if (bNew) Asset.Source = ReadSource(Path);
    return Asset;
}

void CreateAssetObject(const FString& Path, FAsset& Asset) {
    if (std::exchange(Asset.bBeingCreated, true)) return ReportContentError(Path, "the asset refers to itself");
    FFillContext Context(EFillSource::Content);
    Asset.Object = CreateObject(UObject::StaticClass(), Asset.Source, Context, Path.substr(Path.rfind('/') + 1));
    Context.LogProblems(Path);
    Asset.bBeingCreated = false;
}

/// The asset paths that the files under a folder give rise to.
void ListFiles(const FString& Folder, std::set<FString>& Paths) {
    const std::optional<fs::path> Directory = ResolveContentPath(Folder);
    std::error_code Ignored;
    for (const fs::path& File : fs::recursive_directory_iterator(Directory.value_or(""), Ignored)) {
        if (File.extension() != ".lua" && File.extension() != ".svg") continue;
        Paths.insert(Folder + "/" + File.lexically_relative(*Directory).replace_extension().generic_string());
    }
    for (size_t Slash = Folder.rfind('/'); Slash != 0 && Slash != Folder.npos; Slash = Folder.rfind('/', Slash - 1)) {
        Paths.insert(IndexOf(Folder.substr(0, Slash)));
    }
    for (const FString& Path : std::set(Paths)) {
        if (!Path.ends_with(IndexOf("")) || !FindFile(Path, ".lua")) continue;
        const FString Prefix = Path.substr(0, Path.size() - IndexName.size());
        for (const FString& Name : ListScriptIndex(Path)) Paths.insert(Prefix + Name);
    }
}

}  // namespace

void MountContent(const FString& Name, const fs::path& Folder) {
    GetContent().Mounts[Name] = Folder;
}

std::optional<fs::path> ResolveContentPath(std::string_view Path) {
    const std::vector<FString> Steps = Split(Path, "/");
    if (!Path.starts_with('/') || Steps.empty() || !std::ranges::all_of(Steps, IsPlainFileName)) return std::nullopt;

    const auto Mount = GetContent().Mounts.find(Steps.front());
    if (Mount == GetContent().Mounts.end() && Steps.front() != "Game") return std::nullopt;
    fs::path File = Mount == GetContent().Mounts.end() ? FPaths::ContentDir() : Mount->second;
    for (const FString& Step : std::span(Steps).subspan(1)) File /= Step;
    return File;
}

std::vector<FString> ListContentPaths(std::string_view FolderPath, bool bRecursive) {
    const FString Folder(FolderPath.substr(0, FolderPath.find_last_not_of('/') + 1));
    std::set<FString> Candidates;
    ListFiles(Folder, Candidates);

    std::vector<FString> Paths;
    for (const FString& Path : Candidates) {
        const bool bInside = Path.starts_with(Folder + "/") && (bRecursive || Path.rfind('/') == Folder.size());
        if (bInside) Paths.push_back(Path);
    }
    return Paths;
}

std::vector<FString> ListAssets(std::string_view Folder, bool bRecursive) {
    std::vector<FString> Paths = ListContentPaths(Folder, bRecursive);
    std::erase_if(Paths, [](const FString& Path) { return FindAsset(Path).Source.IsNull(); });
    return Paths;
}

bool IsAssetLoaded(std::string_view Path) {
    const auto Found = GetContent().Assets.find(NormalizePath(Path));
    return Found != GetContent().Assets.end() && Found->second.Object;
}

void ReleaseUnusedAssets() {
    for (auto& [Path, Asset] : GetContent().Assets) Asset.KeptUntilNextMap.Reset();
}

TEvent<const FStringAssetReference&>& OnSoftReferenceFilled() {
    static TImmortal<TEvent<const FStringAssetReference&>> Event;
    return *Event;
}

FString UObject::GetPathName() const {
    for (const auto& [Path, Asset] : GetContent().Assets) {
        if (Asset.Object == this) return Path;
    }
    return {};
}

FStringAssetReference::FStringAssetReference(FString Path) {
    if (!EqualsIgnoreCase(Path, "None")) m_Path = std::move(Path);
}

bool FStringAssetReference::TryLoad() const {
    return LoadObject() || LoadClass();
}

UObject* FStringAssetReference::LoadObject() const {
    if (IsNull()) return nullptr;
    const FString Path = NormalizePath(m_Path);
    FAsset& Asset = FindAsset(Path);
    if (!Asset.Object && Asset.Source.IsObject()) CreateAssetObject(Path, Asset);
    return Asset.KeptUntilNextMap = Asset.Object;
}

UClass* FStringAssetReference::LoadClass() const {
    if (UClass* Known = Contains(m_Path, "#") ? FindScriptClass(m_Path) : nullptr) return Known;
    if (!Contains(m_Path, "/")) return FindClass(m_Path);
    const auto* Handle = FindAsset(NormalizePath(m_Path)).Source.AsHandle<FClassHandle>();
    return Handle ? Handle->Class : nullptr;
}

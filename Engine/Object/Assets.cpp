#include "Object/Assets.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "Core/Files.h"
#include "Core/Immortal.h"
#include "Core/KeyedHash.h"
#include "Core/Paths.h"
#include "Core/Strings.h"
#include "Object/Object.h"
#include "Object/ObjectHeap.h"
#include "Script/ScriptAssets.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view IndexName = "Index";

struct FAsset {
    /// What its file gave: a class, the description of an object, or null when it is missing or broken.
    FJsonValue Source;
    /// The script that gave it, or the picture that it is, as it was when read.
    FString File;
    std::optional<FFileStamp> PictureStamp;
    TWeakObjectPtr<UObject> Object;
    /// Held for as long as its file stays the same, so that the next map that needs it finds it made.
    TObjectPtr<UObject> Kept;
    /// The other assets that it was read or made with: a class it extends, an object it points to. It goes with them.
    std::set<FString> Uses;
    bool bBeingCreated = false;
};

struct FContent {
    std::map<FString, fs::path> Mounts;
    /// Keyed by any path asked for, which a reply may have named.
    std::unordered_map<FString, FAsset, FKeyedHash, std::equal_to<>> Assets;
    /// The assets being read or made now, innermost last.
    std::vector<FString> Reading;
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
void ReadSource(const FString& Path, FAsset& Asset) {
    if (Path.ends_with(IndexOf(""))) return;
    if (FindFile(Path, ".lua")) {
        Asset.File = Path;
        Asset.Source = ReadScriptAsset(Path, {}, Path);
        return;
    }
    if (const std::optional<fs::path> Picture = FindFile(Path, ".svg")) {
        Asset.PictureStamp = GetFileStamp(*Picture);
        Asset.Source = FJsonObject{{"Class", "UTexture2D"}, {"Svg", ReadFile(*Picture).value_or("")}};
        return;
    }
    for (size_t Slash = Path.rfind('/'); Slash != 0 && Slash != Path.npos; Slash = Path.rfind('/', Slash - 1)) {
        const FString Index = IndexOf(Path.substr(0, Slash));
        if (!FindFile(Index, ".lua")) continue;
        if (FJsonValue Source = ReadScriptAsset(Index, Path.substr(Slash + 1), Path); !Source.IsNull()) {
            Asset.File = Index;
            Asset.Source = std::move(Source);
            return;
        }
    }
}

/// Counts as reading or making an asset for as long as it lives: whatever asset is found meanwhile is one it uses.
class FReadingAsset {
public:
    explicit FReadingAsset(const FString& Path) { GetContent().Reading.push_back(Path); }
    ~FReadingAsset() { GetContent().Reading.pop_back(); }
    FReadingAsset(const FReadingAsset&) = delete;
    FReadingAsset& operator=(const FReadingAsset&) = delete;
};

FAsset& FindAsset(const FString& Path) {
    FContent& Content = GetContent();
    if (!Content.Reading.empty() && Content.Reading.back() != Path) {
        if (const auto User = Content.Assets.find(Content.Reading.back()); User != Content.Assets.end())
            User->second.Uses.insert(Path);
    }
    // The entry exists while its file is read, so an asset that names itself finds nothing instead of recursing.
    const auto [Entry, bNew] = Content.Assets.try_emplace(Path);
    FAsset& Asset = Entry->second;
    if (bNew) {
        const FReadingAsset Reading(Path);
        ReadSource(Path, Asset);
    }
    return Asset;
}

/// Whether the asset must be read again: its file changed, or there was nothing to read, which there may be now.
bool IsOutdated(const FString& Path, const FAsset& Asset, const std::set<FString>& ChangedScripts) {
    if (Asset.Source.IsNull()) return true;
    if (!Asset.File.empty()) return ChangedScripts.contains(Asset.File);
    const std::optional<fs::path> Picture = FindFile(Path, ".svg");
    return !Picture || GetFileStamp(*Picture) != Asset.PictureStamp;
}

void CreateAssetObject(const FString& Path, FAsset& Asset) {
    if (std::exchange(Asset.bBeingCreated, true)) return ReportContentError(Path, "the asset refers to itself");
    FFillContext Context(EFillSource::Content);
    const FReadingAsset Reading(Path);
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

void ReleaseChangedAssets() {
    auto& Assets = GetContent().Assets;
    std::set<FString> Forgotten = ForgetChangedScripts();
    std::set<FString> Outdated;
    for (;;) {
        for (const auto& [Path, Asset] : Assets) {
            if (!Asset.bBeingCreated && IsOutdated(Path, Asset, Forgotten)) Outdated.insert(Path);
        }
        // What was read or made with an outdated asset holds the old one, and goes too, its script run again; a path
        // that named nothing and still names nothing takes nothing with it.
        std::set<FString> Gone;
        for (const FString& Path : Outdated) {
            if (!Assets.at(Path).Source.IsNull() || FindFile(Path, ".lua") || FindFile(Path, ".svg")) Gone.insert(Path);
        }
        for (bool bGrew = true; std::exchange(bGrew, false);) {
            for (const auto& [Path, Asset] : Assets) {
                if (Asset.bBeingCreated || Gone.contains(Path)) continue;
                if (std::ranges::any_of(Asset.Uses, [&](const FString& Used) { return Gone.contains(Used); })) {
                    Gone.insert(Path);
                    bGrew = true;
                }
            }
        }
        std::set<FString> Forget;
        for (const FString& Path : Gone) {
            Outdated.insert(Path);
            if (const FString& File = Assets.at(Path).File; !File.empty() && !Forgotten.contains(File))
                Forget.insert(File);
        }
        if (Forget.empty()) break;
        Forgotten.merge(ForgetChangedScripts(Forget));
    }
    std::erase_if(Assets, [&](const auto& Entry) { return Outdated.contains(Entry.first); });
}

void ReleaseAllAssets() {
    for (auto& [Path, Asset] : GetContent().Assets) Asset.Kept.Reset();
}

int32 CountKeptAssetObjects() {
    std::unordered_set<const UObject*> Kept;
    for (const auto& [Path, Asset] : GetContent().Assets) {
        if (Asset.Kept) Kept.insert(Asset.Kept.Get());
    }
    return int32(std::ranges::count_if(FObjectHeap::GetObjectsOfClass(UObject::StaticClass()), [&](UObject* Object) {
        while (UObject* Outer = Object->GetOuter()) Object = Outer;
        return Kept.contains(Object);
    }));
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
    return Asset.Kept = Asset.Object;
}

UClass* FStringAssetReference::LoadClass() const {
    if (UClass* Known = Contains(m_Path, "#") ? FindScriptClass(m_Path) : nullptr) return Known;
    if (!Contains(m_Path, "/")) return FindClass(m_Path);
    const auto* Handle = FindAsset(NormalizePath(m_Path)).Source.AsHandle<FClassHandle>();
    return Handle ? Handle->Class : nullptr;
}

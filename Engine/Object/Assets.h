#pragma once

#include <filesystem>

#include "Object/References.h"

/// Lets "/Name/X/Y" mean Folder/X/Y. "/Game" is the content folder from the start.
void MountContent(const FString& Name, const std::filesystem::path& Folder);
/// The file or folder that an asset path names, without extension. Nothing for a path that leaves its content root.
std::optional<std::filesystem::path> ResolveContentPath(std::string_view Path);
/// The paths of the assets and script classes in a folder, sorted.
std::vector<FString> ListAssets(std::string_view Folder, bool bRecursive = true);
/// The same without reading or generating any of them, so it also lists the modules.
std::vector<FString> ListContentPaths(std::string_view Folder, bool bRecursive = true);
/// Whether the object of that path is in memory. Reads no file.
bool IsAssetLoaded(std::string_view Path);
/// Assets stay in memory once loaded, for as long as their files stay the same. This lets go of those whose files
/// changed, or appeared, since they were read, so that they are read again when next needed. Loading an asset meanwhile
/// gives the object that is kept.
void ReleaseChangedAssets();
/// Lets go of all the loaded assets, so that those which nothing else holds are freed.
void ReleaseAllAssets();
/// The live objects that are kept assets or their parts: objects that outlive a map because the content keeps them.
int32 CountKeptAssetObjects();

/// Tells of each path that content puts into an asset reference. Nothing loads those until they are needed, so this is
/// how a check of the content finds the dangling ones.
TEvent<const FStringAssetReference&>& OnSoftReferenceFilled();

// The table pool.
#include "framework/data/VSheetDataPool.h"

#include "engine/assets/AssetTypes.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Lurix {

// Keeps loaded config tables findable by class, asset name and short path. A finished bundle goes
// through OnAssetLoadBack to LoadFromJson, which builds the table, and on to FileTable, which
// enters it in its class's name map and list and, given a path, in the path map. GetSheet reads
// the class entries, and UnLoadAsset takes a table out of all three places. Class entries are
// reached by position through _classIndex, so the two must change together.
ENGINE_TYPE_DEFINE(VSheetDataPool, "Lurix.VSheetDataPool")

VSheetDataPool::ClassEntry* VSheetDataPool::Exact(const engine::TypeInfo& type) {
    const auto it = _classIndex.find(&type);
    return it == _classIndex.end() ? nullptr : &_classes[it->second];
}

VSheetDataPool::ClassEntry& VSheetDataPool::EntryOf(const engine::TypeInfo& type) {
    if (ClassEntry* entry = Exact(type)) return *entry;
    // The size before the push is the position the new entry gets. The push may move the whole
    // vector, so a pointer or reference to an entry must not be kept across it.
    _classIndex.emplace(&type, _classes.size());
    _classes.push_back(ClassEntry{&type, {}, {}});
    return _classes.back();
}

bool VSheetDataPool::FileTable(const std::shared_ptr<engine::Reflected>& asset,
                               const std::string& shortPath) {
    auto table = std::dynamic_pointer_cast<VSheetDataBase>(asset);
    if (!table) return false;
    ClassEntry& entry = EntryOf(table->GetType());
    // Asset names are unique within a class; a repeat is a content fault, and the first copy
    // (which readers may already hold) stays the one found.
    if (!entry.byName.emplace(table->name(), table).second) {
        engine::Log::Error("数据表重名 " + table->GetType().fullName() + " " + table->name() +
                           ",保留先加载的");
        return false;
    }
    // Reached once the name was accepted, so a refused copy enters neither the list nor the path
    // map.
    entry.list.push_back(table);
    if (!shortPath.empty()) _byShortPath[shortPath] = table;
    return true;
}

std::shared_ptr<VSheetDataBase> VSheetDataPool::LoadFromJson(const engine::Json& asset,
                                                             const std::string& shortPath) {
    std::string error;
    auto table = VSheetDataBase::FromJson(asset, &error);
    if (!table) {
        engine::Log::Error("无法读取数据表 " + shortPath + ": " + error);
        return nullptr;
    }
    return FileTable(table, shortPath) ? table : nullptr;
}

void VSheetDataPool::UnLoadAsset(const std::shared_ptr<VSheetDataBase>& asset) {
    if (!asset) return;
    if (ClassEntry* entry = Exact(asset->GetType())) {
        const auto named = entry->byName.find(asset->name());
        // A refused duplicate can share the name, so the pointer is compared too; otherwise
        // unloading the duplicate would unfile the table that was kept.
        if (named != entry->byName.end() && named->second == asset) entry->byName.erase(named);
        std::erase(entry->list, asset);
    }
    std::erase_if(_byShortPath, [&](const auto& item) { return item.second == asset; });
}

void VSheetDataPool::UnLoadAsset(const std::string& shortPath) {
    const auto it = _byShortPath.find(shortPath);
    if (it != _byShortPath.end()) {
        // The copy matters: the call below erases the map item behind it, and a reference to its
        // value would dangle during that erase.
        const auto table = it->second;
        UnLoadAsset(table);
    }
    VNoneInstancePool::UnLoadAsset(shortPath);
}

void VSheetDataPool::OnAssetLoadBack(VBundle* bundle) {
    VNoneInstancePool::OnAssetLoadBack(bundle);
    if (bundle == nullptr) return;
    if (const auto* table = dynamic_cast<const engine::TableAsset*>(bundle->GetAsset())) {
        LoadFromJson(table->json(), bundle->configPath());
    }
}

std::shared_ptr<VSheetDataBase> VSheetDataPool::GetSheet(const engine::TypeInfo& type,
                                                         std::string_view sheetName) {
    if (sheetName.empty()) {
        const ClassEntry* entry = Exact(type);
        if (!entry) {
            const auto it = std::find_if(_classes.begin(), _classes.end(),
                                         [&](const ClassEntry& e) { return e.type->Is(type); });
            if (it == _classes.end()) return nullptr;
            entry = &*it;
        }
        // An entry outlives its tables, so the list can be empty. An empty exact entry gives null
        // without a look at derived classes.
        return entry->list.empty() ? nullptr : entry->list.front();
    }
    const std::string name(sheetName);
    if (const ClassEntry* entry = Exact(type)) {
        const auto it = entry->byName.find(name);
        if (it != entry->byName.end()) return it->second;
        engine::Log::Error("无法获取 " + type.fullName() + " 类型的数据表 " + name);
        return nullptr;
    }
    for (const ClassEntry& entry : _classes) {
        if (!entry.type->Is(type)) continue;
        const auto it = entry.byName.find(name);
        // The first matching class settles the answer; later derived classes are not searched.
        // Unlike a miss in the exact class, this one is not logged.
        return it == entry.byName.end() ? nullptr : it->second;
    }
    return nullptr;
}

void VSheetDataPool::DoDestroy() {
    _classes.clear();
    _classIndex.clear();
    _byShortPath.clear();
    VNoneInstancePool::DoDestroy();
}

}  // namespace Lurix

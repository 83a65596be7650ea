// The table pool: a shared-asset pool whose loaded table assets it turns into tables, filing each
// by its exact class and asset name, in filing order, and finding a table by class (or a class
// deriving from it) and name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/data/VSheetDataBase.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VSheetDataPool : public VNoneInstancePool {
    ENGINE_TYPE(VSheetDataPool, VNoneInstancePool)

    VSheetDataPool() : VNoneInstancePool("SheetData") {}

    // The tables of one class: by name, and in filing order.
    struct ClassEntry {
        const engine::TypeInfo* type = nullptr;
        std::unordered_map<std::string, std::shared_ptr<VSheetDataBase>> byName;
        std::vector<std::shared_ptr<VSheetDataBase>> list;
    };

    // Files a loaded asset when it is a table; the asset keeps the short path it was loaded
    // under for UnLoadAsset(shortPath). A second table of the same class and name is refused
    // with an error (the first stays filed). True when the table was filed.
    virtual bool FileTable(const std::shared_ptr<engine::Reflected>& asset,
                           const std::string& shortPath = {});
    // Builds a table from its JSON asset form and files it; null (with an error) when the JSON
    // is not a table asset or the table could not be filed.
    std::shared_ptr<VSheetDataBase> LoadFromJson(const engine::Json& asset,
                                                 const std::string& shortPath = {});

    // Unfiles the table; its class keeps its (possibly empty) entry.
    virtual void UnLoadAsset(const std::shared_ptr<VSheetDataBase>& asset);
    // Unfiles the table of that short path and unloads its asset.
    void UnLoadAsset(const std::string& shortPath) override;
    using VNoneInstancePool::UnLoadAsset;

    // The table of class type (or the first filed class deriving from it) with that name; an empty
    // name gives the first filed table. Null when nothing matches. Subclasses choose names here.
    virtual std::shared_ptr<VSheetDataBase> GetSheet(const engine::TypeInfo& type,
                                                     std::string_view sheetName);
    template <class T>
    std::shared_ptr<T> GetSheet(std::string_view sheetName) {
        return std::dynamic_pointer_cast<T>(GetSheet(T::StaticType(), sheetName));
    }

    // Every filed class in the order first filed.
    const std::vector<ClassEntry>& classes() const { return _classes; }

    void DoDestroy() override;

  protected:
    // A table asset's bundle has loaded: the asset is filed by the pool, its table here.
    void OnAssetLoadBack(VBundle* bundle) override;

  private:
    ClassEntry* Exact(const engine::TypeInfo& type);
    ClassEntry& EntryOf(const engine::TypeInfo& type);

    std::vector<ClassEntry> _classes;
    std::unordered_map<const engine::TypeInfo*, size_t> _classIndex;
    std::map<std::string, std::shared_ptr<VSheetDataBase>> _byShortPath;
};

}  // namespace Lurix

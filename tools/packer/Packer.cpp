// The content packer.
#include "tools/packer/Packer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/PackageCheck.h"
#include "engine/platform/Files.h"
#include "tools/common/InputTree.h"
#include "tools/packer/ContentCheck.h"
#include "tools/packer/LayoutCheck.h"
#include "tools/packer/PassTablesCheck.h"
#include "tools/packer/ReferenceCheck.h"
#include "tools/packer/TaskChainCheck.h"

namespace zuvu_tools {
namespace fs = std::filesystem;
using engine::Json;

namespace {

// Packs project folders of content into bundle archives, a batch table and a manifest per folder.
// Pack first gathers the source files of all roots by folder and bundle name, then parses, checks
// and builds each bundle in memory, setting aside the tables that can only be judged together.
// Those cross-table checks and the walk over the dependencies follow, and a single error up to
// that point ends the run before the output is touched. Only then are the folders rewritten, each
// with its manifest last, and the config file copied.
bool IsPassTable(const std::string& bundleName) {
    for (const std::string_view name :
         {kItemTableBundle, kPassChapterTableBundle, kPassDailyTableBundle, kPassMissionTableBundle,
          kPassRewardTableBundle, kPassPerkTableBundle}) {
        if (bundleName == name) return true;
    }
    return false;
}

}  // namespace

namespace {

constexpr const char* kBundleRoot = "assets/vbundles";
// The game refuses longer dependency chains, so the packer does too.
constexpr size_t kMaxDependencyDepth = 64;

// One input file and the names it is packed under. The file path is kept so that a refusal can
// point at the file on disk, not just at the bundle.
struct Source {
    std::string folder;
    std::string bundleName;
    fs::path file;
};

bool ReadBytes(const fs::path& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The kinds whose bytes must parse as a JSON object. Files of other known kinds are packed as they
// are, with no look at their content.
bool IsJsonKind(engine::BundleKind kind) {
    using K = engine::BundleKind;
    return kind == K::Template || kind == K::Scene || kind == K::Table || kind == K::Data ||
           kind == K::SpriteAtlas || kind == K::AnimatorController;
}

// Files that are not assets of their own.
bool Skipped(const std::string& bundleName) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken as the
    // file name.
    const std::string file = bundleName.substr(bundleName.rfind('/') + 1);
    if (!file.empty() && file.front() == '.') return true;
    // Table sources; the table converter writes their .asset files into another root.
    return bundleName.find("/xlsxassets/") != std::string::npos &&
           engine::BundleExtension(bundleName) == ".csv";
}

// Follows the dependencies from name; a cycle or a chain too deep is the fault. sound collects
// the names already known to be neither, so shared dependencies are followed once.
template <class Built>
std::string DependencyFault(const std::map<std::string, Built>& bundles, const std::string& name,
                            std::vector<std::string>& chain, std::set<std::string>& sound) {
    // The chain holds the names above this one, so 64 nested bundles pass and a 65th is the fault.
    if (chain.size() >= kMaxDependencyDepth) {
        return "dependencies nested deeper than " + std::to_string(kMaxDependencyDepth);
    }
    // A name that was not built is no fault here: Pack has already refused either the bundle
    // itself or the dependency that names it.
    const auto it = bundles.find(name);
    if (it == bundles.end() || sound.contains(name)) return {};
    chain.push_back(name);
    for (const auto& dependency : it->second.dependencies) {
        // Looks for the dependency among the names being followed right now. With a needing b and
        // b needing a, the chain is a, b when a turns up again, and the text reads "a -> b -> a".
        if (std::find(chain.begin(), chain.end(), dependency) != chain.end()) {
            std::string ring;
            for (const auto& link : chain) ring += link + " -> ";
            return "dependency cycle " + ring + dependency;
        }
        if (std::string fault = DependencyFault(bundles, dependency, chain, sound); !fault.empty())
            return fault;
    }
    // Taken off again so that a sibling reached by another branch is not mistaken for part of a
    // cycle. After a fault the chain is left as it is, which is why the caller starts each bundle
    // with a fresh one.
    chain.pop_back();
    sound.insert(name);
    return {};
}

}  // namespace

PackResult Pack(const PackOptions& options) {
    PackResult result;
    // Records the error and lets the run go on, so that one run can report the faults of many
    // files. The caller has to skip the broken item itself.
    auto refuse = [&result](const std::string& where, const std::string& why) {
        result.errors.push_back(where + ": " + why);
    };

    // Gather: folder -> bundle name -> source, from every root, then the overlays over them.
    std::map<std::string, std::map<std::string, Source>> folders;
    for (const auto& folder : options.folders) {
        if (const std::string why = engine::CheckBundleName(folder); !why.empty()) {
            refuse(folder, "bad project folder name: " + why);
        } else {
            // The bare index creates an empty entry, which is enough to have a manifest written
            // for a folder no root has content for.
            folders[folder];
        }
    }
    // The order matters: plain roots come first, so that an overlay finds the files it replaces
    // already gathered.
    std::vector<std::pair<std::string, bool>> roots;
    for (const auto& root : options.roots) roots.emplace_back(root, false);
    for (const auto& root : options.overlayRoots) roots.emplace_back(root, true);
    for (const auto& [rootText, overlay] : roots) {
        const fs::path root(rootText);
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            refuse(rootText, "input root is no folder");
            continue;
        }
        InputTree tree(root);
        for (const fs::path& folderPath : tree.Folders(root)) {
            const std::string folder = folderPath.filename().string();
            const fs::path bundles = folderPath / kBundleRoot;
            // Folders without an assets/vbundles directory are passed over without an error,
            // before their name is even checked.
            if (!fs::is_directory(bundles, ec)) continue;
            if (const std::string why = engine::CheckBundleName(folder);
                !why.empty() || folder.find('/') != std::string::npos) {
                refuse(folderPath.string(), "bad project folder name: " + why);
                continue;
            }
            for (const fs::path& file : tree.Files(bundles)) {
                // Lexically: a link's target must not decide the bundle's name or where it goes.
                const std::string bundleName = file.lexically_relative(folderPath).generic_string();
                if (Skipped(bundleName)) continue;
                if (const std::string why = engine::CheckBundleName(bundleName); !why.empty()) {
                    refuse(file.string(), why);
                    continue;
                }
                // The name is reserved because the writing step below puts its own table under it,
                // which would replace an input file.
                if (bundleName == kBatchTableBundle) {
                    refuse(file.string(), "the batch table is written by the packer");
                    continue;
                }
                auto& inFolder = folders[folder];
                // Two plain roots may not both bring the same bundle, since neither has
                // precedence. An overlay takes the place of what is there, and among several
                // overlays the last one listed wins.
                if (const auto it = inFolder.find(bundleName); it != inFolder.end() && !overlay) {
                    refuse(file.string(), "also present in " + it->second.file.string());
                    continue;
                }
                inFolder[bundleName] = Source{folder, bundleName, file};
            }
        }
        for (const auto& fault : tree.errors()) result.errors.push_back(fault.ToString());
    }

    // Check and build every bundle in memory before anything is written.
    struct Built {
        engine::ZipArchive::Entries entries;
        std::vector<std::string> dependencies;
    };
    // Holds only the bundles that passed their own checks; a refused one is left out by the
    // continue that follows its error.
    std::map<std::string, std::map<std::string, Built>> built;
    // The farm's tables by folder, checked together once all are read; so are the level and item
    // tables.
    std::map<std::string, std::map<std::string, Json>> farmTables;
    ReferenceContent references;
    std::map<std::string, std::map<std::string, Json>> contentTables;
    // The pass's tables and the Item table they name, merged over the folders.
    std::map<std::string, Json> passTables;
    for (const auto& [folder, sources] : folders) {
        built[folder];  // a folder without content still gets its manifest
        // The folder's manifest is written inside the folder under the folder's own name, so a
        // bundle of that name would land on the same path.
        if (sources.count(folder) != 0) refuse(folder, "a bundle may not be named like its folder");
        for (const auto& [bundleName, source] : sources) {
            const std::string where = source.file.string();
            // Noted before the checks below, so a bundle that is refused further down still counts
            // as present for the reference check.
            if (options.checkReferences) references.bundles.insert(folder + "/" + bundleName);
            const engine::BundleKind kind = engine::BundleKindForName(bundleName);
            if (kind == engine::BundleKind::Unknown) {
                refuse(where, "unknown asset type \"" + engine::BundleExtension(bundleName) + "\"");
                continue;
            }
            std::vector<uint8_t> bytes;
            if (!ReadBytes(source.file, bytes)) {
                refuse(where, "cannot be read");
                continue;
            }
            Built out;
            std::vector<uint8_t> sheet;
            if (IsJsonKind(kind)) {
                // The last argument turns exceptions off: malformed text gives a discarded value,
                // which the next line tests for.
                const Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (json.is_discarded() || !json.is_object()) {
                    refuse(where, "is no JSON object");
                    continue;
                }
                if (kind == engine::BundleKind::Template) {
                    if (const std::string fault = engine::TemplateBuilder::Validate(json); !fault.empty()) {
                        refuse(where, fault);
                        continue;
                    }
                }
                if (options.checkReferences) {
                    if (kind == engine::BundleKind::Template) references.templates[bundleName] = json;
                    if (kind == engine::BundleKind::SpriteAtlas) references.atlases[bundleName] = json;
                    if (kind == engine::BundleKind::Table) references.tables[bundleName] = json;
                }
                if (kind == engine::BundleKind::Table &&
                    (bundleName == kTaskTableBundle || bundleName == kBuildingTableBundle ||
                     bundleName == kCropsTableBundle)) {
                    farmTables[folder][bundleName] = json;
                }
                // Keyed by bundle name alone, so if two folders carry the same table, the one
                // later in name order is used.
                if (kind == engine::BundleKind::Table && IsPassTable(bundleName))
                    passTables[bundleName] = json;
                if (kind == engine::BundleKind::Table && IsCheckedTable(json)) {
                    contentTables[folder][bundleName] = json;
                }
                if (kind == engine::BundleKind::Table && IsLayoutTable(bundleName)) {
                    auto faults = CheckLayout(json);
                    // The search for cycles runs only on a layout without other faults, so it can
                    // rely on each cover naming a card that exists.
                    if (faults.empty()) faults = CheckCoverCycles(json);
                    for (const auto& fault : faults) refuse(where, fault);
                    if (!faults.empty()) continue;
                }
                if (kind == engine::BundleKind::Scene) {
                    // Without a roots array the loop below runs over an empty one, and the message
                    // set here survives. Otherwise each root is validated like a template, up to
                    // the first fault.
                    bool good = json.contains("roots") && json["roots"].is_array();
                    std::string fault = good ? "" : "a scene needs a \"roots\" array";
                    for (const auto& node : good ? json["roots"] : Json::array()) {
                        fault = engine::TemplateBuilder::Validate(node);
                        if (!fault.empty()) break;
                    }
                    if (!fault.empty()) {
                        refuse(where, fault);
                        continue;
                    }
                }
                if (json.contains("dependencies")) {
                    if (!json["dependencies"].is_array()) {
                        refuse(where, "\"dependencies\" must be an array of bundle names");
                        continue;
                    }
                    // Kept as a flag so that all bad dependencies of the bundle are reported
                    // before it is skipped.
                    bool good = true;
                    for (const auto& dependency : json["dependencies"]) {
                        // An entry that is not text becomes an empty name. It falls through to the
                        // missing dependency branch, where its raw JSON is printed instead.
                        const std::string name = dependency.is_string() ? dependency.get<std::string>() : "";
                        if (const std::string why = engine::CheckBundleName(name);
                            !name.empty() && !why.empty()) {
                            refuse(where, "dependency \"" + name + "\": " + why);
                            good = false;
                        } else if (name == bundleName) {
                            refuse(where, "depends on itself");
                            // Dependencies are looked up in the sources of the same folder, so a
                            // bundle cannot depend on one in another folder.
                            good = false;
                        } else if (name.empty() || sources.count(name) == 0) {
                            refuse(where, "missing dependency \"" +
                                              (name.empty() ? dependency.dump() : name) + "\"");
                            good = false;
                        } else if (std::find(out.dependencies.begin(), out.dependencies.end(), name) ==
                                   out.dependencies.end()) {
                            out.dependencies.push_back(name);
                        }
                    }
                    if (!good) continue;
                }
                // An atlas carries its sheet, so that whoever loads the atlas can draw its sprites.
                if (kind == engine::BundleKind::SpriteAtlas) {
                    const std::string texture = json.contains("texture") && json["texture"].is_string()
                                                    ? json["texture"].get<std::string>()
                                                    : "";
                    // The sheet is looked for beside the atlas: an atlas in assets/vbundles/ui/
                    // with the texture "icons" needs assets/vbundles/ui/icons.png in the same
                    // folder's sources.
                    const std::string sheetName =
                        bundleName.substr(0, bundleName.rfind('/') + 1) + texture + ".png";
                    const auto found = sources.find(sheetName);
                    if (texture.empty() || !engine::CheckBundleName(sheetName).empty() ||
                        found == sources.end()) {
                        refuse(where, "the atlas's sheet \"" + sheetName + "\" is missing");
                        continue;
                    }
                    if (!ReadBytes(found->second.file, sheet)) {
                        refuse(found->second.file.string(), "cannot be read");
                        continue;
                    }
                }
            }
            // The bytes are moved into the entries here, so nothing after this line may read them.
            out.entries = engine::Bundle::MakeEntries(bundleName, engine::BundleAssetName(bundleName), kind,
                                                      std::move(bytes));
            if (!sheet.empty()) out.entries[engine::Bundle::kTextureEntry] = std::move(sheet);
            built[folder][bundleName] = std::move(out);
        }
    }
    // The loop variable is not const because indexing below adds a null entry for a building or
    // crops table the folder lacks. A folder without the task table is not checked.
    for (auto& [folder, tables] : farmTables) {
        const auto task = tables.find(std::string(kTaskTableBundle));
        if (task == tables.end()) continue;
        const std::string where = folder + "/" + std::string(kTaskTableBundle);
        for (const auto& fault : CheckTaskChains(task->second, tables[std::string(kBuildingTableBundle)],
                                                 tables[std::string(kCropsTableBundle)]))
            refuse(where, fault);
    }
    // Stands in an empty object for a table that was not packed. It is static so that the returned
    // reference outlives the call.
    const auto passTable = [&](std::string_view name) -> const Json& {
        static const Json none = Json::object();
        const auto found = passTables.find(std::string(name));
        return found == passTables.end() ? none : found->second;
    };
    // The mission table decides whether the check runs at all; the other tables may be absent and
    // are then passed as empty objects.
    if (passTables.count(std::string(kPassMissionTableBundle)) != 0) {
        const PassTables pass{passTable(kPassChapterTableBundle), passTable(kPassDailyTableBundle),
                              passTable(kPassMissionTableBundle), passTable(kPassRewardTableBundle),
                              passTable(kPassPerkTableBundle),    passTable(kItemTableBundle)};
        for (const auto& fault : CheckPassTables(pass)) refuse(std::string(kPassMissionTableBundle), fault);
    }
    if (options.checkReferences) {
        for (const auto& fault : CheckReferences(references)) result.errors.push_back(fault);
    }
    for (const auto& [folder, tables] : contentTables) {
        std::set<std::string> names;
        // Taken from the gathered sources, not from the built bundles, so refused files are among
        // the names too.
        for (const auto& [bundleName, source] : folders[folder]) names.insert(bundleName);
        for (const auto& fault : CheckContent(tables, names)) {
            // The fault must name a bundle of this folder, because at throws for a name it does
            // not hold.
            refuse(folders[folder].at(fault.bundle).file.string(), fault.fault);
        }
    }
    for (const auto& [folder, bundles] : built) {
        // Shared by all bundles of one folder and started anew for the next, since bundle names
        // are unique only within a folder.
        std::set<std::string> sound;
        for (const auto& [bundleName, bundle] : bundles) {
            std::vector<std::string> chain;
            if (const std::string fault = DependencyFault(bundles, bundleName, chain, sound);
                !fault.empty()) {
                refuse(folder + "/" + bundleName, fault);
            }
        }
    }
    // The last point at which an error leaves the earlier output untouched. Errors after this line
    // are still reported, but part of the output may already be replaced.
    if (!result.errors.empty()) return result;

    const fs::path android = fs::path(options.output) / "android";
    std::error_code ec;
    for (const auto& [folder, bundles] : built) {
        // A folder is written whole; stale bundles from an earlier pack must not linger.
        fs::remove_all(android / folder, ec);
        auto* manifest = engine::Asset::Create<engine::BundleManifest>(engine::BundleManifest::kAssetName);
        // One batch of every bundle, in name order; the table itself is listed in the manifest
        // (its hash is its cache version) but not in its own list.
        Json table = Json::object();
        Json names = Json::array();
        for (const auto& [bundleName, bundle] : bundles) names.push_back(bundleName);
        // The pair gives the start and the count of the single batch: three bundles make [0, 3]
        // over a list of three names.
        table["indexList"] = Json::array({0, static_cast<int>(names.size())});
        table["bundleNameList"] = names;
        table["version"] = options.version;
        const std::string tableText = table.dump(1);
        // A copy, so that the batch table can be added for writing without changing the built
        // bundles. Its dependency list stays empty.
        auto all = bundles;
        all[kBatchTableBundle].entries = engine::Bundle::MakeEntries(
            kBatchTableBundle, engine::BundleAssetName(kBatchTableBundle), engine::BundleKind::Data,
            std::vector<uint8_t>(tableText.begin(), tableText.end()));
        for (const auto& [bundleName, bundle] : all) {
            const auto path = engine::Files::JoinUnder((android / folder).string(), bundleName);
            std::string why;
            // A name that cannot be joined under the folder is refused like a failed write, only
            // with no reason after the message.
            if (!path || !engine::ZipArchive::WriteAll(*path, bundle.entries, &why)) {
                refuse(bundleName, "cannot be written " + why);
                continue;
            }
            // Reached only after the archive is written, so the manifest never lists a bundle
            // whose write failed.
            manifest->Add(bundleName, engine::BundleContentHash(bundle.entries), bundle.dependencies,
                          engine::BundleContentBytes(bundle.entries));
            if (bundleName != kBatchTableBundle) ++result.bundleCount;
        }
        const std::string text = manifest->ToJson().dump(1);
        auto entries = engine::Bundle::MakeEntries(folder, engine::BundleManifest::kAssetName,
                                                   engine::BundleKind::Manifest,
                                                   std::vector<uint8_t>(text.begin(), text.end()));
        // The manifest object was made by Create and is released by hand. Its JSON text has been
        // copied into the entries by now, and no path between the two leaves the function.
        engine::Object::DestroyImmediate(manifest);
        std::string why;
        if (!engine::ZipArchive::WriteAll((android / folder / folder).string(), entries, &why)) {
            refuse(folder, "manifest cannot be written " + why);
        }
    }
    if (!options.configIni.empty()) {
        fs::create_directories(options.output, ec);
        // With serverCopy the file goes beside the packed folders inside android, otherwise one
        // level higher in the output folder.
        const fs::path where =
            options.serverCopy ? android / "config.ini" : fs::path(options.output) / "config.ini";
        fs::create_directories(where.parent_path(), ec);
        // Sets or clears ec itself, so the test below sees the result of the copy; a directory
        // that could not be created shows up here as a failed copy.
        fs::copy_file(options.configIni, where, fs::copy_options::overwrite_existing, ec);
        if (ec) refuse(options.configIni, "cannot be copied: " + ec.message());
    }
    // Judged again at the end, because writing and copying can add errors after the check that let
    // them start.
    result.ok = result.errors.empty();
    return result;
}

}  // namespace zuvu_tools

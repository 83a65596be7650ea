// Checks of the Festival and Monthly events' tables: chapters numbered 1 to n without a gap, each
// naming levels and missions that exist, each level of the event's ladder in exactly one chapter
// and in ladder order (a chapter covers the positions after the chapters before it), missions of
// a known kind with the parameters their kind reads, and the energy row the Monthly event takes
// its cap from. What the game would otherwise take in without a word: a mission that can never
// complete, a chapter whose ladder slice plays other levels than it pays for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "tools/packer/ContentCheck.h"

namespace zuvu_tools {

// Whether a table of this JSON form is one the event check reads.
bool IsEventTable(const engine::Json& table);

// The faults of a folder's event tables, among its checked tables (bundle name to JSON).
std::vector<ContentFault> CheckEvents(const std::map<std::string, engine::Json>& tables);

}  // namespace zuvu_tools

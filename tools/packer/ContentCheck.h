// Checks of the content across tables, before anything is packed: what the game would take in
// without a word and play wrongly. Level rows whose entrance price is below 0 (entering would pay
// the player) or that name a layout the folder does not hold (an empty board, paid for); an Item
// table without rows (a new player would start with nothing); desk cards covering each other in
// a cycle (no card of the cycle can ever be uncovered, so the level cannot be won); schedule rows
// of the timed features that name one feature twice, an unlock level or task that does not exist,
// or a deadline that does not fit its type or its feature (the feature would stay closed).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

// A fault, with the bundle it is in (a name in its folder) and what is wrong: row and field.
struct ContentFault {
    std::string bundle;
    std::string fault;
};

// Whether a table of this JSON form is one the content check reads (level, item, task and
// schedule tables).
bool IsCheckedTable(const engine::Json& table);

// The faults of a folder's checked tables (bundle name to JSON), against the folder's bundles.
std::vector<ContentFault> CheckContent(const std::map<std::string, engine::Json>& tables,
                                       const std::set<std::string>& bundles);

// Cards of a layout table covering each other in a cycle, one fault a cycle, naming its cards.
std::vector<std::string> CheckCoverCycles(const engine::Json& layout);

}  // namespace zuvu_tools

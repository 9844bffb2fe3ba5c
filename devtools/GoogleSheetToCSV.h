#pragma once
// The module holder's slot for the spreadsheet importer. Importing runs from the command line
// (GoogleSheetUtility::ImportSheet), so the scene's copy has nothing to do.
#include "engine/kernel/Behaviour.h"

namespace ZEV {

class GoogleSheetToCSV : public engine::Behaviour {};

}  // namespace ZEV

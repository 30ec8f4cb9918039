#pragma once
// Closing and reopening the current save store around a copy or replacement of the legacy SQLite
// save file, through the preference facade.

#include <string>

namespace Ridgefell::CurrentStoreClose {

// Asks the current store to let go of the legacy SQLite save file. True once it has called
// back within the call; false, with the reason in `problem`, when it raised or did not call
// back (the settings store and the cache store cannot close). A store that calls back only
// later is told to take its file up again then, since nobody goes on with it any more.
bool Close(std::string& problem);

// Has the current store take the legacy SQLite save file up again; a failure is logged.
void Reopen();

}  // namespace Ridgefell::CurrentStoreClose

/*
 * Returns the text of the RIDGEFELL_SAVE_SERVICE_URL macro as a new string.
 */
#include "persistence/cloud/SaveServiceAddress.h"

namespace Ridgefell::SaveServiceAddress {

std::string Base() { return RIDGEFELL_SAVE_SERVICE_URL; }

}  // namespace Ridgefell::SaveServiceAddress

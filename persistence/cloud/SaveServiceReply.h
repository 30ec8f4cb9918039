#pragma once
// Reading the save service's replies. Each is a JSON object with "code" (an integer, 0 for
// success), "msg" (text, not used) and "res": the transfer address as text for the upload and
// download requests, an object that may hold the float "utime" for the record query.

#include <optional>
#include <string>

namespace Ridgefell::SaveServiceReply {

// The http(s) address that an upload or download request reply names. Nullopt, with the
// reason in `problem`, for a missing or empty reply, a reply that is not of the form above, a
// code other than 0, and an address that is missing, empty or not an http or https address.
std::optional<std::string> TransferAddress(const std::optional<std::string>& reply, std::string& problem);

// What the record query reports: the milliseconds of the whole seconds of "utime" (0 without
// one), minus the magnitude of a code other than 0, or -1000 when the reply is missing, empty
// or not of the form above. A decimal integer; a refused reply is logged.
std::string UploadRecord(const std::optional<std::string>& reply);

}  // namespace Ridgefell::SaveServiceReply

#pragma once
// Makes the services the providers of the foundations' service hooks: the localised
// application identifier (VoIds) and the analytics entry (VoAnalytics). The app calls it once
// at start-up, before anything encrypts a value or logs an event.

namespace Ridgefell {

void InstallServiceHooks();

}  // namespace Ridgefell

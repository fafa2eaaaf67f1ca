// Placeholders for the standings procedures that the interpreter already dispatches but that
// are still being built. Each one moves out of this file into its own when it is written; the
// file goes once it is empty. Nothing here is finished work.

#include "engine/engine.h"
#include "results/transfers.h"

namespace tarvolo {

void TransferRider(MeetingState&, const std::string&) {}
void TransferTeam(MeetingState&, const std::string&) {}
void Engine::SetupRunoffs() {}
void Engine::RunRunoff() { State().RunoffsPending = 0; }
void Engine::StartSupport() {}

}  // namespace tarvolo

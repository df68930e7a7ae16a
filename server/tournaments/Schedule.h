#pragma once

#include "server/tournaments/Tournament.h"

namespace server {

class Server;

/// Opens the tournaments that are due, and gives the ids of all that are running.
std::vector<std::int64_t> runningTournaments(Server& server);

/// Running or ended. Throws `Refused` when there never was one of this id.
const Tournament& tournamentOf(Server& server, std::int64_t id);

// For tests and the robot player.

/// Starts one on any machine, open to every level and listed first. Gives its id.
std::int64_t startTournament(Server& server, int machine, std::chrono::seconds length);
/// Moves the end of a running one. Its players learn of that with the next status.
void setTournamentTimeLeft(Server& server, std::int64_t id, std::chrono::seconds left);

}  // namespace server

// The solver's own numbering, translated in one place. The solver counts hands North 0, East 1,
// South 2, West 3; suits spades 0, hearts 1, diamonds 2, clubs 3, with no trumps 4; and
// vulnerability 0 none, 1 both, 2 North-South, 3 East-West. Ours are seats 1 West .. 4 South,
// suits 1 clubs .. 4 spades with strain 5 no trumps, and the team bit mask of vulnerableTeams
// (1 West-East, 2 North-South). A holding is the same in both: bit r set for rank r (2..14).
#pragma once

namespace analysis {

int ddsHand(int seat);         // 1..4 -> 0..3
int seatOfDdsHand(int hand);   // 0..3 -> 1..4
int ddsStrain(int strain);     // 1..5 -> 3..0, 4
int strainOfDds(int strain);   // 0..4 -> 4..1, 5
int ddsVulnerability(int teams);  // mask 0..3 -> 0..3

}  // namespace analysis

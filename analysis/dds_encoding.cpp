#include "analysis/dds_encoding.h"

namespace analysis {

// Our seats clockwise from West; the solver's clockwise from North.
int ddsHand(int seat) { return (seat + 2) % 4; }
int seatOfDdsHand(int hand) { return (hand + 1) % 4 + 1; }

// Suits run the other way round; no trumps is 4 in the solver and 5 with us.
int ddsStrain(int strain) { return strain == 5 ? 4 : 4 - strain; }
int strainOfDds(int strain) { return strain == 4 ? 5 : 4 - strain; }

int ddsVulnerability(int teams) {
    switch (teams & 3) {
        case 1: return 3;  // West-East only
        case 2: return 2;  // North-South only
        case 3: return 1;  // both
        default: return 0;
    }
}

}  // namespace analysis

// Leads of the defenders, and the lead groups the declaring side reuses.
#include "play/rules.h"

namespace play {

int defenderLead(GameState&, const Turn&) { return 0; }

int leadTopTrumps(GameState&, const Turn&) { return 0; }
int leadLonePartner(GameState&, const Turn&) { return 0; }
int leadPartnerOut(GameState&, const Turn&) { return 0; }
int leadOneOpponent(GameState&, const Turn&) { return 0; }
int leadBleed(GameState&, const Turn&) { return 0; }
int leadOpponentsVoid(GameState&, const Turn&) { return 0; }
int leadPartnersVoid(GameState&, const Turn&) { return 0; }
int leadPartnersFirstLead(GameState&, const Turn&) { return 0; }
int leadRepeatWinner(GameState&, const Turn&) { return 0; }
int leadGoodLeadAgain(GameState&, const Turn&) { return 0; }
int leadSafeLongSuit(GameState&, const Turn&) { return 0; }
int leadWeakSuits(GameState&, const Turn&) { return 0; }
int leadDeclarersLastSuit(GameState&, const Turn&) { return 0; }
int leadCashWinners(GameState&, const Turn&) { return 0; }
int leadAvoidDummy(GameState&, const Turn&) { return 0; }
int leadDummysLastTrumps(GameState&, const Turn&) { return 0; }
int leadThroughWinningSuit(GameState&, const Turn&) { return 0; }
int leadDeclarerNext(GameState&, const Turn&) { return 0; }
int leadWeakSuit(GameState&, const Turn&) { return 0; }
int leadDummysWeakness(GameState&, const Turn&) { return 0; }
int leadPromote(GameState&, const Turn&) { return 0; }

}  // namespace play

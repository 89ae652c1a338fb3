// The table in play: the handlers of the poll's events (the speaker, hands and
// badges, tie-break marks, a wolf's self-destruct, the wolves' picks, thrown
// gifts), the tallies, the seat taps and the buttons of the prompts, the gift
// layers and the player card. These are the hooks that the poll, the state
// machine and the layout call; until the game in play is built here they do
// nothing.
#include "MainGameS.h"

#include "GameGiftInfoModel.h"

void MainGameS::showReceivedGifts(const engine::Vector<GameGiftInfoModel*>&) {}
void MainGameS::refreshGiftDisplays() {}
void MainGameS::getSay() {}
void MainGameS::getSheriffUp() {}
void MainGameS::getPKIcon() {}
void MainGameS::miPlayBomm() {}
void MainGameS::updateSelect(float) {}
void MainGameS::showSheriffSelectMessage() {}
void MainGameS::showSheriffElectionInfo() {}
void MainGameS::showTicketDieOrDieInfo() {}
void MainGameS::showTicketModelLayerWithDay(int) {}
void MainGameS::showInformAgainstLayer(int) {}
void MainGameS::reportSuccessAnimation() {}
void MainGameS::addTimeSuccessAnimation() {}
void MainGameS::headClick(engine::Ref*, TouchEventType) {}
void MainGameS::wirePlayButtons() {}
void MainGameS::giftPicked(engine::Ref*, int) {}

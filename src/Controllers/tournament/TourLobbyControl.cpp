/*
 * Polls for the tournament list and shows one of three tabs inside the content node.
 * `setContentView` starts the polling, and the first list to arrive opens the tournament tab, so
 * the footer has to be set by then. `flag_` is the tab on show, empty until that first reply.
 * Replies are stored whatever the tab, but redraw only their own.
 */
#include "src/Controllers/tournament/TourLobbyControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/ColorLayer.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/tournament/TourFooterView.h"
#include "src/UI/tournament/TourHelpView.h"
#include "src/UI/tournament/TourHisView.h"
#include "src/UI/tournament/TourView.h"

namespace valtoria {
namespace {

constexpr std::string_view ENTER_TOURNAMENT_LOBBY = "enter_tournament_lobby";
constexpr std::string_view TOURNAMENT_HISTORY = "tournament_history";

constexpr auto kLongestWait = 5s;
constexpr auto kShortestWait = 1s;
/// The list is asked for this long after a tournament on it has ended.
constexpr auto kAfterEnd = 2s;

Handle<TourTabView> createView(TourTab tab) {
    if (tab == TourTab::TOUR) return create<TourView>();
    if (tab == TourTab::HISTORY) return create<TourHisView>();
    return create<TourHelpView>();
}

}  // namespace

void TourLobbyControl::ctor() {
    initQeltCmd();
    kovi::later(1s, *this, [] { User::getInstance().checkShowTournament(); });
}

void TourLobbyControl::initQeltCmd() {
    kovi::qelt().registerCmd(ENTER_TOURNAMENT_LOBBY, *this, [this](const Field& reply) { onLobbyReply(reply); });
    kovi::qelt().registerCmd(TOURNAMENT_HISTORY, *this, [this](const Field& reply) { onHistoryReply(reply); });
}

void TourLobbyControl::onExit() {
    // With the handlers removed below, a late reply cannot reach `enterTab`, which needs the node
    // that is let go here.
    content_ = {};
    kovi::qelt().unregisterCmd(ENTER_TOURNAMENT_LOBBY, *this);
    kovi::qelt().unregisterCmd(TOURNAMENT_HISTORY, *this);
}

void TourLobbyControl::setContentView(Node& node) {
    content_ = &node;
    refresh();
}

void TourLobbyControl::setFooter(TourFooterView& bar) {
    footer_ = &bar;
    bar.setControl(*this);
}

void TourLobbyControl::refresh() {
    if (!std::exchange(refreshing, true)) kovi::qelt().send(ENTER_TOURNAMENT_LOBBY, Json::object());
    auto wait = kLongestWait;
    // An entry with 1.5 s left gives 3.5 s, one with 20 s left gives way to the 5 s limit, and an
    // empty list also waits 5 s. The list is the one from before the request just sent.
    for (const TournamentEntry& entry : lobbyData_) wait = std::min(wait, entry.tournament_time_left.now() + kAfterEnd);
    // The lower limit of 1 s keeps a tournament that is over but still listed from causing a rush
    // of requests.
    content_->after(std::max(wait, kShortestWait), [this] { refresh(); });
}

void TourLobbyControl::onLobbyReply(const Field& reply) {
    // First, so that a malformed list does not end the refreshing.
    refreshing = false;
    lobbyData_ = readEach<TournamentEntry>(reply["tournament_list"]);
    flag_ ? reloadData(TourTab::TOUR) : enterTab(TourTab::TOUR);
}

void TourLobbyControl::onHistoryReply(const Field& reply) {
    // Even an empty history counts as received, so `getDataByTab` does not ask again.
    historyData_ = readEach<TournamentHistoryEntry>(reply["tournament_history_list"]);
    reloadData(TourTab::HISTORY);
}

void TourLobbyControl::reloadData(TourTab tab) {
    if (flag_ == tab) enterTab(tab);
}

TourTabData TourLobbyControl::getDataByTab(TourTab tab) const {
    if (tab == TourTab::TOUR) return lobbyData_;
    if (tab == TourTab::HELP) return {};
    // The tab shows an empty history meanwhile; the reply then enters the tab again with the real
    // one.
    if (!historyData_) kovi::qelt().send(TOURNAMENT_HISTORY, Json::object());
    return historyData_.value_or(TournamentHistory{});
}

void TourLobbyControl::enterTab(TourTab tab) {
    // Has to be tested before `flag_` is set below, as an empty flag is what marks the first tab.
    if (!flag_) fadeIn();
    // The exchange gives the previous tab. A different one, or none, swaps the view; the same one
    // keeps its view and just gets fresh data.
    if (std::exchange(flag_, tab) != tab) {
        if (view_) view_->removeFromParent();
        view_ = content_->add(createView(tab));
        footer_->enterTab(tab);
    }
    view_->setData(getDataByTab(tab));
}

void TourLobbyControl::fadeIn() {
    // The negated position cancels the content node's own offset: with the node at (10, 75) the
    // layer goes to (-10, -75).
    content_->add(create<ColorLayer>(kBlack), -content_->position(), 1)
        ->runAction(act::sequence({act::fadeOut(0.4s), act::removeSelf()}));
}

}  // namespace valtoria

/*
 * Runs a tap-to-reveal game on the reels. `ScatterSelect` stores the prizes and lays an animated
 * button over each scatter; once they have appeared, `initScatterEvent` lets them take touches.
 * The first tap locks out the rest, opens every face and, after the reveal, pays the prize, waits
 * out the tail and hands the result back to the control. `animateList_` holds the buttons of the
 * game under way, and `prizeOwed_` keeps the payment to one, whether the game ends by a tap, for
 * want of buttons or by leaving.
 */
#include "src/Themes/kit/TapScatterTheme.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"

namespace valtoria {
namespace {

/// From the end of the scatters' appearance until they take touches.
constexpr Seconds kArmingGap = 0.1s;
constexpr int kLoopFrames = 36;
constexpr int kClickFrames = 21;
constexpr Seconds kRevealTime = kClickFrames * Theme::kPictureTime;
/// The prize waits this long, and takes as long again to fade in.
constexpr Seconds kPrizeFade = 8 * Theme::kPictureTime;

}  // namespace

void read(const Field& field, ScatterPrize& prize) {
    const std::vector<Field> parts = field.items();
    // Parts past the second are ignored; a negative value is rejected at its own field, not at the
    // pair.
    if (parts.size() < 2) field.reject("a kind and a value");
    parts[0].into(prize.kind);
    parts[1].into(prize.value);
    if (prize.value < 0) parts[1].reject("a value from 0");
}

void read(const Field& field, ScatterPrizes& prizes) {
    const std::vector<Field> items = field["items"].items();
    if (items.empty()) field.reject("a game with an item");
    // Only the first item counts as the prize. A game without `left_items` reads as one with
    // nothing to show under the other scatters.
    items.front().into(prizes.chosen);
    prizes.left_items = field["left_items"].valueOr(std::vector<ScatterPrize>{});
}

void TapScatterTheme::cleanStatus(bool keepSounds) {
    forgetTaps();
    StartGameTheme::cleanStatus(keepSounds);
}

std::vector<std::string> TapScatterTheme::layoutsShownBy(const SpinResult& result) const {
    std::vector<std::string> files = StartGameTheme::layoutsShownBy(result);
    // Without a tap game set, or with a result that doesn't bring it, the list stays as the base
    // class made it.
    const ScatterPrizes* prizes = tapGame_ ? result.find(tapGame_->game) : nullptr;
    if (!prizes) return files;
    const auto add = [&](const ScatterPrize& prize, bool chosen) {
        if (prize.kind.isNone()) return;
        files.push_back(prizePicture(prize, chosen));
        if (std::string font = prizeFont(prize, chosen); !font.empty()) files.push_back(std::move(font));
    };
    add(prizes->chosen, true);
    for (const ScatterPrize& missed : prizes->left_items) add(missed, false);
    return files;
}

std::string TapScatterTheme::prizePicture(const ScatterPrize& prize, bool chosen) const {
    // A kind whose text is "3" gives "c_3.png" when chosen and "c_3_g.png" when missed.
    return getPic(fmt::format("scatter/click/c_{}{}.png", prize.kind.text(), chosen ? "" : "_g"));
}

void TapScatterTheme::forgetTaps() {
    animateList_.clear();
}

void TapScatterTheme::ScatterSelect(const TapScatterStyle& style, ScatterPrizes prizes) {
    ctl->outAuto();
    scatterData_ = std::move(prizes);
    prizeOwed_ = true;
    tail_ = style.tail;
    // The exchange empties the map before the new buttons go in, so buttons left by an earlier
    // game are removed and can't be mistaken for this game's.
    for (const auto& [reel, earlier] : std::exchange(animateList_, {})) {
        if (earlier.button) earlier.button->removeFromParent();
    }

    Seconds appearTime{};
    for (const int reel : style.reels) {
        const auto rows = specials().s.find(reel);
        // Each call overwrites the time. That is enough, because all the scatters start together
        // and play the same number of pictures. A reel without scatters is skipped, and one with
        // several uses the last row listed.
        if (rows != specials().s.end()) appearTime = runScatterAction(style, {reel, rows->second.back()});
    }
    if (animateList_.empty()) {
        // Nobody can tap, so the payment's show time and the tail are not waited for.
        pay(nullptr);
        return ctl->handleResult();
    }
    playMusic("s1", Play::once);
    after(appearTime + kArmingGap, [this] { initScatterEvent(); });
}

Seconds TapScatterTheme::runScatterAction(const TapScatterStyle& style, CellRef cell) {
    const bool hasScope = !style.scope.empty();
    // `getCellPos` takes the row first, the reverse of `CellRef`. Without a scope the button
    // starts with no picture and is itself the face; with one, the face is an empty sprite at the
    // centre of the frame.
    const auto button =
        animateNode().add(create<Sprite>(hasScope ? getPic(style.scope) : ""), getCellPos(cell.row, cell.reel));
    button->setName(fmt::format("scatter{}", cell.reel));
    const auto face = hasScope ? button->add(create<Sprite>(), button->size().center()) : button;
    animateList_[cell.reel] = {button, face};

    const auto beckon = [this, face] {
        playSelfFrameAnimation(*face, {"scatter/loop/{}.png", kLoopFrames}, {.ending = Ending::loop});
        playMusic("s6", Play::loop);
    };
    // The last picture of the appearance stays up until `beckon` starts the loop.
    const Seconds time = playSelfFrameAnimation(*face, {"scatter/appear/{}.png", style.appearFrames},
                                                {.ending = Ending::stay, .done = beckon});
    onScatterRaised(cell, time);
    return time;
}

void TapScatterTheme::initScatterEvent() {
    isSelectScatter_ = false;
    for (const auto& [reel, scatter] : animateList_) {
        if (!scatter.button) continue;
        Sprite& button = *scatter.button;
        const auto choose = [this, reel, &button](const Touch& touch) {
            // The hit test comes first, so a touch that misses doesn't use up the choice. The
            // exchange then lets one hit through and turns away later ones.
            if (!button.hits(touch.position) || std::exchange(isSelectScatter_, true)) return;
            stopAllEffects();
            playMusic("s7");
            showAllScatterResult(reel);
        };
        button.addTouchListener({.ended = choose, .covers = [&button](Vec2 point) { return button.hits(point); }});
    }
}

void TapScatterTheme::showAllScatterResult(int tappedReel) {
    // The map runs in reel order, so the missed prizes go to the untapped reels from left to
    // right. With buttons on 1, 3 and 5 and a tap on 3, the first goes to 1 and the second to 5.
    // If they run out, the remaining scatters keep looping.
    auto missed = scatterData_.left_items.begin();
    for (const auto& [reel, scatter] : animateList_) {
        if (reel == tappedReel) {
            showScatterResult(scatter, scatterData_.chosen, true);
        } else if (missed != scatterData_.left_items.end()) {
            showScatterResult(scatter, *missed++, false);
        }
    }
    after(kRevealTime, [this, tapped = animateList_.at(tappedReel).button] {
        // `pay` runs when the reveal ends, and the time it returns puts off the result, so the
        // payment's show is over before the tail begins.
        after(pay(tapped) + tail_, [this] { ctl->handleResult(); });
    });
}

Seconds TapScatterTheme::pay(Handle<Node> tapped) {
    // The flag is cleared before `payPrize` runs; a second call pays nothing and adds no time.
    if (!std::exchange(prizeOwed_, false)) return 0s;
    return payPrize(scatterData_.chosen, std::move(tapped));
}

void TapScatterTheme::settleOnLeave() {
    pay(nullptr);
    StartGameTheme<>::settleOnLeave();
}

void TapScatterTheme::showScatterResult(const Scatter& scatter, const ScatterPrize& prize, bool chosen) {
    if (!scatter.face) return;
    Sprite& face = *scatter.face;
    // Ends the beckoning loop, which would otherwise go on changing the picture under the reveal.
    face.stopAllActions();
    playSelfFrameAnimation(face, {"scatter/click/{}.png", kClickFrames}, {.ending = Ending::stay});
    if (prize.kind.isNone()) return;

    const auto picture = face.add(create<Sprite>(prizePicture(prize, chosen)), face.size().center());
    letterPrize(*picture, prize, chosen);
    picture->setOpacity(0);
    // The picture is clear for 8 picture times and fades in over 8 more, so it is full at 16 of
    // the reveal's 21, before the payment starts.
    picture->runAction(act::sequence({act::delay(kPrizeFade), act::fadeIn(kPrizeFade)}));
}

}  // namespace valtoria

/*
 * Lays out the biggest win and one column per star, which holds either the earned pictures or a
 * centred line with the coins still required as a threshold. The record is stored before the base
 * ctor runs, so initLayout() finds it filled whenever the base calls it.
 */
#include "src/UI/play/StarDialog.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "src/Common/Fonts.h"
#include "src/UI/common/Widget.h"

namespace valtoria {
namespace {

constexpr float kStarSpacing = 160;
constexpr float kStarY = 16;
constexpr float kCaptionY = -53;

struct Unit {
    Coins size;
    std::string_view picture;
};

// Picks the largest unit that does not exceed the amount: 2,500,000 is counted in millions,
// 999,999 still in thousands. Below 1,000 the size is 1, so addNeedLine() never divides by zero.
Unit unitOf(Coins amount) {
    if (amount >= 1'000'000) return {1'000'000, "star/m.png"};
    if (amount >= 1'000) return {1'000, "star/k.png"};
    return {1, {}};
}

}  // namespace

void StarDialog::ctor(const StarRecord& record) {
    record_ = record;
    ImageDialog::ctor();
}

void StarDialog::initLayout() {
    root->setPosition({400, 230});
    const Vec2 corner = root->add(create<Sprite>("star/back.png"))->size().center();
    const Callback close = [this] { hide(); };
    root->add(Widget::newButton(close, "star/Okay.png", "star/Okay_press.png"), {0, 58 - corner.y});
    root->add(Widget::newButton(close, "close.png", "close_press.png"), corner - Vec2{16, 44});
    root->add(FONTS::create(12, "The Biggest win in this game: " + COIN_PARSER(record_.max_win), 14), {0, 100});

    for (int star = 1; star <= StarRecord::kStars; ++star) {
        // Stars 1, 2 and 3 stand at x = -160, 0 and 160.
        const float x = kStarSpacing * static_cast<float>(star - 2);
        if (record_.isLit(star)) {
            root->add(create<Sprite>(fmt::format("star/dialog_star{}.png", star)), {x, kStarY});
            root->add(create<Sprite>("star/earned.png"), {x, kCaptionY});
        } else {
            addNeedLine(record_.threshold(star), {x, kCaptionY});
        }
    }
}

void StarDialog::addNeedLine(Coins threshold, Vec2 centre) {
    constexpr float kHeight = 22;
    const Unit unit = unitOf(threshold);
    // Whole multiples are written without decimals, others with two: 5,000 becomes 5, and 1,500
    // becomes 1.50.
    const std::string number =
        threshold % unit.size == 0
            ? std::to_string(threshold / unit.size)
            : fmt::format("{:.2f}", static_cast<double>(threshold) / static_cast<double>(unit.size));
    const auto line = root->add(create<Node>(), centre);
    float width = 0;
    // Each piece starts where the widths before it end. Only their sum gives the line its size,
    // and with that the centre anchor can place the whole line around the given point.
    for (const Handle<Node>& piece : std::initializer_list<Handle<Node>>{
             create<Sprite>("star/need.png"), FONTS::create(6, number), create<Sprite>(unit.picture)}) {
        piece->setAnchor(anchor::left);
        width += line->add(piece, {width, kHeight / 2})->bounds().size.width;
    }
    line->setSize({width, kHeight});
    line->setAnchor(anchor::center);
}

}  // namespace valtoria

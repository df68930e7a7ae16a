/*
 * Lays out a question on the card that `Sheet` provides: an emblem on the top edge, three texts
 * and two buttons. The service picks the accent color, the small title and the emblem; positions
 * count from the card's center, with y upwards.
 */
#include "native/services/practice/QuestionSheet.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

namespace native {
using namespace engine;
namespace {

constexpr Size kCard{420, 270};
constexpr Size kButton{174, 46};
constexpr float kEmblemRadius = 40;

constexpr Color kPaper{251, 250, 255};
constexpr Color kInk{38, 32, 66};
constexpr Color kSoftInk{98, 94, 122};
constexpr Color kQuietFill{230, 228, 240};
constexpr Color kStoreAccent{20, 150, 92};
constexpr Color kSocialAccent{92, 84, 224};

// With size 10 the head is a disc of radius 9, 11 above the neck, and the body is 30 wide and
// reaches from 1 to 20 below it.
void drawPerson(DrawNode& drawing, Vec2 neck, float size, Color color) {
    const Vec2 head = neck + Vec2{0, size * 1.1f};
    drawing.drawSegment(head, head, size * 0.9f, color);
    drawing.drawRoundedBox({neck - Vec2{size * 1.5f, size * 2}, {size * 3, size * 1.9f}}, size * 0.9f, color);
}

}  // namespace

void QuestionSheet::ctor(const Question& question, Sheets::Answer answer) {
    // Has to come first, since it creates the card that the rest is added to.
    Sheet::ctor(kCard, kPaper, std::move(answer));
    const bool isStore = question.service == Question::Service::store;
    const Color accent = isStore ? kStoreAccent : kSocialAccent;

    addEmblem(question.service, accent);
    addText(isStore ? "PRACTICE STORE" : "PRACTICE NETWORK", 14, accent, {0, 74});
    addText(question.headline, 29, kInk, {0, 38});
    addText(question.detail, 17, kSoftInk, {0, -15})->setLineHeight(22);
    // Centers 190 apart and a width of 174 leave 16 between the buttons.
    addButton("cancel", "Cancel", {kButton, kQuietFill, kInk}, {-95, -88}, false);
    addButton("confirm", question.action, {kButton, accent, kWhite}, {95, -88}, true);
}

void QuestionSheet::addEmblem(Question::Service service, Color accent) {
    const auto emblem = addDrawing({0, kCard.height / 2});
    // The larger disc in the paper's color leaves a ring of 5 around the accent.
    drawDisc(*emblem, {}, kEmblemRadius + 5, kPaper);
    drawDisc(*emblem, {}, kEmblemRadius, accent);
    if (service == Question::Service::store) return drawCoin(*emblem, kEmblemRadius * 0.68f);

    constexpr Color kBehind{184, 180, 250};
    // The outer two are drawn first, so the white one in front covers them.
    drawPerson(*emblem, {-16, 0}, 7.5f, kBehind);
    drawPerson(*emblem, {16, 0}, 7.5f, kBehind);
    drawPerson(*emblem, {0, 0}, 10, kWhite);
}

}  // namespace native

/*
 * Lays out the help tab from the constant table kPages: a heading picture, a page view and one dot
 * per page. fillPage() turns a table entry into title, text and bullets. A marker moves over the
 * dots when a page turns. A new entry in kPages thus brings its own page and dot.
 */
#include "src/UI/tournament/TourHelpView.h"

#include "engine/widgets/PageView.h"
#include "src/Common/Fonts.h"
#include "src/Common/NodeTools.h"
#include "src/UI/tournament/TourArt.h"

namespace valtoria {
namespace {

constexpr Size kPageSize{737, 293};
constexpr float kLeft = (kDesignSize.width - kPageSize.width) / 2;
constexpr Vec2 kTitlePlace{484, 262};
constexpr Vec2 kBodyCorner{276, 236};
constexpr float kBodyWidth = 450;
constexpr float kBulletIndent = 16;
constexpr Vec2 kFirstMarker{503.5F, 17};
constexpr Vec2 kMarkerStep{24, 0};

struct HelpPage {
    std::string_view title;
    std::string_view body;
    float lineHeight;
    /// The lines that have one, from 0.
    std::array<int, 4> bullets;
};

constexpr std::array kPages{
    HelpPage{"WHY COMPETE IN TOURNAMENTS?",
             "Add excitement to every spin as you compete\n"
             "for the big win!\n"
             "All prizes are 100% ON THE HOUSE, not drawn\n"
             "from your winnings!\n"
             "Prize Pools increase as more players join in!\n"
             "Best of all, it's FREE to enter!",
             26,
             {0, 2, 4, 5}},
    HelpPage{"HOW TO PLAY?",
             "Choose one of the games in the Tournament Arena.\n"
             "Bet are fixed for the whole tournament.\n"
             "Tournaments last for 10, 30 or 60 minutes.\n"
             "To win, spin and collect Stars. Here's how:\n"
             "Collect 10 stars for 5 of kind\n"
             "Collect 20 stars for a big win\n"
             "Collect 50 stars for a mega win or a feature\n"
             "Collect 1, 3 or 5 stars when they appear on the spinning reels",
             24,
             {0, 1, 2, 3}},
};

void fillPage(Node& page, const HelpPage& help) {
    KoviNode::addSprite(page, tourArt("help.jpg"));
    page.add(FONTS::create(12, help.title, 22), kTitlePlace);

    const auto body = page.add(FONTS::create(12, help.body, 15), kBodyCorner);
    body->setAnchor(anchor::topLeft);
    body->setAlign(Align::left);
    body->setWrapWidth(kBodyWidth);
    body->setLineHeight(help.lineHeight);
    for (const int line : help.bullets) {
        page.add(create<Sprite>(tourArt("dian2.png")),
                 kBodyCorner - Vec2{kBulletIndent, (line + 0.5) * help.lineHeight});
    }
}

}  // namespace

void TourHelpView::ctor() {
    KoviNode::addSprite(*this, tourArt("help_top.jpg"), {kLeft, kPageSize.height});
    const auto pages = add(create<PageView>(kPageSize), {kLeft, 0});
    pages->setName("pages");
    pages->setBounceOffset(200);
    pages->setScrollThreshold(40);
    for (const HelpPage& help : kPages) {
        // Placed before the page is added, so pageCount() is still this page's index: x is 503.5
        // for the first dot and 527.5 for the second.
        add(create<Sprite>(tourArt("dian_back.png")), kFirstMarker + kMarkerStep * pages->pageCount());
        fillPage(*pages->addPage(), help);
    }

    // Added after the dots so that it is drawn over them.
    const auto marker = add(create<Sprite>(tourArt("dian.png")), kFirstMarker);
    marker->setName("marker");
    pages->onPageTurn([=] { marker->setPosition(kFirstMarker + kMarkerStep * pages->currentPage()); });
}

}  // namespace valtoria
